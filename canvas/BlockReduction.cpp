#include "BlockReduction.h"

#include "CanvasRects.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr int S = CanvasRects::kScale;
static_assert(S == 3, "the block averaging is written for 3 x 3 blocks");

// Rounded division by nine of a channel sum of nine pixels.
const std::array<std::uint8_t, 9 * 255 + 1>& ninths()
{
    static const auto table = [] {
        std::array<std::uint8_t, 9 * 255 + 1> t{};
        for (int i = 0; i < int(t.size()); ++i)
            t[i] = std::uint8_t((i + 4) / 9);
        return t;
    }();
    return table;
}

QRect clipped(const QImage& buffer, QRect area)
{
    return area & CanvasRects::controlArea(buffer.size());
}

}  // namespace

QImage BlockReduction::average(const QImage& buffer, QRect area)
{
    if (buffer.depth() != 32)
        return average(buffer.convertToFormat(QImage::Format_RGB32), area);
    area = clipped(buffer, area);
    QImage out(area.size(), QImage::Format_RGB32);
    if (area.isEmpty())
        return out;
    const auto& div9 = ninths();
    const int width = area.width();

    for (int y = 0; y < area.height(); ++y) {
        const int by = S * (area.y() + y);
        const auto* r0 = reinterpret_cast<const QRgb*>(buffer.constScanLine(by)) + S * area.x();
        const auto* r1 = reinterpret_cast<const QRgb*>(buffer.constScanLine(by + 1)) + S * area.x();
        const auto* r2 = reinterpret_cast<const QRgb*>(buffer.constScanLine(by + 2)) + S * area.x();
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Red and blue sum side by side in 16-bit lanes; 9 x 255 fits.
            std::uint32_t rb = 0, g = 0;
            for (int k = 0; k < S; ++k) {
                const QRgb p0 = r0[k], p1 = r1[k], p2 = r2[k];
                rb += (p0 & 0x00ff00ffu) + (p1 & 0x00ff00ffu) + (p2 & 0x00ff00ffu);
                g += ((p0 >> 8) & 0xffu) + ((p1 >> 8) & 0xffu) + ((p2 >> 8) & 0xffu);
            }
            dst[x] = 0xff000000u | (std::uint32_t(div9[rb >> 16]) << 16) | (std::uint32_t(div9[g]) << 8)
                     | div9[rb & 0xffffu];
            r0 += S;
            r1 += S;
            r2 += S;
        }
    }
    return out;
}

QImage BlockReduction::pickCentre(const QImage& buffer)
{
    if (buffer.depth() != 32)
        return pickCentre(buffer.convertToFormat(QImage::Format_RGB32));
    const QRect area = CanvasRects::controlArea(buffer.size());
    QImage out(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(buffer.constScanLine(S * y + 1)) + 1;
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            dst[x] = src[S * x] | 0xff000000u;
    }
    return out;
}

QImage BlockReduction::forScreen(const QImage& buffer, QRect area, qreal dpr)
{
    if (dpr <= 1.0)
        return average(buffer, area);
    area = clipped(buffer, area);
    const QSize device(int(std::ceil(area.width() * dpr)), int(std::ceil(area.height() * dpr)));
    QImage part = buffer.copy(CanvasRects::toBuffer(area));
    QImage out =
        device == part.size() ? part : part.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(dpr);
    return out;
}
