#pragma once

#include <QByteArray>
#include <QImage>

// Reads the kind of BMP the installation's pictures are: uncompressed,
// 8 bits a pixel, with a palette. Qt reads them as well, but Qt's image
// reader first asks every image plugin it has whether it knows the format,
// loading each plugin, the SVG one with its library, which would cost the
// program's start more than all the index window's pictures. Anything else
// (another depth, compression, a pixel past the palette, a short file) is
// left to Qt's reader: the result is then a null picture.
class PaletteBitmap {
public:
    // The picture as Format_Indexed8 with the file's palette, rows as Qt's
    // reader gives them; null when `file` is not such a BMP.
    static QImage read(const QByteArray& file);
};
