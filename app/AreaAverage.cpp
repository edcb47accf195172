#include "AreaAverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// A made pixel covers at most this many source pixels each way.
constexpr int kTaps = 3;
// The shares of one made pixel add up to this.
constexpr int kWhole = 256;

// The source pixels under one made pixel along an axis: three from `first`,
// each with its share in 1/256.
struct Taps {
    int first = 0;
    std::array<std::uint16_t, kTaps> share{};
};

// Nothing when a made pixel would cover more than kTaps source pixels.
std::optional<std::vector<Taps>> axisTaps(int from, int to)
{
    if (from < kTaps || to <= 0 || to > from)
        return std::nullopt;
    std::vector<Taps> taps(std::size_t(to), Taps{});
    const double span = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * span;
        const double end = std::min((i + 1) * span, double(from));
        int first = int(std::floor(begin));
        const int last = std::min(int(std::ceil(end)) - 1, from - 1);
        if (last - first + 1 > kTaps)
            return std::nullopt;
        std::array<double, kTaps> exact{};
        for (int k = first; k <= last; ++k)
            exact[std::size_t(k - first)] =
                (std::min(end, k + 1.0) - std::max(begin, double(k))) / (end - begin) * kWhole;
        // Rounded down, then what is left goes to the largest remainders,
        // so that the shares add up to exactly kWhole.
        Taps& t = taps[std::size_t(i)];
        int total = 0;
        for (std::size_t k = 0; k < kTaps; ++k) {
            t.share[k] = std::uint16_t(exact[k]);
            total += t.share[k];
        }
        for (; total < kWhole; ++total) {
            std::size_t best = 0;
            for (std::size_t k = 1; k < kTaps; ++k)
                if (exact[k] - t.share[k] > exact[best] - t.share[best])
                    best = k;
            ++t.share[best];
        }
        // The last made pixels read no further than the last source pixel.
        const int over = first + kTaps - from;
        if (over > 0) {
            std::rotate(t.share.rbegin(), t.share.rbegin() + over, t.share.rend());
            first -= over;
        }
        t.first = first;
    }
    return taps;
}

// The source rows under one made row summed by their shares, channel by
// channel, each channel times 256.
void sumRows(const QImage& picture, const Taps& rows, std::vector<std::uint16_t>& column)
{
    const std::uint8_t* r[kTaps] = {picture.constScanLine(rows.first), picture.constScanLine(rows.first + 1),
                                    picture.constScanLine(rows.first + 2)};
    const std::size_t bytes = column.size();
    std::size_t b = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i w[kTaps] = {_mm_set1_epi16(short(rows.share[0])), _mm_set1_epi16(short(rows.share[1])),
                              _mm_set1_epi16(short(rows.share[2]))};
    // Most made rows lie on two source rows only.
    const std::size_t rowsUsed = rows.share[2] ? 3 : 2;
    for (; b + 16 <= bytes; b += 16) {
        __m128i low = zero, high = zero;
        for (std::size_t k = 0; k < rowsUsed; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r[k] + b));
            low = _mm_add_epi16(low, _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), w[k]));
            high = _mm_add_epi16(high, _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), w[k]));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(column.data() + b), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(column.data() + b + 8), high);
    }
#endif
    for (; b < bytes; ++b)
        column[b] =
            std::uint16_t(r[0][b] * rows.share[0] + r[1][b] * rows.share[1] + r[2][b] * rows.share[2]);
}

// One made row from the summed columns: each column's channels times its
// share, added, rounded back to 8 bits. `factors` holds each made pixel's
// factors(), two made pixels side by side: for pixels 2i and 2i + 1 the
// first tap of both, then the second, then the third.
void sumColumns(const std::vector<std::uint16_t>& column, const std::vector<Taps>& across,
                const std::vector<std::uint16_t>& factors, std::uint8_t* out)
{
    const std::size_t made = across.size();
    std::size_t x = 0;
#ifdef __SSE2__
    const __m128i half = _mm_set1_epi16(128);
    const auto at = [&](std::size_t pixel, std::size_t tap) {
        return _mm_loadl_epi64(
            reinterpret_cast<const __m128i*>(column.data() + 4 * (std::size_t(across[pixel].first) + tap)));
    };
    for (; x + 2 <= made; x += 2) {
        const auto* f = reinterpret_cast<const __m128i*>(factors.data() + 4 * kTaps * x);
        const __m128i t0 = _mm_mulhi_epu16(_mm_unpacklo_epi64(at(x, 0), at(x + 1, 0)), _mm_loadu_si128(f));
        const __m128i t1 =
            _mm_mulhi_epu16(_mm_unpacklo_epi64(at(x, 1), at(x + 1, 1)), _mm_loadu_si128(f + 1));
        const __m128i t2 =
            _mm_mulhi_epu16(_mm_unpacklo_epi64(at(x, 2), at(x + 1, 2)), _mm_loadu_si128(f + 2));
        const __m128i sum = _mm_srli_epi16(_mm_adds_epu16(_mm_add_epi16(_mm_add_epi16(t0, t1), t2), half), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packus_epi16(sum, sum));
    }
#endif
    for (; x < made; ++x) {
        // A lone last pixel sits in the first half of its pair's factors.
        const std::uint16_t* f = factors.data() + 4 * kTaps * (x & ~std::size_t(1)) + 4 * (x & 1);
        const std::uint16_t* c = column.data() + 4 * std::size_t(across[x].first);
        for (std::size_t ch = 0; ch < 4; ++ch) {
            std::uint32_t sum = 0;
            for (std::size_t k = 0; k < kTaps; ++k)
                sum += (std::uint32_t(c[4 * k + ch]) * f[8 * k + ch]) >> 16;
            out[4 * x + ch] = std::uint8_t(std::min<std::uint32_t>((sum + 128) >> 8, 255));
        }
    }
}

// The factors of every made pixel in a row, in the order sumColumns reads
// them: a share times 256 as a 16-bit factor, once for each channel; a
// whole share (one source pixel alone) loses a 65536th.
std::vector<std::uint16_t> columnFactors(const std::vector<Taps>& across)
{
    std::vector<std::uint16_t> factors(4 * kTaps * (across.size() + 1), 0);
    for (std::size_t x = 0; x < across.size(); ++x)
        for (std::size_t k = 0; k < kTaps; ++k)
            std::fill_n(factors.begin()
                            + std::ptrdiff_t(4 * kTaps * (x & ~std::size_t(1)) + 8 * k + 4 * (x & 1)),
                        4, std::uint16_t(std::min(across[x].share[k] * 256, 65535)));
    return factors;
}

}  // namespace

QImage AreaAverage::shrink(const QImage& picture, QSize size)
{
    const QImage::Format format =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const std::optional<std::vector<Taps>> across = axisTaps(picture.width(), size.width());
    const std::optional<std::vector<Taps>> down = axisTaps(picture.height(), size.height());
    if (!across || !down)
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(format);
    const QImage source = picture.convertToFormat(format);
    QImage made(size, format);
    const std::vector<std::uint16_t> factors = columnFactors(*across);
    std::vector<std::uint16_t> column(4 * std::size_t(source.width()));
    for (int y = 0; y < size.height(); ++y) {
        sumRows(source, (*down)[std::size_t(y)], column);
        sumColumns(column, *across, factors, made.scanLine(y));
    }
    return made;
}
