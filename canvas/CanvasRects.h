#pragma once

#include "Pen.h"

#include <QPoint>
#include <QRect>

// The rectangles the canvas redraws, in control pixels, and their buffer
// counterparts. The drawing buffer is kScale times the control in each
// direction; every rectangle here maps onto whole buffer pixels.
class CanvasRects {
public:
    static constexpr int kScale = 3;

    // Bounding box of a freehand segment drawn with pen size p: the pen
    // square reaches p/2 beyond both ends.
    static QRect segment(QPoint a, QPoint b, PenSize p);

    // The part refreshed by one preview step: it holds the previous shape
    // (press to last point) and the new one (press to now), m pixels beyond
    // the extreme points on the left and top and 2m on the right and bottom.
    static QRect preview(QPoint press, QPoint last, QPoint now, int m);

    static QRect toBuffer(const QRect& r)
    {
        return QRect(r.x() * kScale, r.y() * kScale, r.width() * kScale, r.height() * kScale);
    }

    // The control pixels that hold any of the buffer pixels in `r`.
    static QRect covering(const QRect& r)
    {
        if (r.isEmpty())
            return {};
        const auto down = [](int v) { return v >= 0 ? v / kScale : -((-v + kScale - 1) / kScale); };
        return QRect(QPoint(down(r.left()), down(r.top())), QPoint(down(r.right()), down(r.bottom())));
    }

    // The control pixels whose whole block lies inside a buffer of `bufferSize`.
    static QRect controlArea(QSize bufferSize)
    {
        return QRect(0, 0, bufferSize.width() / kScale, bufferSize.height() / kScale);
    }
};
