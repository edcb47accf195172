// A lesson source as a teacher's editor might leave it, read and checked by
// the media generator and restyled for a page, short of rendering. The
// first byte says which lesson the file claims to be (lesson-NN.svg); the
// rest is the file.
#include "LessonSource.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int lesson = 1 + data[0] % 50;
    const QString path = QStringLiteral("lessons/lesson-%1.svg").arg(lesson, 2, 10, QLatin1Char('0'));
    const QByteArray content(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QString error;
    const std::optional<LessonSource> source =
        LessonSource::read(path, content, MediaCatalogue::lessons(), &error);
    if (!source) {
        if (!error.startsWith(path))
            std::abort();
        return 0;
    }
    if (source->stepCount() != source->row().pageCount())
        std::abort();
    // The last page: earlier steps muted, the newest strong, guides shown,
    // lines thinned as for a small picture.
    ArtStyle style;
    style.roles.assign(size_t(source->stepCount()), ArtStyle::Role::Muted);
    style.roles.back() = ArtStyle::Role::Strong;
    style.muted = Qt::gray;
    style.strong = Qt::black;
    style.guide = Qt::lightGray;
    style.currentGuide = Qt::red;
    style.paper = Qt::white;
    style.strokeScale = 0.5;
    if (source->styled(style).isEmpty())
        std::abort();
    return 0;
}
