#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;
struct PrintJob;

// Where a layout's drawing and practice line go on the sheet, in 1/72 inch.
struct SheetLayout {
    QRectF drawing;
    qreal practiceBaseline;

    static SheetLayout wide();
    static SheetLayout tall();
};

// The printed practice sheet: heading, the learner's drawing reduced onto
// the top of the page, an invitation to go on with pencil below, a footer.
class PracticeSheet {
    Q_DECLARE_TR_FUNCTIONS(PracticeSheet)
public:
    PracticeSheet(int lessonNumber, const QImage& drawing, const SheetLayout& layout,
                  const QString& fontName);

    // Draws in 1/72-inch units from the painter's origin (the printable
    // area's top-left); the caller scales the painter to its device.
    void paint(QPainter& painter) const;

    // The sheet as a print job named after the lesson, suggesting
    // "Lesson N practice sheet.pdf" where the learner saves. It refers to
    // this sheet, which must outlive it.
    PrintJob job() const;
    // Prints the job through the platform seam, which asks for the page
    // setup and the printer first; a cancelled dialog prints nothing.
    void print() const;

private:
    int mLesson;
    const QImage& mDrawing;
    SheetLayout mLayout;
    QString mFont;
};
