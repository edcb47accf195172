#pragma once

#include <QString>

#include <array>
#include <cstdint>

class PictureItem;

// One lesson of the fixed table: its contiguous run of global page numbers,
// the page window layout that shows it and the picture of its index button.
struct LessonEntry {
    enum class Layout { wWide, wTall };

    std::int32_t iLessonNumber;
    std::int32_t iFirstPage;
    std::int32_t iLastPage;
    Layout layout;
    PictureItem* picture;
    const char* subject;  // "Buildings": what the lesson draws

    std::int32_t pageCount() const { return iLastPage - iFirstPage + 1; }
};

// The 50 lessons in lesson-number order. Built into the program; nothing
// changes it while it runs.
class LessonCatalogue {
public:
    static constexpr int kLessons = 50;
    static constexpr int kPages = 283;

    static const std::array<LessonEntry, kLessons>& entries();
    // `lesson` is 1 to 50: only the index window sets the current lesson,
    // and it cannot set anything else.
    static const LessonEntry& lookup(int lesson);
    // "Lesson 28: Buildings", as the index names the lesson.
    static QString title(const LessonEntry& lesson);
};
