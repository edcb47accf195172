/*
 * Shows a picture item's pixmap, copied once at construction, unscaled from the top-left corner;
 * without a picture, nothing is painted.
 */
#include "PictureCanvas.h"

#include "MediaItems.h"

#include <QPainter>

PictureCanvas::PictureCanvas(PictureItem& backdrop, const QRect& geometry, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(backdrop.name()));
    setGeometry(geometry);
    if (const QPixmap* picture = backdrop.get())
        mBackdrop = *picture;
}

void PictureCanvas::paintEvent(QPaintEvent*)
{
    if (mBackdrop.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackdrop);
}
