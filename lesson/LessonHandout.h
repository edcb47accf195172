#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>

class QPainter;
struct PrintJob;

// A teacher's handout of one lesson: every page picture in order, each
// labelled "Step 2 of 5", as many to a sheet as stay legible, every sheet
// headed with the lesson's name as the index gives it. Sizes are in
// 1/72-inch units from the printable area's top-left.
class LessonHandout {
    Q_DECLARE_TR_FUNCTIONS(LessonHandout)
public:
    // How the pictures stand on a sheet: `columns` across, `rows` down,
    // each shown at `scale` of its size on screen.
    struct Grid {
        int columns = 1;
        int rows = 1;
        qreal scale = 0;

        int perSheet() const { return columns * rows; }
    };

    // A picture shown smaller than this share of its size on screen has
    // instructions too small to read.
    static constexpr qreal kLegibleScale = 0.53;
    static constexpr qreal kHeading = 36;  // the lesson's name at the top
    static constexpr qreal kFooter = 20;   // the credit line at the bottom
    static constexpr qreal kLabel = 16;    // "Step 2 of 5" above each picture
    static constexpr qreal kGap = 12;      // between pictures

    // `pages` are the lesson's page pictures in order (a null picture for
    // one that could not be read); `pageBox` is the page area they show in,
    // which cuts off anything larger.
    LessonHandout(QString title, int lessonNumber, QList<QImage> pages, QSize pageBox, QString fontName);

    // The most pictures of `pageBox` a sheet of `area` holds at a legible
    // scale; where even one alone is below it, as many as fit at the scale
    // one alone would have.
    static Grid gridFor(QSize pageBox, QSizeF area);
    // Where picture `slot` of a sheet goes, as its label's top-left and the
    // picture's rectangle.
    static QRectF pictureRect(const Grid& grid, QSize pageBox, QSizeF area, int slot);

    int sheetCount(QSizeF area) const;
    void paint(QPainter& painter, QSizeF area, int sheet) const;

    // The handout as a print job, named after the lesson and suggesting
    // "Lesson N steps.pdf" where the learner saves. It refers to this
    // handout, which must outlive it.
    PrintJob job() const;
    void print() const;

private:
    QString mTitle;
    int mLesson;
    QList<QImage> mPages;
    QSize mPageBox;
    QString mFont;
};
