/*
 * Computes the PSNR of a reduced picture against its reference. The reference is read as RGB32,
 * and an indexed picture through a copy of its colour table. Squared channel differences are
 * summed per row in an integer and per picture in a double, and the mean over three channels is
 * turned into decibels.
 */
#include "PictureQuality.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

int squaredDifference(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

}  // namespace

double PictureQuality::psnr(const QImage& reference, const QImage& reduced)
{
    const QImage a = reference.convertToFormat(QImage::Format_RGB32);
    // A size mismatch or a null reference gives 0 dB, which no positive threshold accepts.
    if (a.size() != reduced.size() || a.isNull())
        return 0.0;
    // A palette picture is read through its palette, not converted first:
    // the build measures every page it writes.
    const bool indexed = reduced.format() == QImage::Format_Indexed8;
    const QImage b = indexed ? reduced : reduced.convertToFormat(QImage::Format_RGB32);
    // Zero-filled, so an index beyond the picture's colour count reads as black.
    std::array<QRgb, 256> palette{};
    for (int i = 0; indexed && i < std::min(reduced.colorCount(), 256); ++i)
        palette[size_t(i)] = reduced.color(i);

    const int width = a.width();
    const int height = a.height();
    double squares = 0.0;
    for (int y = 0; y < height; ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        // A pixel adds at most 3·255² = 195075, so a 64-bit row sum cannot overflow.
        qint64 row = 0;  // exact
        if (indexed) {
            const uchar* q = b.constScanLine(y);
            for (int x = 0; x < width; ++x)
                row += squaredDifference(p[x], palette[q[x]]);
        } else {
            const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < width; ++x)
                row += squaredDifference(p[x], q[x]);
        }
        squares += double(row);
    }
    // Identical pictures would otherwise divide by zero in the logarithm.
    if (squares == 0.0)
        return std::numeric_limits<double>::infinity();
    const double meanSquare = squares / (3.0 * width * height);
    // Example: a mean square of 1 gives 10·log10(65025) ≈ 48.1 dB.
    return 10.0 * std::log10(255.0 * 255.0 / meanSquare);
}
