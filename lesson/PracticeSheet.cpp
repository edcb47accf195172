/*
 * Lays out and prints the practice sheet: a heading with the lesson number, the drawing scaled
 * into the layout's rectangle, a practice line at the layout's baseline, and a two-line footer
 * near the bottom. paint works in 1/72-inch units; job wraps paint in a print job, and print hands
 * that job to the platform.
 */
#include "PracticeSheet.h"

#include "Platform.h"
#include "PrintJob.h"
#include "ProductTexts.h"
#include "SaveFolder.h"

#include <QCoreApplication>
#include <QPainter>

SheetLayout SheetLayout::wide()
{
    // The wide layout has a short, full-width drawing, so its practice line comes earlier than the
    // tall layout's (290 against 350).
    return {QRectF(10, 50, 540, 188), 290};
}

SheetLayout SheetLayout::tall()
{
    return {QRectF(10, 50, 195, 282), 350};
}

PracticeSheet::PracticeSheet(int lessonNumber, const QImage& drawing, const SheetLayout& layout,
                             const QString& fontName)
    : mLesson(lessonNumber), mDrawing(drawing), mLayout(layout), mFont(fontName)
{
}

void PracticeSheet::paint(QPainter& painter) const
{
    // Sizes are in the sheet's units, so a 12-unit font is 12 points.
    auto setFontSize = [&](int size) {
        QFont font(mFont);
        font.setPixelSize(size);
        painter.setFont(font);
    };
    painter.save();
    painter.setPen(Qt::black);

    setFontSize(12);
    painter.drawText(QPointF(10, 25), QCoreApplication::translate("PracticeSheet", "Lesson %1").arg(mLesson));

    // The whole drawing, top rows included, reduced smoothly onto the sheet.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The source is the whole image, so it is stretched to fill the layout's rectangle, not
    // cropped and not kept to its own proportions.
    painter.drawImage(mLayout.drawing, mDrawing, QRectF(mDrawing.rect()));

    setFontSize(12);
    painter.drawText(QPointF(10, mLayout.practiceBaseline),
                     QCoreApplication::translate("PracticeSheet", "Continue your drawing practice below."));
    setFontSize(10);
    painter.drawText(QPointF(10, 718), printCreditLine());
    painter.drawText(QPointF(10, 730), webAddress());
    painter.restore();
}

PrintJob PracticeSheet::job() const
{
    PrintJob job;
    job.documentName = tr("Doodlewise - Lesson %1 practice sheet").arg(mLesson);
    job.fileName =
        SaveFolder::suggestion(tr("Lesson %1 practice sheet").arg(mLesson), QStringLiteral(".pdf"));
    // The other two arguments are ignored, so every call paints the same sheet.
    job.paint = [this](QPainter& painter, QSizeF, int) { paint(painter); };
    return job;
}

void PracticeSheet::print() const
{
    platform().print(job());
}
