// An installed picture's bytes as the program's own reader takes them: it
// gives a picture only when the header and the pixels agree, and then one
// no larger than the header allows, every pixel within the palette.
#include "PaletteBitmap.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage picture = PaletteBitmap::read(bytes);
    if (picture.isNull())
        return 0;
    const int colours = picture.colorCount();
    if (picture.format() != QImage::Format_Indexed8 || colours < 1 || colours > 256 || picture.width() > 4096
        || picture.height() > 4096)
        std::abort();
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            if (row[x] >= colours)
                std::abort();
    }
    return 0;
}
