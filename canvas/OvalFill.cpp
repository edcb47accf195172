#include "OvalFill.h"

#include "IntMath.h"
#include "RowSpan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using intmath::ceilDiv;
using intmath::floorDiv;

namespace {

std::int64_t isqrt(std::int64_t n)
{
    auto r = std::int64_t(std::sqrt(double(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

}  // namespace

void OvalFill::fill(QImage& image, QRect box, QRgb colour, QRect clip, RowExtents* touched)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    // The rows are written as 32-bit pixels.
    if (image.depth() != 32)
        image.convertTo(QImage::Format_RGB32);
    const QRect area = box & clip & image.rect();
    if (area.isEmpty())
        return;

    // With doubled coordinates relative to the centre, pixel (i, j) is inside
    // when (kx/W)^2 + (ky/H)^2 <= 1, kx = 2i + 1 - 2x - W, ky likewise.
    const std::int64_t x = box.x(), y = box.y(), W = box.width(), H = box.height();
    for (int j = area.top(); j <= area.bottom(); ++j) {
        const std::int64_t ky = 2 * std::int64_t(j) + 1 - 2 * y - H;
        const std::int64_t room = W * W * (H * H - ky * ky);
        if (room < 0)
            continue;
        const std::int64_t k = isqrt(room / (H * H));
        const std::int64_t first = ceilDiv(2 * x + W - 1 - k, 2);
        const std::int64_t last = floorDiv(2 * x + W - 1 + k, 2);
        fillRowSpan(image, j, first, last, area, colour, touched);
    }
}
