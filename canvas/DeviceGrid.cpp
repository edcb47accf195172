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
    return int(std::floor(v + kSlack));
}

int ceilOf(double v)
{
    return int(std::ceil(v - kSlack));
}

}  // namespace

DeviceGrid::DeviceGrid(double scale, QPointF offset) : mScale(scale), mOffset(offset) {}

DeviceGrid DeviceGrid::of(const QTransform& deviceTransform)
{
    return DeviceGrid(deviceTransform.m11(), QPointF(deviceTransform.dx(), deviceTransform.dy()));
}

bool DeviceGrid::isWhole() const
{
    return mScale >= 1.0 - kSlack && isWholeNumber(mScale) && isWholeNumber(mOffset.x())
           && isWholeNumber(mOffset.y());
}

QRect DeviceGrid::cover(const QRect& control) const
{
    const int left = floorOf(control.left() * mScale + mOffset.x());
    const int top = floorOf(control.top() * mScale + mOffset.y());
    const int right = ceilOf((control.right() + 1) * mScale + mOffset.x());
    const int bottom = ceilOf((control.bottom() + 1) * mScale + mOffset.y());
    return QRect(left, top, right - left, bottom - top);
}

int DeviceGrid::reach() const
{
    return isWhole() ? 0 : ceilOf(1.0 / mScale);
}

QPoint DeviceGrid::pointerPixel(QPointF position) const
{
    const QPointF device = position * mScale + mOffset;
    const QPointF middle(floorOf(device.x()) + 0.5, floorOf(device.y()) + 0.5);
    const QPointF control = toControl(middle);
    return QPoint(int(std::floor(control.x())), int(std::floor(control.y())));
}
