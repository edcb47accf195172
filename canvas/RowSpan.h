#pragma once

#include "RowExtents.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Sets `count` pixels from `row` on to `colour`, four at a store where the
// processor allows: a thick stroke fills hundreds of thousands of pixels a
// step, which a store per pixel makes slower than the rest of the step.
inline void fillPixels(QRgb* row, int count, QRgb colour)
{
    int i = 0;
#ifdef __SSE2__
    const __m128i four = _mm_set1_epi32(int(colour));
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), four);
#endif
    for (; i < count; ++i)
        row[i] = colour;
}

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
    fillPixels(reinterpret_cast<QRgb*>(image.scanLine(y)) + x0, x1 - x0 + 1, colour);
}
