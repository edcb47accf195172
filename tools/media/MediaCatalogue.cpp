/*
 * Builds the lesson table once from the generated row macro and answers lookups by lesson number
 * and the fixed geometry of the two page layouts.
 */
#include "MediaCatalogue.h"

#include "MediaTables.h"

namespace {

// The table names the layouts after the program's page windows.
constexpr PageLayout wWide = PageLayout::Wide;
constexpr PageLayout wTall = PageLayout::Tall;

}  // namespace

const MediaCatalogue& MediaCatalogue::lessons()
{
    // Built by the lambda on the first call; a function-local static is initialised once, even
    // across threads.
    static const MediaCatalogue catalogue = [] {
        MediaCatalogue table;
#define DOODLE_LESSON_ROW(number, first, last, layout, item, file, subject)                                  \
    table.m_rows.push_back({number, first, last, layout, QStringLiteral(file), QStringLiteral(subject)});
        DOODLE_LESSON_TABLE(DOODLE_LESSON_ROW)
#undef DOODLE_LESSON_ROW
        return table;
    }();
    return catalogue;
}

const LessonRow* MediaCatalogue::lesson(int number) const
{
    // Lookup is by position, with row n-1 standing for lesson n; 0, negatives and numbers past the
    // last row give nullptr.
    if (number < 1 || number > int(m_rows.size()))
        return nullptr;
    return &m_rows[size_t(number - 1)];
}

QSize MediaCatalogue::pageSize(PageLayout layout)
{
    return layout == PageLayout::Wide ? QSize(982, 341) : QSize(488, 706);
}

QRect MediaCatalogue::textPanel(PageLayout layout)
{
    return layout == PageLayout::Wide ? QRect(0, 0, 300, 341) : QRect(0, 0, 488, 170);
}

QRect MediaCatalogue::artBox(PageLayout layout)
{
    return layout == PageLayout::Wide ? QRect(320, 12, 652, 317) : QRect(14, 180, 460, 514);
}
