#include "BlockReduction.h"

#include "CanvasRects.h"
#include "DeviceGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
// GCC and Clang on x86 compile single functions for newer instruction sets,
// picked at run time; the build's own baseline stays SSE2.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define DOODLE_HAVE_AVX2_KERNEL 1
#include <immintrin.h>
#endif
#endif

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

// One output row of blocks, pixel by pixel: control pixels x0..x0+width-1
// from the three buffer rows r0..r2 (already at the first block).
void averageRowPlain(const QRgb* r0, const QRgb* r1, const QRgb* r2, QRgb* dst, int width)
{
    const auto& div9 = ninths();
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

#ifdef __SSE2__
// Four control pixels at a time. The three rows are summed per channel in
// 16-bit lanes, then each block's three column sums; the division by nine,
// rounded, is (s + 4) * 7282 >> 16, exact for every sum up to 9 x 255 + 4.
[[gnu::always_inline]] inline __m128i columnSums(const QRgb* r0, const QRgb* r1, const QRgb* r2,
                                                 __m128i& high)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r2));
    high = _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)),
                         _mm_unpackhi_epi8(c, zero));
    return _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)),
                         _mm_unpacklo_epi8(c, zero));
}

// One 64-bit half of a (0 low, 1 high), then one of b.
template <int FromA, int FromB> [[gnu::always_inline]] inline __m128i halves(__m128i a, __m128i b)
{
    return _mm_castpd_si128(_mm_shuffle_pd(_mm_castsi128_pd(a), _mm_castsi128_pd(b), FromA | (FromB << 1)));
}

[[gnu::always_inline]] inline void averageRowVector(const QRgb* r0, const QRgb* r1, const QRgb* r2, QRgb* dst,
                                                    int width)
{
    const __m128i four = _mm_set1_epi16(4);
    const __m128i reciprocal = _mm_set1_epi16(7282);
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    int x = 0;
    // Twelve buffer pixels make four blocks: s0..s5 hold two column sums each.
    for (; x + 4 <= width; x += 4) {
        __m128i s1, s3, s5;
        const __m128i s0 = columnSums(r0, r1, r2, s1);
        const __m128i s2 = columnSums(r0 + 4, r1 + 4, r2 + 4, s3);
        const __m128i s4 = columnSums(r0 + 8, r1 + 8, r2 + 8, s5);
        // s0 = c0 c1, s1 = c2 c3, s2 = c4 c5, s3 = c6 c7, s4 = c8 c9, s5 = c10 c11:
        // blocks 0 and 1 are c0+c1+c2 and c3+c4+c5, blocks 2 and 3 likewise.
        const __m128i blocks01 =
            _mm_add_epi16(_mm_add_epi16(halves<0, 1>(s0, s1), halves<1, 0>(s0, s2)), halves<0, 1>(s1, s2));
        const __m128i blocks23 =
            _mm_add_epi16(_mm_add_epi16(halves<0, 1>(s3, s4), halves<1, 0>(s3, s5)), halves<0, 1>(s4, s5));
        const __m128i q01 = _mm_mulhi_epu16(_mm_add_epi16(blocks01, four), reciprocal);
        const __m128i q23 = _mm_mulhi_epu16(_mm_add_epi16(blocks23, four), reciprocal);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                         _mm_or_si128(_mm_packus_epi16(q01, q23), opaque));
        r0 += 4 * S;
        r1 += 4 * S;
        r2 += 4 * S;
    }
    averageRowPlain(r0, r1, r2, dst + x, width - x);
}

void averageRowSse2(const QRgb* r0, const QRgb* r1, const QRgb* r2, QRgb* dst, int width)
{
    averageRowVector(r0, r1, r2, dst, width);
}

#ifdef DOODLE_HAVE_AVX2_KERNEL
// The same VEX-encoded, for the reason the device-grid kernels are.
[[gnu::target("avx")]] void averageRowAvx(const QRgb* r0, const QRgb* r1, const QRgb* r2, QRgb* dst,
                                          int width)
{
    averageRowVector(r0, r1, r2, dst, width);
}
#endif

