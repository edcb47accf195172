#pragma once

#include "RowExtents.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdint>

// Paints pixels first..last of row `y` in `colour`, clipped to `area`; the
// rasterisers hand over whole spans in exact integers, possibly off the
// picture. What was painted is added to `touched` when there is one.
inline void fillRowSpan(QImage& image, int y, std::int64_t first, std::int64_t last, const QRect& area,
                        QRgb colour, RowExtents* touched)
{
    const int x0 = int(std::max<std::int64_t>(first, area.left()));
    const int x1 = int(std::min<std::int64_t>(last, area.right()));
    if (x0 > x1)
        return;
    if (touched)
        touched->add(y, x0, x1);
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(row + x0, row + x1 + 1, colour);
}
