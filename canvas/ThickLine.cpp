#include "ThickLine.h"

#include "IntMath.h"
#include "RowSpan.h"

#include <algorithm>
#include <cstdint>
#include <utility>

using intmath::ceilDiv;

QRect ThickLine::bounds(QPoint from, QPoint to, QSize pen)
{
    if (pen.isEmpty())
        return {};
    const int left = std::min(from.x(), to.x());
    const int top = std::min(from.y(), to.y());
    return QRect(left, top, std::abs(to.x() - from.x()) + pen.width(),
                 std::abs(to.y() - from.y()) + pen.height());
}

void ThickLine::fill(QImage& image, QPoint from, QPoint to, QSize pen, QRgb colour, QRect clip,
                     RowExtents* touched)
{
    // The rows are written as 32-bit pixels.
    if (image.depth() != 32)
        image.convertTo(QImage::Format_RGB32);
    const QRect area = bounds(from, to, pen) & clip & image.rect();
    if (area.isEmpty())
        return;
    if (from.y() > to.y())
        std::swap(from, to);

    const std::int64_t a = from.x(), b = from.y();
    const std::int64_t dx = to.x() - a, dy = to.y() - b;
    const std::int64_t w = pen.width(), h = pen.height();

    for (int j = area.top(); j <= area.bottom(); ++j) {
        std::int64_t first, last;  // painted columns of this row, before clipping
        if (dy == 0) {
            first = std::min(a, a + dx);
            last = std::max(a, a + dx) + w - 1;
        } else {
            // The row's centre, doubled and relative to the start, meets the
            // sweep for the pen positions s in [s0, s1], s running 0..2dy.
            const std::int64_t y2 = 2 * std::int64_t(j) + 1 - 2 * b;
            const std::int64_t s0 = std::clamp<std::int64_t>(y2 - 2 * h, 0, 2 * dy);
            const std::int64_t s1 = std::clamp<std::int64_t>(y2, 0, 2 * dy);
            if (s0 > s1)
                continue;
            const std::int64_t sLeft = dx >= 0 ? s0 : s1;
            const std::int64_t sRight = dx >= 0 ? s1 : s0;
            // Centre x + 0.5 in [a + s*dx/2dy, a + s*dx/2dy + w), multiplied out.
            first = ceilDiv((2 * a - 1) * dy + sLeft * dx, 2 * dy);
            last = ceilDiv((2 * (a + w) - 1) * dy + sRight * dx, 2 * dy) - 1;
        }
        fillRowSpan(image, j, first, last, area, colour, touched);
    }
}
