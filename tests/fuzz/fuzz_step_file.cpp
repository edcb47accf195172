// A lesson's step file as a teacher's tool or a damaged disk might leave it,
// read as the lesson window reads it. The first byte says which lesson the
// file is for; the rest is the file. What is read must keep every bound
// and write back to a file that reads the same.
#include "LessonCatalogue.h"
#include "LessonLayout.h"
#include "LessonSteps.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const LessonEntry& lesson = LessonCatalogue::lookup(1 + data[0] % LessonCatalogue::kLessons);
    const LessonSteps::Expected expected{lesson.iLessonNumber, lesson.iFirstPage, lesson.iLastPage,
                                         LessonLayout::of(lesson.layout).cvDraw.size()};
    const QByteArray json(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QString error;
    const std::optional<LessonSteps> steps = LessonSteps::parse(json, expected, &error);
    if (!steps) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    if (int(steps->pages().size()) != lesson.pageCount())
        std::abort();
    const QRectF allowed = QRectF(QPointF(0, 0), QSizeF(expected.pageSize))
                               .adjusted(-LessonSteps::kMostOutside, -LessonSteps::kMostOutside,
                                         LessonSteps::kMostOutside, LessonSteps::kMostOutside);
    for (const StepPage& page : steps->pages()) {
        if (!steps->page(page.page) || page.strokes.size() > size_t(LessonSteps::kMostStrokes))
            std::abort();
        int points = 0;
        for (const StepStroke& stroke : page.strokes) {
            if (stroke.step < 1 || stroke.step > page.step || (stroke.rubbedOut && !stroke.guide))
                std::abort();
            for (const QPolygonF& line : stroke.lines)
                for (const QPointF& p : line) {
                    ++points;
                    if (!allowed.contains(p))
                        std::abort();
                }
        }
        if (points > LessonSteps::kMostPoints)
            std::abort();
    }
    // Written back, it reads the same.
    const QByteArray again = steps->toJson();
    const std::optional<LessonSteps> reread = LessonSteps::parse(again, expected, &error);
    if (!reread || reread->toJson() != again)
        std::abort();
    return 0;
}
