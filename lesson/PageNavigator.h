#pragma once

#include <cstdint>

struct LessonEntry;

// The page range of the open lesson and the page shown. Once seeded,
// iMinPageNumber <= iPageNumber <= iMaxPageNumber always holds.
struct PageNavigator {
    std::int32_t iPageNumber = 0;
    std::int32_t iMaxPageNumber = 0;
    std::int32_t iMinPageNumber = 0;

    // Goes to the lesson's first page.
    void seed(const LessonEntry& lesson);

    // The page shown as a step of the lesson, 1 to steps().
    int step() const { return iPageNumber - iMinPageNumber + 1; }
    int steps() const { return iMaxPageNumber - iMinPageNumber + 1; }

    bool canGoForward() const { return iPageNumber != iMaxPageNumber; }
    bool canGoBack() const { return iPageNumber != iMinPageNumber; }
    // One step within the range; at its end nothing changes.
    void forward();
    void back();
};
