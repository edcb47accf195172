#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

// The lesson table the media build works from (lessons.tsv): page range,
// layout and index picture of each lesson, and the page geometry of the
// two layouts.
enum class PageLayout { Wide, Tall };

struct LessonRow {
    int lesson = 0;
    int firstPage = 0;
    int lastPage = 0;
    PageLayout layout = PageLayout::Wide;
    QString indexPicture;
    int pageCount() const { return lastPage - firstPage + 1; }
};

class MediaCatalogue {
public:
    // Reads the table; on a malformed file returns nothing and sets `error`.
    static std::optional<MediaCatalogue> load(const QString& path, QString* error);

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
