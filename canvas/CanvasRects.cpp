/*
 * Computes the control-pixel rectangles the canvas repaints for a freehand segment and for one
 * step of a shape preview.
 */
#include "CanvasRects.h"

#include <algorithm>
#include <cstdlib>

QRect CanvasRects::segment(QPoint a, QPoint b, PenSize p)
{
    return QRect(std::min(a.x(), b.x()) - p.half(), std::min(a.y(), b.y()) - p.half(),
                 std::abs(b.x() - a.x()) + p.pixels(), std::abs(b.y() - a.y()) + p.pixels());
}

QRect CanvasRects::preview(QPoint press, QPoint last, QPoint now, int m)
{
    const int left = std::min({now.x(), press.x(), last.x()}) - m;
    const int top = std::min({now.y(), press.y(), last.y()}) - m;
    // Example: x values 10, 14 and 20 with m 2 give left 8 and width 20 - 8 + 4 = 16, so columns 8
    // to 23.
    const int width = std::max({now.x(), press.x(), last.x()}) - left + 2 * m;
    const int height = std::max({now.y(), press.y(), last.y()}) - top + 2 * m;
    return QRect(left, top, width, height);
}
