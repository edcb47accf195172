#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

class QTransform;

// How the canvas's control pixels lie on the screen's device pixels: scaled
// by one factor and shifted by an offset, as a painter's device transform
// says. On a whole grid (whole scale, whole offset) every control pixel is a
// block of whole device pixels; on any other, device pixel edges fall inside
// control pixels.
class DeviceGrid {
public:
    DeviceGrid() = default;
    DeviceGrid(double scale, QPointF offset);
    // Scale and offset of `deviceTransform`, which only scales and moves.
    static DeviceGrid of(const QTransform& deviceTransform);

    double scale() const { return mScale; }
    QPointF offset() const { return mOffset; }
    bool isWhole() const;

    // The device pixels that any part of `control` lies on.
    QRect cover(const QRect& control) const;
    // How many control pixels a device pixel on the edge of a rectangle may
    // reach past it: none on a whole grid.
    int reach() const;

    // Where a device coordinate lies in control coordinates.
    QPointF toControl(QPointF device) const { return (device - mOffset) / mScale; }

    // The control pixel a pointer at `position` (control coordinates) stands
    // for: the one under the middle of the device pixel it is on. On a whole
    // grid that is simply the pixel under `position`.
    QPoint pointerPixel(QPointF position) const;

private:
    double mScale = 1.0;
    QPointF mOffset;
};
