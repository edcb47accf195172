/*
 * Reads the learner's canvas into a one-byte-per-pixel ink mask and derives from it the distance
 * to the ink, which canvas edges the ink comes near, and thinned middle points along its lines
 * with their depth and direction. The middle points are the local maxima of a second distance
 * field taken from the paper, measured inside the ink. mayRunOff uses the edge flags.
 */
#include "LearnerInk.h"

#include "PointGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Only the colour bits are compared, so alpha is ignored and any colour but pure white is ink.
constexpr QRgb kWhite = 0xffffffu;

// The way the middle runs through each of its points, from the points
// around it: the main axis of their spread, where there is one.
std::vector<QPointF> directionsOf(const std::vector<QPointF>& middle)
{
    // Fewer than three middle points within this reach leave a point's direction at zero.
    constexpr double kRadius = 4.5;
    const PointGrid grid(middle, kRadius);
    std::vector<QPointF> directions(middle.size());
    for (size_t i = 0; i < middle.size(); ++i) {
        const QPointF at = middle[i];
        double xx = 0, yy = 0, xy = 0;
        int count = 0;
        grid.near(at, kRadius, [&](int j) {
            const QPointF d = middle[size_t(j)] - at;
            if (d.x() * d.x() + d.y() * d.y() > kRadius * kRadius)
                return;
            xx += d.x() * d.x();
            yy += d.y() * d.y();
            xy += d.x() * d.y();
            ++count;
        });
        if (count < 3)
            continue;
        // The eigenvalues of the spread; a line has one far bigger.
        const double half = (xx + yy) / 2, root = std::sqrt((xx - yy) * (xx - yy) / 4 + xy * xy);
        const double big = half + root, small = half - root;
        // A spread that is not clearly longer than wide has no direction; for example, eigenvalues
        // 3 and 1 give (3 - 1) / (3 + 1) = 0.5, under 0.6.
        if (big <= 0 || (big - small) / (big + small) < 0.6)
            continue;
        // Half the angle of (xx - yy, 2xy) is the main axis; a direction and its opposite are the
        // same axis.
        const double angle = 0.5 * std::atan2(2 * xy, xx - yy);
        directions[i] = QPointF(std::cos(angle), std::sin(angle));
    }
    return directions;
}

std::vector<std::uint8_t> inkOf(const QImage& drawing, QSize canvas)
{
    const int w = canvas.width(), h = canvas.height();
    std::vector<std::uint8_t> ink(size_t(w) * size_t(h), 0);
    const QImage rgb = drawing.format() == QImage::Format_RGB32 || drawing.format() == QImage::Format_ARGB32
                           ? drawing
                           : drawing.convertToFormat(QImage::Format_RGB32);
    // A buffer at least three times the canvas each way is read at scale 3, and each 3 x 3 block
    // marks one canvas pixel when any pixel in it is not white.
    const int scale = rgb.width() >= 3 * w && rgb.height() >= 3 * h ? 3 : 1;
    // Only the part of the image over the canvas is read; a smaller image leaves the rest
    // unmarked.
    const int rows = std::min(rgb.height(), h * scale), cols = std::min(rgb.width(), w * scale);
    for (int y = 0; y < rows; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::uint8_t* out = ink.data() + size_t(y / scale) * size_t(w);
        for (int x = 0; x < cols; ++x)
            if ((line[x] & 0xffffffu) != kWhite)
                out[x / scale] = 1;
    }
    return ink;
}

}  // namespace

LearnerInk::LearnerInk(const QImage& drawing, QSize canvas) : m_size(canvas), m_ink(inkOf(drawing, canvas))
{
    const int w = canvas.width(), h = canvas.height();
    m_inkPixels = int(std::count(m_ink.begin(), m_ink.end(), 1));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (isInk(x, y)) {
                // Flags, in the order left, top, right, bottom, show which edges the ink comes
                // within kEdgeReach of, as mayRunOff reads them.
                m_reaches[0] |= x < kEdgeReach;
                m_reaches[1] |= y < kEdgeReach;
                m_reaches[2] |= x >= w - kEdgeReach;
                m_reaches[3] |= y >= h - kEdgeReach;
            }
    // Built even with no ink, so every lookup then gives the far limit.
    m_distance = ChamferField(m_ink, canvas);
    if (!m_inkPixels)
        return;
    // How deep inside the ink each ink pixel lies; the ridge of that depth
    // is the middle of the lines.
    std::vector<std::uint8_t> paper(m_ink.size());
    for (size_t i = 0; i < m_ink.size(); ++i)
        paper[i] = !m_ink[i];
    const ChamferField depth(paper, canvas);
    // One middle point at most per 2 x 2 block, the first ridge pixel in reading order, which
    // thins a broad ridge.
    std::vector<std::uint8_t> taken(size_t((w + 1) / 2) * size_t((h + 1) / 2), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!isInk(x, y))
                continue;
            const double d = depth.at(x, y);
            bool ridge = true;
            // A pixel is on the ridge when none of its eight neighbours on the canvas lies deeper;
            // equal depths keep it.
            for (int dy = -1; dy <= 1 && ridge; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && depth.at(nx, ny) > d) {
                        ridge = false;
                        break;
                    }
                }
            std::uint8_t& block = taken[size_t(y / 2) * size_t((w + 1) / 2) + size_t(x / 2)];
            if (ridge && !block) {
                block = 1;
                m_middle.emplace_back(x, y);
                m_depths.push_back(d);
            }
        }
    }
    m_directions = directionsOf(m_middle);
    std::vector<double> depths = m_depths;
    // The deepest ink pixel is always a ridge, so the list is not empty; its median depth gives
    // the lines' half width.
    std::nth_element(depths.begin(), depths.begin() + long(depths.size() / 2), depths.end());
    m_halfWidth = depths[depths.size() / 2];
}

bool LearnerInk::mayRunOff(QPointF p) const
{
    // Each bound may be passed only past an edge the ink comes near; for example, x = -3 is
    // allowed only when ink lies within kEdgeReach of the left edge.
    return (p.x() >= 0 || m_reaches[0]) && (p.y() >= 0 || m_reaches[1])
           && (p.x() <= m_size.width() - 1 || m_reaches[2]) && (p.y() <= m_size.height() - 1 || m_reaches[3]);
}
