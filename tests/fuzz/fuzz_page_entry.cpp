// One page entry's bytes as the pack hands them over: the size cap, the BMP
// check, decoding and the part the page area shows.
#include "LessonLayout.h"
#include "PageArea.h"
#include "PageLoader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Entries arrive in a QByteArray of their own, as the pack reads them.
    const QByteArray entry(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QImage> picture = PageLoader::decode(entry);
    if (!picture)
        return 0;
    const QSize largest = PageLoader::largestPicture();
    if (picture->isNull() || picture->width() > largest.width() || picture->height() > largest.height())
        std::abort();
    const LessonLayout& layout =
        picture->width() > picture->height() ? LessonLayout::wide() : LessonLayout::tall();
    const QImage shown = PageArea::shownPart(*picture, layout.cvGraphic.size());
    if (shown.format() != QImage::Format_RGB32
        || shown.size() != (picture->size().boundedTo(layout.cvGraphic.size())))
        std::abort();
    return 0;
}