void averageRow(const QRgb* r0, const QRgb* r1, const QRgb* r2, QRgb* dst, int width)
{
#ifdef DOODLE_HAVE_AVX2_KERNEL
    static const auto row = __builtin_cpu_supports("avx") ? averageRowAvx : averageRowSse2;
#else
    const auto row = averageRowSse2;
#endif
    row(r0, r1, r2, dst, width);
}
#else
void averageRow(const QRgb* r0, const QRgb* r1, const QRgb* r2, QRgb* dst, int width)
{
    averageRowPlain(r0, r1, r2, dst, width);
}
#endif

template <typename Row> QRect reduceInto(QImage& out, const QImage& buffer, QRect area, Row row)
{
    area = clipped(buffer, area);
    for (int y = 0; y < area.height(); ++y) {
        const int by = S * (area.y() + y);
        const auto* r0 = reinterpret_cast<const QRgb*>(buffer.constScanLine(by)) + S * area.x();
        const auto* r1 = reinterpret_cast<const QRgb*>(buffer.constScanLine(by + 1)) + S * area.x();
        const auto* r2 = reinterpret_cast<const QRgb*>(buffer.constScanLine(by + 2)) + S * area.x();
        row(r0, r1, r2, reinterpret_cast<QRgb*>(out.scanLine(y)), area.width());
    }
    return area;
}

// The buffer pixels under one device pixel along an axis, `first` to
// `last`, and the share of each: the two ends count by how much of them the
// device pixel covers, every pixel between by a whole one. Shares sum to one.
struct Span {
    int first = 0;
    int last = 0;
    float firstShare = 1.0f;
    float middleShare = 0.0f;
    float lastShare = 0.0f;

    float share(int k) const { return k == first ? firstShare : k == last ? lastShare : middleShare; }
};

// Device pixels `from` to `from + count` along an axis on which device
// coordinate d lies at buffer coordinate (d - offset) * perDevice; buffer
// pixels run from 0 to `length`.
std::vector<Span> axisSpans(int from, int count, double offset, double perDevice, int length)
{
    std::vector<Span> spans(count);
    for (int i = 0; i < count; ++i) {
        const double begin = std::clamp((from + i - offset) * perDevice, 0.0, double(length));
        const double end = std::clamp((from + i + 1 - offset) * perDevice, 0.0, double(length));
        Span& span = spans[i];
        span.first = std::min(int(std::floor(begin)), length - 1);
        span.last = std::max(int(std::ceil(end)) - 1, span.first);
        // A device pixel off the drawing, or within one buffer pixel, takes that pixel.
        if (span.last == span.first)
            continue;
        const double width = end - begin;
        span.firstShare = float((span.first + 1 - begin) / width);
        span.middleShare = float(1.0 / width);
        span.lastShare = float((end - span.last) / width);
    }
    return spans;
}

}  // namespace

QImage BlockReduction::average(const QImage& buffer, QRect area)
{
    if (buffer.depth() != 32)
        return average(buffer.convertToFormat(QImage::Format_RGB32), area);
    QImage out(clipped(buffer, area).size(), QImage::Format_RGB32);
    averageInto(out, buffer, area);
    return out;
}

QRect BlockReduction::averageInto(QImage& out, const QImage& buffer, QRect area)
{
    return reduceInto(out, buffer, area, averageRow);
}

