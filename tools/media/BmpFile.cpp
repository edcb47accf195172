/*
 * Writes a picture as an uncompressed BMP. header builds the 14-byte file header and the 40-byte
 * info header, then encode8 or encode24 appends the palette, if there is one, and the rows, last
 * row first, each padded to four bytes. BmpFile::encode takes the 8-bit path only for an indexed
 * picture with 1 to 256 palette entries. write hands the bytes to OutputFile.
 */
#include "BmpFile.h"

#include "OutputFile.h"

namespace {

// Little-endian, as every BMP field is: 0x1234 is written as 0x34, then 0x12.
void put16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

void put32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

// File header and info header for `bits` per pixel, `colours` palette
// entries and `dataSize` bytes of rows.
QByteArray header(QSize size, int bits, int colours, quint32 dataSize)
{
    // 14 bytes of file header and 40 of info header come first, then 4 bytes for each palette
    // entry: with 256 colours the rows start at 1078.
    const quint32 dataOffset = 54 + 4 * quint32(colours);
    QByteArray b;
    b.reserve(int(dataOffset + dataSize));
    b.append("BM", 2);
    put32(b, dataOffset + dataSize);
    put32(b, 0);
    put32(b, dataOffset);
    put32(b, 40);
    put32(b, quint32(size.width()));
    put32(b, quint32(size.height()));
    put16(b, 1);
    put16(b, quint16(bits));
    put32(b, 0);  // uncompressed
    put32(b, dataSize);
    put32(b, 2835);  // 72 dpi
    put32(b, 2835);
    put32(b, quint32(colours));
    put32(b, 0);
    return b;
}

QByteArray encode24(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    // Each row is rounded up to a multiple of four bytes: 5 pixels take 15 bytes and are written
    // as 16.
    const int rowBytes = (w * 3 + 3) & ~3;
    QByteArray b = header(image.size(), 24, 0, quint32(rowBytes) * quint32(h));
    // Bottom-up: the last scan line is written first, which is what a positive height in the
    // header means.
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            b.append(char(qBlue(line[x])));
            b.append(char(qGreen(line[x])));
            b.append(char(qRed(line[x])));
        }
        for (int pad = w * 3; pad < rowBytes; ++pad)
            b.append('\0');
    }
    return b;
}

QByteArray encode8(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    const int rowBytes = (w + 3) & ~3;
    const QList<QRgb> palette = image.colorTable();
    QByteArray b = header(image.size(), 8, int(palette.size()), quint32(rowBytes) * quint32(h));
    for (const QRgb c : palette) {
        b.append(char(qBlue(c)));
        b.append(char(qGreen(c)));
        b.append(char(qRed(c)));
        b.append('\0');
    }
    for (int y = h - 1; y >= 0; --y) {
        // One byte per pixel, its palette index, copied straight from the scan line; the padding
        // follows.
        b.append(reinterpret_cast<const char*>(image.constScanLine(y)), w);
        b.append(rowBytes - w, '\0');
    }
    return b;
}

}  // namespace

QByteArray BmpFile::encode(const QImage& image)
{
    const bool palette = image.format() == QImage::Format_Indexed8 && !image.colorTable().isEmpty()
                         && image.colorTable().size() <= 256;
    return palette ? encode8(image) : encode24(image);
}

bool BmpFile::write(const QImage& image, const QString& path, QString* error)
{
    return OutputFile::write(encode(image), path, error);
}
