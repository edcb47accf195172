#include "PaletteBitmap.h"

#include <QtEndian>

namespace {

// The file header (14 bytes) and the 40-byte info header.
constexpr int kHeaders = 14 + 40;
constexpr int kLargestSide = 4096;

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
    if (file.size() < kHeaders || !file.startsWith("BM"))
        return {};
    const qint64 dataOffset = u32(file, 10);
    const quint32 infoSize = u32(file, 14);
    const qint32 width = qint32(u32(file, 18));
    const qint32 rawHeight = qint32(u32(file, 22));
    const quint16 planes = u16(file, 26);
    const quint16 bits = u16(file, 28);
    const quint32 compression = u32(file, 30);
    const quint32 used = u32(file, 46);
    if (infoSize != 40 || planes != 1 || bits != 8 || compression != 0)
        return {};
    const bool bottomUp = rawHeight > 0;
    const qint64 height = bottomUp ? rawHeight : -qint64(rawHeight);
    const int colours = used == 0 ? 256 : int(used);
    if (width <= 0 || width > kLargestSide || height <= 0 || height > kLargestSide || colours > 256)
        return {};
    const qint64 rowBytes = (qint64(width) + 3) & ~qint64(3);
    if (dataOffset < kHeaders + 4 * qint64(colours) || dataOffset + rowBytes * height > file.size())
        return {};

    QImage image(width, int(height), QImage::Format_Indexed8);
    QList<QRgb> table(colours);
    for (int i = 0; i < colours; ++i) {
        const auto* entry = reinterpret_cast<const uchar*>(file.constData()) + kHeaders + 4 * i;
        table[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    image.setColorTable(table);
    for (int y = 0; y < height; ++y) {
        const qint64 row = bottomUp ? height - 1 - y : y;
        const auto* src = reinterpret_cast<const uchar*>(file.constData()) + dataOffset + row * rowBytes;
        uchar* dst = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (src[x] >= colours)
                return {};
            dst[x] = src[x];
        }
    }
    image.setDotsPerMeterX(qint32(u32(file, 38)));
    image.setDotsPerMeterY(qint32(u32(file, 42)));
    return image;
}
