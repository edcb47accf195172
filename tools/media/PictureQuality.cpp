#include "PictureQuality.h"

#include <cmath>
#include <limits>

double PictureQuality::psnr(const QImage& reference, const QImage& reduced)
{
    const QImage a = reference.convertToFormat(QImage::Format_RGB32);
    const QImage b = reduced.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size() || a.isNull())
        return 0.0;
    double squares = 0.0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int r = qRed(p[x]) - qRed(q[x]);
            const int g = qGreen(p[x]) - qGreen(q[x]);
            const int bl = qBlue(p[x]) - qBlue(q[x]);
            squares += r * r + g * g + bl * bl;
        }
    }
    if (squares == 0.0)
        return std::numeric_limits<double>::infinity();
    const double meanSquare = squares / (3.0 * a.width() * a.height());
    return 10.0 * std::log10(255.0 * 255.0 / meanSquare);
}
