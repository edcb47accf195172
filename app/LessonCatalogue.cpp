#include "LessonCatalogue.h"

#include "Media.h"

#include <QCoreApplication>

namespace {

// Generated from resources/lessons.tsv. Lessons 44 and 45 show each
// other's picture on purpose: the lips belong to the button of lesson 44
// and the eye to that of lesson 45.
#define DOODLE_LESSON_ENTRY(number, first, last, layout, item, file, subject)                                \
    LessonEntry{number, first, last, LessonEntry::Layout::layout, &item, subject},
#define DOODLE_COUNT_LESSON(...) +1
static_assert(0 DOODLE_LESSON_TABLE(DOODLE_COUNT_LESSON) == LessonCatalogue::kLessons,
              "resources/lessons.tsv must hold every lesson");
const std::array<LessonEntry, LessonCatalogue::kLessons> kTable = {
    {DOODLE_LESSON_TABLE(DOODLE_LESSON_ENTRY)}};
#undef DOODLE_LESSON_ENTRY
#undef DOODLE_COUNT_LESSON

}  // namespace

const std::array<LessonEntry, LessonCatalogue::kLessons>& LessonCatalogue::entries()
{
    return kTable;
}

const LessonEntry& LessonCatalogue::lookup(int lesson)
{
    // Out of range is a programming error; at() reports it rather than
    // reading past the table.
    return kTable.at(std::size_t(lesson - 1));
}

QString LessonCatalogue::title(const LessonEntry& lesson)
{
    return QCoreApplication::translate("IndexWindow", "Lesson %1: %2")
        .arg(lesson.iLessonNumber)
        .arg(QCoreApplication::translate("Lesson", lesson.subject));
}
