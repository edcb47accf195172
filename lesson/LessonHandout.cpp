#include "LessonHandout.h"

#include "Platform.h"
#include "PrintJob.h"
#include "ProductTexts.h"
#include "SaveFolder.h"

#include <QPainter>

#include <utility>

LessonHandout::LessonHandout(QString title, int lessonNumber, QList<QImage> pages, QSize pageBox,
                             QString fontName)
    : mTitle(std::move(title)), mLesson(lessonNumber), mPages(std::move(pages)), mPageBox(pageBox),
      mFont(std::move(fontName))
{
}

namespace {

// The scale at which a picture of `box` fills its cell in a grid of
// columns x rows on `area`.
qreal scaleFor(QSize box, QSizeF area, int columns, int rows)
{
    const qreal cellWidth = (area.width() - (columns - 1) * LessonHandout::kGap) / columns;
    const qreal cellHeight =
        (area.height() - LessonHandout::kHeading - LessonHandout::kFooter - (rows - 1) * LessonHandout::kGap)
            / rows
        - LessonHandout::kLabel;
    return std::min(cellWidth / box.width(), cellHeight / box.height());
}

}  // namespace

LessonHandout::Grid LessonHandout::gridFor(QSize pageBox, QSizeF area)
{
    // A picture too wide for the sheet even alone is shown at the scale it
    // then has, and more of them go below it as long as they lose nothing.
    const qreal alone = scaleFor(pageBox, area, 1, 1);
    const qreal least = std::min(kLegibleScale, alone);
    Grid best{1, 1, alone};
    for (int columns = 1; columns <= 4; ++columns) {
        for (int rows = 1; rows <= 4; ++rows) {
            const qreal scale = scaleFor(pageBox, area, columns, rows);
            // A rounding hair below `least` is still as large as one alone.
            if (scale < least - 1e-9)
                continue;
            const Grid grid{columns, rows, scale};
            if (grid.perSheet() > best.perSheet()
                || (grid.perSheet() == best.perSheet() && scale > best.scale))
                best = grid;
        }
    }
    return best;
}

QRectF LessonHandout::pictureRect(const Grid& grid, QSize pageBox, QSizeF area, int slot)
{
    const qreal cellWidth = (area.width() - (grid.columns - 1) * kGap) / grid.columns;
    const qreal cellHeight = (area.height() - kHeading - kFooter - (grid.rows - 1) * kGap) / grid.rows;
    const int column = slot % grid.columns;
    const int row = slot / grid.columns;
    const QPointF cell(column * (cellWidth + kGap), kHeading + row * (cellHeight + kGap));
    return QRectF(cell + QPointF(0, kLabel), QSizeF(pageBox) * grid.scale);
}

int LessonHandout::sheetCount(QSizeF area) const
{
    const int perSheet = gridFor(mPageBox, area).perSheet();
    return std::max(1, int((mPages.size() + perSheet - 1) / perSheet));
}

void LessonHandout::paint(QPainter& painter, QSizeF area, int sheet) const
{
    const auto setFontSize = [&](int size) {
        QFont font(mFont);
        font.setPixelSize(size);
        painter.setFont(font);
    };
    painter.save();
    painter.setPen(Qt::black);
    setFontSize(14);
    painter.drawText(QPointF(0, 20), mTitle);
    setFontSize(10);
    painter.drawText(QPointF(0, area.height() - 6), printCreditLine());

    const Grid grid = gridFor(mPageBox, area);
    const int first = sheet * grid.perSheet();
    for (int slot = 0; slot < grid.perSheet() && first + slot < mPages.size(); ++slot) {
        const int step = first + slot;
        const QRectF place = pictureRect(grid, mPageBox, area, slot);
        setFontSize(11);
        painter.drawText(QPointF(place.left(), place.top() - 4),
                         tr("Step %1 of %2").arg(step + 1).arg(mPages.size()));
        // The part the page area shows: a larger picture is cut off at its
        // edges, a smaller one leaves white.
        const QImage& page = mPages.at(step);
        if (!page.isNull()) {
            const QRect shown = QRect(QPoint(), mPageBox) & page.rect();
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(place.topLeft(), QSizeF(shown.size()) * grid.scale), page, shown);
        }
        painter.setPen(QPen(Qt::gray, 0.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(place);
        painter.setPen(Qt::black);
    }
    painter.restore();
}

PrintJob LessonHandout::job() const
{
    PrintJob job;
    job.documentName = tr("Doodlewise - Lesson %1 steps").arg(mLesson);
    job.fileName = SaveFolder::suggestion(tr("Lesson %1 steps").arg(mLesson), QStringLiteral(".pdf"));
    job.sheetCount = [this](QSizeF area) { return sheetCount(area); };
    job.paint = [this](QPainter& painter, QSizeF area, int sheet) { paint(painter, area, sheet); };
    return job;
}

void LessonHandout::print() const
{
    platform().print(job());
}
