/*
 * Converts a palette page picture to opaque 32-bit pixels with one table lookup per pixel. Any
 * other format, or a palette picture without colours, goes to Qt's own conversion.
 */
#include "PagePixels.h"

#include <algorithm>
#include <array>
#include <cstring>

QImage PagePixels::toRgb32(const QImage& picture)
{
    if (picture.format() != QImage::Format_Indexed8 || picture.colorCount() == 0)
        return picture.convertToFormat(QImage::Format_RGB32);

    const QList<QRgb> palette = picture.colorTable();
    std::array<QRgb, 256> colours;
    // Indices past the palette stay black. The alpha byte is forced opaque, so a palette entry
    // with transparency still shows as its colour.
    colours.fill(qRgb(0, 0, 0));
    for (qsizetype i = 0; i < std::min<qsizetype>(palette.size(), 256); ++i)
        colours[size_t(i)] = palette[i] | 0xff000000u;

    QImage rgb(picture.size(), QImage::Format_RGB32);
    // When the allocation fails, the null image is returned before anything is written through its
    // bits.
    if (rgb.isNull())
        return rgb;
    const int width = picture.width();
    const int height = picture.height();
    const qsizetype from = picture.bytesPerLine();
    const qsizetype to = rgb.bytesPerLine();
    const uchar* source = picture.constBits();
    uchar* target = rgb.bits();
    for (int y = 0; y < height; ++y) {
        const uchar* in = source + y * from;
        auto* out = reinterpret_cast<QRgb*>(target + y * to);
        int x = 0;
        // A page is mostly paper: eight pixels of one colour are checked at
        // once and written without a lookup each, which is most of them.
        for (; x + 8 <= width; x += 8) {
            quint64 eight;
            std::memcpy(&eight, in + x, sizeof eight);
            // The first byte times 0x0101010101010101 repeats that byte in all eight places, so
            // equality means all eight indices are the same. A row tail of fewer than eight pixels
            // is left to the loop below.
            if (eight == in[x] * Q_UINT64_C(0x0101010101010101)) {
                const QRgb colour = colours[in[x]];
                for (int i = 0; i < 8; ++i)
                    out[x + i] = colour;
            } else {
                for (int i = 0; i < 8; ++i)
                    out[x + i] = colours[in[x + i]];
            }
        }
        for (; x < width; ++x)
            out[x] = colours[in[x]];
    }
    return rgb;
}
