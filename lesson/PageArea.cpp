/*
 * Shows a page picture as a canvas backdrop, or one centred line saying the page could not be
 * read. showPage and showUnreadable set the flag that paintEvent checks. Only the part that fits
 * designSize() is converted and kept, and the widget is marked opaque only when that part fills
 * the area.
 */
#include "PageArea.h"

#include "AccessibleFactory.h"
#include "PagePixels.h"

#include <QAccessibleWidget>

#include <QPaintEvent>
#include <QPainter>

namespace {

class PageAccessible : public QAccessibleWidget {
public:
    explicit PageAccessible(PageArea* area) : QAccessibleWidget(area, QAccessible::Graphic) {}
};

}  // namespace

PageArea::PageArea(QWidget* parent) : BackdropCanvas(parent)
{
    provideAccessible<PageArea, PageAccessible>();
}

void PageArea::showStep(int step, int steps, const QString& instruction)
{
    // Each sends its own event when it changes.
    setAccessibleName(tr("Step %1 of %2").arg(step).arg(steps));
    setAccessibleDescription(instruction);
}

QString PageArea::unreadableText()
{
    return tr("This page could not be read.");
}

void PageArea::showPage(const QImage& picture)
{
    mUnreadable = false;
    const QImage shown = shownPart(picture, designSize());
    setBackdrop(QPixmap::fromImage(shown));
    // A page that covers the whole area hides the window behind it, so that
    // need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, shown.size() == designSize());
}

QImage PageArea::shownPart(const QImage& picture, QSize area)
{
    // This is the overlap with the area's top-left rectangle: a 600x400 picture in a 500x500 area
    // keeps 500x400. A picture that fits whole skips the copy.
    const QRect shown = picture.rect() & QRect(QPoint(0, 0), area);
    return PagePixels::toRgb32(shown.size() == picture.size() ? picture : picture.copy(shown));
}

void PageArea::showUnreadable()
{
    mUnreadable = true;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    clearBackdrop();
}

void PageArea::paintEvent(QPaintEvent* event)
{
    BackdropCanvas::paintEvent(event);
    if (!mUnreadable)
        return;
    QPainter painter(this);
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.drawText(rect(), Qt::AlignCenter, unreadableText());
}
