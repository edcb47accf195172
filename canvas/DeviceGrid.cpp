/*
 * Maps control pixels onto device pixels through a scale for each axis and an offset. It rounds
 * with a small tolerance, so products that land a hair from a grid line count as on it. A grid
 * comes from a device transform and can be shrunk. It then converts rectangles in either direction
 * and finds the control pixel a pointer stands for.
 */
#include "DeviceGrid.h"

#include <QTransform>

#include <cmath>

namespace {

// Device coordinates come out of floating-point products; a hair's breadth
// off a whole number counts as on it.
constexpr double kSlack = 1e-6;

bool isWholeNumber(double v)
{
    return std::abs(v - std::round(v)) < kSlack;
}

int floorOf(double v)
{
    // Adding the slack makes 2.9999999 floor to 3 rather than 2, so a left edge on a grid line
    // does not take in one extra device pixel.
    return int(std::floor(v + kSlack));
}

int ceilOf(double v)
{
    // Subtracting the slack makes 3.0000001 ceil to 3, not 4, for the same reason on right and
    // bottom edges.
    return int(std::ceil(v - kSlack));
}

}  // namespace

DeviceGrid::DeviceGrid(double scaleX, double scaleY, QPointF offset)
    : mScaleX(scaleX), mScaleY(scaleY), mOffset(offset)
{
}

DeviceGrid DeviceGrid::of(const QTransform& deviceTransform)
{
    return DeviceGrid(deviceTransform.m11(), deviceTransform.m22(),
                      QPointF(deviceTransform.dx(), deviceTransform.dy()));
}

DeviceGrid DeviceGrid::shrunk(double x, double y) const
{
    return DeviceGrid(mScaleX * x, mScaleY * y, mOffset);
}

bool DeviceGrid::isWhole() const
{
    // Scales below one never count as whole, even when the offset is.
    return mScaleX >= 1.0 - kSlack && isWholeNumber(mScaleX) && std::abs(mScaleX - mScaleY) < kSlack
           && isWholeNumber(mOffset.x()) && isWholeNumber(mOffset.y());
}

QRect DeviceGrid::cover(const QRect& control) const
{
    const int left = floorOf(control.left() * mScaleX + mOffset.x());
    const int top = floorOf(control.top() * mScaleY + mOffset.y());
    // QRect's right is inclusive, so the far edge is right + 1; control 2 to 4 at scale 1.5 gives
    // device 3 up to 8, width 5.
    const int right = ceilOf((control.right() + 1) * mScaleX + mOffset.x());
    const int bottom = ceilOf((control.bottom() + 1) * mScaleY + mOffset.y());
    return QRect(left, top, right - left, bottom - top);
}

QRect DeviceGrid::under(const QRect& device) const
{
    const QPointF from = toControl(QPointF(device.left(), device.top()));
    const QPointF to = toControl(QPointF(device.right() + 1, device.bottom() + 1));
    const int left = floorOf(from.x());
    const int top = floorOf(from.y());
    return QRect(left, top, ceilOf(to.x()) - left, ceilOf(to.y()) - top);
}

QPoint DeviceGrid::pointerPixel(QPointF position) const
{
    const QPointF device(position.x() * mScaleX + mOffset.x(), position.y() * mScaleY + mOffset.y());
    // Snapping to the device pixel's middle keeps every position on one device pixel mapped to the
    // same control pixel.
    const QPointF middle(floorOf(device.x()) + 0.5, floorOf(device.y()) + 0.5);
    const QPointF control = toControl(middle);
    return QPoint(int(std::floor(control.x())), int(std::floor(control.y())));
}
