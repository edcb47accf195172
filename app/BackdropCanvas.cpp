#include "BackdropCanvas.h"

#include "MediaItems.h"

#include <QPaintEvent>
#include <QPainter>

BackdropCanvas::BackdropCanvas(QWidget* parent) : QWidget(parent) {}

BackdropCanvas::BackdropCanvas(PictureItem& picture, const QRect& geometry, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(picture.name()));
    setGeometry(geometry);
    if (const QPixmap* pixmap = picture.get())
        mBackdrop = *pixmap;
}

void BackdropCanvas::setBackdrop(QPixmap picture)
{
    mBackdrop = std::move(picture);
    update();
}

void BackdropCanvas::clearBackdrop()
{
    mBackdrop = QPixmap();
    update();
}

void BackdropCanvas::paintEvent(QPaintEvent* event)
{
    if (mBackdrop.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(event->rect(), mBackdrop, event->rect());
}
