#include "PaletteBitmap.h"

#include <QtEndian>

namespace {

// The file header (14 bytes) and the 40-byte info header.
constexpr quint64 kHeaders = 14 + 40;
constexpr quint32 kLargestSide = 4096;

quint32 u32(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 u16(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

}  // namespace

QImage PaletteBitmap::read(const QByteArray& file)
{
    // Every field as the unsigned number it is stored as, and every size
    // worked out in 64 bits: a count that turned negative once passed the
    // checks below and sized the palette.
    const quint64 size = quint64(file.size());
    if (size < kHeaders || !file.startsWith("BM"))
        return {};
    const quint64 dataOffset = u32(file, 10);
    const quint32 infoSize = u32(file, 14);
    const quint32 width = u32(file, 18);
    const quint32 rawHeight = u32(file, 22);
    const quint16 planes = u16(file, 26);
    const quint16 bits = u16(file, 28);
    const quint32 compression = u32(file, 30);
    const quint32 used = u32(file, 46);
    if (infoSize != 40 || planes != 1 || bits != 8 || compression != 0)
        return {};
    // A height with its top bit set is negative: rows stored top row first.
    const bool bottomUp = rawHeight < 0x80000000u;
    const quint32 height = bottomUp ? rawHeight : 0u - rawHeight;
    const quint32 colours = used == 0 ? 256 : used;
    if (width == 0 || width > kLargestSide || height == 0 || height > kLargestSide || colours > 256)
        return {};
    const quint64 rowBytes = (quint64(width) + 3) & ~quint64(3);
    if (dataOffset < kHeaders + 4 * quint64(colours) || dataOffset + rowBytes * height > size)
        return {};

    QImage image(int(width), int(height), QImage::Format_Indexed8);
    QList<QRgb> table(colours);
    for (quint32 i = 0; i < colours; ++i) {
        const auto* entry = reinterpret_cast<const uchar*>(file.constData()) + kHeaders + 4 * i;
        table[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    image.setColorTable(table);
    for (quint32 y = 0; y < height; ++y) {
        const quint64 row = bottomUp ? height - 1 - y : y;
        const auto* src = reinterpret_cast<const uchar*>(file.constData()) + dataOffset + row * rowBytes;
        uchar* dst = image.scanLine(int(y));
        for (quint32 x = 0; x < width; ++x) {
            if (src[x] >= colours)
                return {};
            dst[x] = src[x];
        }
    }
    image.setDotsPerMeterX(qint32(u32(file, 38)));
    image.setDotsPerMeterY(qint32(u32(file, 42)));
    return image;
}
