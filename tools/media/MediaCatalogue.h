#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

// The lessons the media build draws (generated from resources/lessons.tsv):
// page range, layout and index picture of each, and the page geometry of the
// two layouts.
enum class PageLayout { Wide, Tall };

struct LessonRow {
    int lesson = 0;
    int firstPage = 0;
    int lastPage = 0;
    PageLayout layout = PageLayout::Wide;
    QString indexPicture;
    QString subject;
    int pageCount() const { return lastPage - firstPage + 1; }
};

class MediaCatalogue {
public:
    // The program's lessons.
    static const MediaCatalogue& lessons();

    const LessonRow* lesson(int number) const;
    const std::vector<LessonRow>& rows() const { return m_rows; }

    static QSize pageSize(PageLayout layout);
    // Where the generator prints the heading and the instruction.
    static QRect textPanel(PageLayout layout);
    // Where the lesson's art is meant to lie.
    static QRect artBox(PageLayout layout);

private:
    std::vector<LessonRow> m_rows;
};
