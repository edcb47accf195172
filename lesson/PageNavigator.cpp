/*
 * Keeps the shown page between the lesson's first and last page; forward and back stop at the ends
 * rather than wrapping.
 */
#include "PageNavigator.h"

#include "LessonCatalogue.h"

void PageNavigator::seed(const LessonEntry& lesson)
{
    iMinPageNumber = lesson.iFirstPage;
    iPageNumber = lesson.iFirstPage;
    iMaxPageNumber = lesson.iLastPage;
}

void PageNavigator::forward()
{
    if (iPageNumber < iMaxPageNumber)
        ++iPageNumber;
}

void PageNavigator::back()
{
    if (iPageNumber > iMinPageNumber)
        --iPageNumber;
}
