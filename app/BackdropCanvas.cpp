/*
 * Keeps a backdrop picture at its designed size and a copy shrunk to the canvas's shown size, and
 * paints only the copy. place records the design size and sets the scaled geometry. shownSize,
 * toDesign and toShown convert by the ratio of shown size to designed size, and pass values
 * through when the two agree. setShown is where both pixmaps change and a repaint is asked for.
 */
#include "BackdropCanvas.h"

#include "InterfaceScale.h"
#include "MediaItems.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

BackdropCanvas::BackdropCanvas(QWidget* parent) : QWidget(parent) {}

BackdropCanvas::BackdropCanvas(PictureItem& picture, const QRect& design, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(picture.name()));
    // Placed before shrinking, since shownSize reads the canvas's new size.
    place(design);
    // Installed pictures are shrunk once for the run, not once per window.
    if (const QPixmap* pixmap = picture.get())
        setShown(*pixmap, *picture.shown(shownSize(pixmap->size())));
}

void BackdropCanvas::place(const QRect& design)
{
    mDesignSize = design.size();
    setGeometry(InterfaceScale::rect(design));
}

QSize BackdropCanvas::shownSize(QSize design) const
{
    const QSize whole = designSize();
    if (whole == size() || whole.isEmpty())
        return design;
    // A canvas designed at 300x200 and shown at 150x100 shows a 64x64 picture at
    // lround(64*150/300) = 32 each way.
    return QSize(int(std::lround(double(design.width()) * width() / whole.width())),
                 int(std::lround(double(design.height()) * height() / whole.height())));
}

void BackdropCanvas::setBackdrop(QPixmap picture)
{
    const QSize shown = shownSize(picture.size());
    QPixmap smaller = shown == picture.size()
                          ? picture
                          : QPixmap::fromImage(InterfaceScale::smaller(picture.toImage(), shown));
    setShown(std::move(picture), std::move(smaller));
}

void BackdropCanvas::setShown(QPixmap picture, QPixmap shown)
{
    mBackdrop = std::move(picture);
    mShown = std::move(shown);
    update();
}

void BackdropCanvas::clearBackdrop()
{
    setShown(QPixmap(), QPixmap());
}

QPoint BackdropCanvas::toDesign(QPointF position) const
{
    const QSize whole = designSize();
    // With no scaling, or no shown size to divide by, the screen pixel pointed at is its own
    // design pixel.
    if (whole == size() || size().isEmpty())
        return QPoint(int(std::floor(position.x())), int(std::floor(position.y())));
    // The design pixel under the middle of the screen pixel pointed at.
    const double x = std::floor(position.x()) + 0.5;
    const double y = std::floor(position.y()) + 0.5;
    // At half scale (300 designed, 150 shown), screen x 10 becomes floor(10.5*300/150) = 21.
    return QPoint(int(std::floor(x * whole.width() / width())),
                  int(std::floor(y * whole.height() / height())));
}

QRect BackdropCanvas::toShown(const QRect& design) const
{
    const QSize whole = designSize();
    if (whole == size() || whole.isEmpty() || design.isEmpty())
        return design;
    const auto across = [&](int v) { return int(std::lround(double(v) * width() / whole.width())); };
    const auto down = [&](int v) { return int(std::lround(double(v) * height() / whole.height())); };
    const int left = across(design.x());
    const int top = down(design.y());
    // Both edges are rounded, rather than the width, so rectangles that meet in design pixels also
    // meet on screen, with no gap or overlap.
    return QRect(left, top, across(design.x() + design.width()) - left,
                 down(design.y() + design.height()) - top);
}

void BackdropCanvas::paintEvent(QPaintEvent* event)
{
    if (mShown.isNull())
        return;
    QPainter painter(this);
    // Only the damaged area is copied, pixel for pixel, so painting never rescales.
    painter.drawPixmap(event->rect(), mShown, event->rect());
}
