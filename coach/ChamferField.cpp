#include "ChamferField.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint16_t kFar = 60000;
// The grid is worked on with a border this wide that is never marked, so
// that the mask never looks past the grid's edge.
constexpr int kBorder = 2;

}  // namespace

ChamferField::ChamferField(const std::vector<std::uint8_t>& marks, QSize size)
    : m_size(size), m_steps(size_t(size.width()) * size_t(size.height()))
{
    const int w = size.width(), h = size.height();
    if (w <= 0 || h <= 0)
        return;
    const int W = w + 2 * kBorder;
    std::vector<std::uint16_t> grid(size_t(W) * size_t(h + 2 * kBorder), kFar);
    for (int y = 0; y < h; ++y) {
        std::uint16_t* row = grid.data() + size_t(y + kBorder) * size_t(W) + kBorder;
        const std::uint8_t* in = marks.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            if (in[x])
                row[x] = 0;
    }
    // The half of the 5 x 5 mask before a pixel in reading order, then the
    // other half after it: 5 along a side, 7 across a corner, 11 for a
    // knight's move. Rows are walked through pointers to the row itself and
    // the two before it (after it, going back).
    for (int y = 0; y < h; ++y) {
        std::uint16_t* r0 = grid.data() + size_t(y + kBorder) * size_t(W) + kBorder;
        const std::uint16_t* r1 = r0 - W;
        const std::uint16_t* r2 = r1 - W;
        for (int x = 0; x < w; ++x) {
            int d = r0[x];
            d = std::min(d, r0[x - 1] + 5);
            d = std::min(d, r1[x] + 5);
            d = std::min(d, std::min(r1[x - 1], r1[x + 1]) + 7);
            d = std::min(d, std::min(std::min(r1[x - 2], r1[x + 2]), std::min(r2[x - 1], r2[x + 1])) + 11);
            r0[x] = std::uint16_t(d);
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        std::uint16_t* r0 = grid.data() + size_t(y + kBorder) * size_t(W) + kBorder;
        const std::uint16_t* r1 = r0 + W;
        const std::uint16_t* r2 = r1 + W;
        for (int x = w - 1; x >= 0; --x) {
            int d = r0[x];
            d = std::min(d, r0[x + 1] + 5);
            d = std::min(d, r1[x] + 5);
            d = std::min(d, std::min(r1[x - 1], r1[x + 1]) + 7);
            d = std::min(d, std::min(std::min(r1[x - 2], r1[x + 2]), std::min(r2[x - 1], r2[x + 1])) + 11);
            r0[x] = std::uint16_t(d);
        }
    }
    for (int y = 0; y < h; ++y) {
        const std::uint16_t* row = grid.data() + size_t(y + kBorder) * size_t(W) + kBorder;
        std::copy(row, row + w, m_steps.begin() + long(y) * w);
    }
}

double ChamferField::at(QPointF p) const
{
    const int w = m_size.width(), h = m_size.height();
    if (w < 2 || h < 2)
        return w > 0 && h > 0 ? at(0, 0) + std::hypot(p.x(), p.y()) : kFar * kPixel;
    double x = p.x(), y = p.y(), outside = 0;
    if (!(x >= 0 && y >= 0 && x < w - 1 && y < h - 1)) {
        // NaN lands at the corner.
        const double cx = std::clamp(x, 0.0, double(w - 1) - 1e-9),
                     cy = std::clamp(y, 0.0, double(h - 1) - 1e-9);
        outside = std::hypot(x - cx, y - cy);
        x = cx == cx ? cx : 0;
        y = cy == cy ? cy : 0;
    }
    const int x0 = int(x), y0 = int(y);
    const double fx = x - x0, fy = y - y0;
    const std::uint16_t* top = m_steps.data() + size_t(y0) * size_t(w) + size_t(x0);
    const std::uint16_t* bottom = top + w;
    const double upper = top[0] + (top[1] - top[0]) * fx;
    const double lower = bottom[0] + (bottom[1] - bottom[0]) * fx;
    return (upper + (lower - upper) * fy) * kPixel + outside;
}
