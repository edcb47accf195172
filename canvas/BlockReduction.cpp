#include "BlockReduction.h"

#include "CanvasRects.h"
#include "DeviceGrid.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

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

// For each device pixel along one axis, the buffer pixels under it and the
// share of each: `first` is the first buffer pixel, `weights` holds `taps`
// shares per device pixel, summing to one.
struct AxisTaps {
    int taps = 0;
    std::vector<int> first;
    std::vector<float> weights;
};

// Device pixels `from` to `from + count` along an axis on which device
// coordinate d lies at buffer coordinate (d - offset) * perDevice; buffer
// pixels run from 0 to `length`.
AxisTaps axisTaps(int from, int count, double offset, double perDevice, int length)
{
    AxisTaps axis;
    axis.taps = int(std::ceil(perDevice)) + 1;
    axis.first.assign(count, 0);
    axis.weights.assign(std::size_t(count) * axis.taps, 0.0f);
    for (int i = 0; i < count; ++i) {
        const double begin = std::clamp((from + i - offset) * perDevice, 0.0, double(length));
        const double end = std::clamp((from + i + 1 - offset) * perDevice, 0.0, double(length));
        int first = std::min(int(std::floor(begin)), length - 1);
        // A device pixel off the drawing takes the nearest buffer pixel.
        if (end <= begin) {
            axis.first[i] = first;
            axis.weights[std::size_t(i) * axis.taps] = 1.0f;
            continue;
        }
        axis.first[i] = first;
        float* w = &axis.weights[std::size_t(i) * axis.taps];
        for (int k = 0; k < axis.taps && first + k < end; ++k)
            w[k] =
                float((std::min(end, first + k + 1.0) - std::max(begin, double(first + k))) / (end - begin));
    }
    return axis;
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

QImage BlockReduction::onDevice(const QImage& buffer, const DeviceGrid& grid, QRect device)
{
    if (buffer.depth() != 32)
        return onDevice(buffer.convertToFormat(QImage::Format_RGB32), grid, device);
    QImage out(device.size(), QImage::Format_RGB32);
    const QRect drawing = CanvasRects::toBuffer(CanvasRects::controlArea(buffer.size()));
    if (device.isEmpty() || drawing.isEmpty())
        return out;
    // Buffer pixels per device pixel.
    const double perDevice = S / grid.scale();
    const AxisTaps across =
        axisTaps(device.x(), device.width(), grid.offset().x(), perDevice, drawing.width());
    const AxisTaps down =
        axisTaps(device.y(), device.height(), grid.offset().y(), perDevice, drawing.height());

    std::vector<float> row(std::size_t(device.width()) * 3);
    for (int j = 0; j < device.height(); ++j) {
        std::fill(row.begin(), row.end(), 0.0f);
        const float* wy = &down.weights[std::size_t(j) * down.taps];
        for (int ty = 0; ty < down.taps && wy[ty] > 0.0f; ++ty) {
            const auto* src = reinterpret_cast<const QRgb*>(buffer.constScanLine(down.first[j] + ty));
            for (int i = 0; i < device.width(); ++i) {
                const float* wx = &across.weights[std::size_t(i) * across.taps];
                const QRgb* p = src + across.first[i];
                float r = 0, g = 0, b = 0;
                for (int tx = 0; tx < across.taps && wx[tx] > 0.0f; ++tx) {
                    r += wx[tx] * qRed(p[tx]);
                    g += wx[tx] * qGreen(p[tx]);
                    b += wx[tx] * qBlue(p[tx]);
                }
                float* sum = &row[std::size_t(i) * 3];
                sum[0] += wy[ty] * r;
                sum[1] += wy[ty] * g;
                sum[2] += wy[ty] * b;
            }
        }
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(j));
        for (int i = 0; i < device.width(); ++i) {
            const float* sum = &row[std::size_t(i) * 3];
            dst[i] = qRgb(int(sum[0] + 0.5f), int(sum[1] + 0.5f), int(sum[2] + 0.5f));
        }
    }
    return out;
}