QImage BlockReduction::averagePlain(const QImage& buffer, QRect area)
{
    if (buffer.depth() != 32)
        return averagePlain(buffer.convertToFormat(QImage::Format_RGB32), area);
    QImage out(clipped(buffer, area).size(), QImage::Format_RGB32);
    reduceInto(out, buffer, area, averageRowPlain);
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

namespace {

// The buffer columns and rows under each device pixel of `device`.
struct DeviceSpans {
    std::vector<Span> across;
    std::vector<Span> down;
    int firstColumn = 0;
    int columns = 0;

    DeviceSpans() = default;
    DeviceSpans(const QImage& buffer, const DeviceGrid& grid, QRect device)
    {
        const QRect drawing = CanvasRects::toBuffer(CanvasRects::controlArea(buffer.size()));
        // Buffer pixels per device pixel, across and down.
        across = axisSpans(device.x(), device.width(), grid.offset().x(), S / grid.scaleX(), drawing.width());
        down = axisSpans(device.y(), device.height(), grid.offset().y(), S / grid.scaleY(), drawing.height());
        firstColumn = across.front().first;
        columns = across.back().last + 1 - firstColumn;
    }

    // The spans of `part`, in device pixels from the top-left of these.
    DeviceSpans part(const QRect& part) const
    {
        DeviceSpans spans;
        spans.across.assign(across.begin() + part.left(), across.begin() + part.right() + 1);
        spans.down.assign(down.begin() + part.top(), down.begin() + part.bottom() + 1);
        spans.firstColumn = spans.across.front().first;
        spans.columns = spans.across.back().last + 1 - spans.firstColumn;
        return spans;
    }
};

// What a vector kernel is handed: the spans of onDevice and a scratch of
// four floats a buffer column.
struct RowsJob {
    const QImage* buffer;
    const Span* across;
    const Span* down;
    int firstColumn;
    int columns;
    QImage* out;
    float* sums;
};

// Rows first: the buffer rows under a device row are summed by their
// shares, one channel after another, then the device pixels are taken from
// that one row. Sums run in the same order in both versions, so they agree
// to the bit.
void onDeviceRowsPlain(const QImage& buffer, const DeviceSpans& spans, QImage& out)
{
    std::vector<float> red(spans.columns), green(spans.columns), blue(spans.columns);
    for (int j = 0; j < out.height(); ++j) {
        std::fill(red.begin(), red.end(), 0.0f);
        std::fill(green.begin(), green.end(), 0.0f);
        std::fill(blue.begin(), blue.end(), 0.0f);
        const Span& rows = spans.down[j];
        for (int y = rows.first; y <= rows.last; ++y) {
            const float share = rows.share(y);
            const auto* src = reinterpret_cast<const QRgb*>(buffer.constScanLine(y)) + spans.firstColumn;
            for (int k = 0; k < spans.columns; ++k) {
                const QRgb p = src[k];
                red[k] += share * float((p >> 16) & 0xffu);
                green[k] += share * float((p >> 8) & 0xffu);
                blue[k] += share * float(p & 0xffu);
            }
        }
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(j));
        for (int i = 0; i < out.width(); ++i) {
            const Span& span = spans.across[i];
            float r = 0, g = 0, b = 0;
            for (int x = span.first; x <= span.last; ++x) {
                const float share = span.share(x);
                const int k = x - spans.firstColumn;
                r += share * red[k];
                g += share * green[k];
                b += share * blue[k];
            }
            dst[i] = qRgb(int(r + 0.5f), int(g + 0.5f), int(b + 0.5f));
        }
    }
}

#ifdef __SSE2__
// The same with the channels of a pixel side by side in one register. The
// code is written once (DeviceRows.inc) and compiled here for each
// instruction set, so that on a processor with AVX every instruction is
// VEX-encoded and never pays for upper register state that code before it
// left dirty. None of them may use "fma": a fused multiply-add rounds once
// where the plain version rounds twice, and the two must agree to the bit.
namespace sse2 {
#include "DeviceRows.inc"
}  // namespace sse2
#ifdef DOODLE_HAVE_AVX2_KERNEL
#pragma GCC push_options
#pragma GCC target("avx")
namespace avx {
#include "DeviceRows.inc"
}  // namespace avx
#pragma GCC pop_options
#pragma GCC push_options
#pragma GCC target("avx2")
#define DOODLE_WIDE_ROWS 1
namespace avx2 {
#include "DeviceRows.inc"
}  // namespace avx2
#undef DOODLE_WIDE_ROWS
#pragma GCC pop_options
#endif

// Each kernel gets its scratch and raw pointers, so that nothing of the
// standard library is instantiated for an instruction set of its own.
template <void (*Kernel)(const RowsJob&)>
void onDeviceRowsVector(const QImage& buffer, const DeviceSpans& spans, QImage& out)
{
    std::vector<float> sums(4 * std::size_t(spans.columns));
    Kernel({&buffer, spans.across.data(), spans.down.data(), spans.firstColumn, spans.columns, &out,
            sums.data()});
}
#endif

using RowsKernel = void (*)(const QImage&, const DeviceSpans&, QImage&);

RowsKernel rowsKernel(BlockReduction::Isa isa)
{
    switch (isa) {
#ifdef __SSE2__
    case BlockReduction::Isa::Sse2:
        return onDeviceRowsVector<sse2::rows>;
#ifdef DOODLE_HAVE_AVX2_KERNEL
    case BlockReduction::Isa::Avx:
        return onDeviceRowsVector<avx::rows>;
    case BlockReduction::Isa::Avx2:
        return onDeviceRowsVector<avx2::rows>;
#endif
#endif
    default:
        return onDeviceRowsPlain;
    }
}

template <typename Rows>
QImage reduceOnDevice(const QImage& buffer, const DeviceGrid& grid, QRect device, Rows rows)
{
    if (buffer.depth() != 32)
        return reduceOnDevice(buffer.convertToFormat(QImage::Format_RGB32), grid, device, rows);
    QImage out(device.size(), QImage::Format_RGB32);
    if (device.isEmpty() || CanvasRects::controlArea(buffer.size()).isEmpty())
        return out;
    rows(buffer, DeviceSpans(buffer, grid, device), out);
    return out;
}

}  // namespace

