/*
 * Finds a colour's cell in the strip picture by scanning the inner frame for the first matching
 * pixel and growing a rectangle from it, comparing RGB only.
 */
#include "StripCells.h"

QRect StripCells::cellOf(const QImage& strip, QColor colour)
{
    const QRect inner = kInner & strip.rect();
    const QRgb wanted = colour.rgb();
    const auto matches = [&](int x, int y) { return (strip.pixel(x, y) & RGB_MASK) == (wanted & RGB_MASK); };
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            if (!matches(x, y))
                continue;
            int right = x;
            // Right and bottom edges are measured only along the first row and the first column,
            // so the cell is taken to be a solid rectangle.
            while (right < inner.right() && matches(right + 1, y))
                ++right;
            int bottom = y;
            while (bottom < inner.bottom() && matches(x, bottom + 1))
                ++bottom;
            return QRect(QPoint(x, y), QPoint(right, bottom));
        }
    }
    return {};
}
