// A whole resource pack as a damaged disk or an attacker might hand it over,
// opened from memory and read as the page window reads it: entry lookup,
// the size cap, inflating, the BMP check, decoding and the part the page
// area shows.
#include "LessonLayout.h"
#include "PageArea.h"
#include "PageLoader.h"
#include "ResourcePack.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // No copy: the bytes end where the fuzzer's buffer ends, so a read past
    // them is caught.
    const ResourcePack pack =
        ResourcePack::inMemory(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    // The seeds hold pages 1 to 3; a mutated name may turn up any of them.
    for (int page = 1; page <= 3; ++page) {
        const PageLoader::Result result = PageLoader::fetch(pack, page);
        if (result.outcome != PageLoader::Outcome::Loaded)
            continue;
        const QSize largest = PageLoader::largestPicture();
        if (result.picture.width() > largest.width() || result.picture.height() > largest.height())
            std::abort();
        for (const LessonLayout& layout : {LessonLayout::wide(), LessonLayout::tall()}) {
            const QImage shown = PageArea::shownPart(result.picture, layout.cvGraphic.size());
            if (shown.format() != QImage::Format_RGB32 || shown.width() > layout.cvGraphic.width()
                || shown.height() > layout.cvGraphic.height())
                std::abort();
        }
    }
    return 0;
}