QImage BlockReduction::onDevice(const QImage& buffer, const DeviceGrid& grid, QRect device)
{
    static const RowsKernel best = rowsKernel(bestIsa());
    return reduceOnDevice(buffer, grid, device, best);
}

QImage BlockReduction::onDevice(const QImage& buffer, const DeviceGrid& grid, const QRegion& device)
{
    if (buffer.depth() != 32)
        return onDevice(buffer.convertToFormat(QImage::Format_RGB32), grid, device);
    static const RowsKernel best = rowsKernel(bestIsa());
    const QRect bounds = device.boundingRect();
    QImage out(bounds.size(), QImage::Format_RGB32);
    if (bounds.isEmpty() || CanvasRects::controlArea(buffer.size()).isEmpty())
        return out;
    // The spans are worked out once for all the rectangles.
    const DeviceSpans all(buffer, grid, bounds);
    for (const QRect& r : device) {
        const QRect part = r.translated(-bounds.topLeft());
        QImage into(out.scanLine(part.y()) + part.x() * 4, part.width(), part.height(), out.bytesPerLine(),
                    QImage::Format_RGB32);
        best(buffer, all.part(part), into);
    }
    return out;
}

QImage BlockReduction::onDevice(const QImage& buffer, const DeviceGrid& grid, QRect device, Isa isa)
{
    return reduceOnDevice(buffer, grid, device, supports(isa) ? rowsKernel(isa) : onDeviceRowsPlain);
}

QImage BlockReduction::onDevicePlain(const QImage& buffer, const DeviceGrid& grid, QRect device)
{
    return reduceOnDevice(buffer, grid, device, onDeviceRowsPlain);
}

bool BlockReduction::supports(Isa isa)
{
    switch (isa) {
    case Isa::Plain:
        return true;
#ifdef __SSE2__
    case Isa::Sse2:
        return true;
#ifdef DOODLE_HAVE_AVX2_KERNEL
    case Isa::Avx:
        return __builtin_cpu_supports("avx");
    case Isa::Avx2:
        return __builtin_cpu_supports("avx2");
#endif
#endif
    default:
        return false;
    }
}

BlockReduction::Isa BlockReduction::bestIsa()
{
    for (Isa isa : {Isa::Avx2, Isa::Avx, Isa::Sse2})
        if (supports(isa))
            return isa;
    return Isa::Plain;
}
