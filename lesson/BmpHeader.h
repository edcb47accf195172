#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

// What a page entry's BMP header promises, read before anything is decoded.
// Only uncompressed bitmaps are taken: a run-length bitmap that ends early
// decodes into whatever memory held before. A header is accepted only when
// its pixel rows lie within the bytes at hand.
struct BmpHeader {
    QSize size;
    int bitsPerPixel = 0;

    // Nothing when `file` is not such a BMP or claims more than `largest`.
    static std::optional<BmpHeader> read(const QByteArray& file, QSize largest);
    // The most bytes an acceptable BMP of at most `largest` can take.
    static qint64 largestFile(QSize largest);
};
