/*
 * Checks a BMP's headers against limits before anything is decoded. It reads fixed little-endian
 * fields and rejects unknown depths, compression, and empty or oversized images. It then checks
 * that the palette ends before the pixel data and that every padded row fits in the file.
 * largestFile bounds the input size with the same constants.
 */
#include "BmpHeader.h"

#include <QtEndian>

namespace {

constexpr qint64 kFileHeader = 14;
constexpr qint64 kLargestInfoHeader = 124;  // BITMAPV5HEADER
constexpr qint64 kLargestPalette = 256 * 4;

template <class T> T at(const QByteArray& b, qint64 offset)
{
    return qFromLittleEndian<T>(b.constData() + offset);
}

qint64 rowBytes(qint64 width, int bits)
{
    // Rows are padded to whole 32-bit words: a width of 3 at 24 bits gives (72 + 31) / 32 * 4 = 12
    // bytes.
    return (width * bits + 31) / 32 * 4;
}

}  // namespace

std::optional<BmpHeader> BmpHeader::read(const QByteArray& file, QSize largest)
{
    const qint64 size = file.size();
    // The 14-byte file header and the smallest, 40-byte, info header must be present before any
    // field up to offset 50 is read.
    if (size < kFileHeader + 40 || !file.startsWith("BM"))
        return std::nullopt;
    const qint64 dataOffset = at<quint32>(file, 10);
    const qint64 infoSize = at<quint32>(file, 14);
    const qint64 width = at<qint32>(file, 18);
    const qint64 height = at<qint32>(file, 22);  // negative: rows run top-down
    const int planes = at<quint16>(file, 26);
    const int bits = at<quint16>(file, 28);
    const quint32 compression = at<quint32>(file, 30);
    const qint64 colours = at<quint32>(file, 46);

    const qint64 rows = height < 0 ? -height : height;
    const bool depthKnown = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (infoSize < 40 || infoSize > kLargestInfoHeader || planes != 1 || !depthKnown || compression != 0)
        return std::nullopt;
    if (width < 1 || rows < 1 || width > largest.width() || rows > largest.height())
        return std::nullopt;
    qint64 paletteEntries = 0;
    if (bits <= 8) {
        const qint64 most = qint64(1) << bits;
        if (colours > most)
            return std::nullopt;
        // A count of zero means the full palette, for example 256 entries at 8 bits.
        paletteEntries = colours == 0 ? most : colours;
    }
    if (dataOffset < kFileHeader + infoSize + 4 * paletteEntries)
        return std::nullopt;
    if (dataOffset + rowBytes(width, bits) * rows > size)
        return std::nullopt;
    return BmpHeader{QSize(int(width), int(rows)), bits};
}

qint64 BmpHeader::largestFile(QSize largest)
{
    return kFileHeader + kLargestInfoHeader + kLargestPalette
           + rowBytes(largest.width(), 32) * largest.height();
}
