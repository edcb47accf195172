#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

class QTransform;

// How the canvas's control pixels lie on the screen's device pixels: scaled
// by one factor across and one down and shifted by an offset. A painter's
// device transform gives the screen's part; a canvas shown smaller than its
// drawing's designed size adds its own. On a whole grid (the same whole
// scale both ways, whole offset) every control pixel is a block of whole
// device pixels; on any other, device pixel edges fall inside control pixels.
class DeviceGrid {
public:
    DeviceGrid() = default;
    DeviceGrid(double scale, QPointF offset) : DeviceGrid(scale, scale, offset) {}
    DeviceGrid(double scaleX, double scaleY, QPointF offset);
    // Scale and offset of `deviceTransform`, which only scales and moves.
    static DeviceGrid of(const QTransform& deviceTransform);
    // This grid for control pixels that are first shown `x` and `y` times
    // their size, from the same origin.
    DeviceGrid shrunk(double x, double y) const;

    double scaleX() const { return mScaleX; }
    double scaleY() const { return mScaleY; }
    QPointF offset() const { return mOffset; }
    bool isWhole() const;

    // The device pixels that any part of `control` lies on.
    QRect cover(const QRect& control) const;
    // The control pixels that any part of `device` lies on.
    QRect under(const QRect& device) const;

    // Where a device coordinate lies in control coordinates.
    QPointF toControl(QPointF device) const
    {
        return QPointF((device.x() - mOffset.x()) / mScaleX, (device.y() - mOffset.y()) / mScaleY);
    }

    // The control pixel a pointer at `position` (control coordinates) stands
    // for: the one under the middle of the device pixel it is on. On a whole
    // grid that is simply the pixel under `position`.
    QPoint pointerPixel(QPointF position) const;

    friend bool operator==(const DeviceGrid&, const DeviceGrid&) = default;

private:
    double mScaleX = 1.0;
    double mScaleY = 1.0;
    QPointF mOffset;
};
