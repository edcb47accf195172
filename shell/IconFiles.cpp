#include "IconFiles.h"

#include <QPainter>

QPixmap IconFiles::pixmap(const QSize& size, QIcon::Mode, QIcon::State)
{
    if (mFiles.isEmpty() || size.isEmpty())
        return {};
    // The smallest drawing at least as big as asked for, else the biggest.
    const int side = qMax(size.width(), size.height());
    auto file = mFiles.lowerBound(side);
    if (file == mFiles.end())
        --file;
    QPixmap& read = mRead[file.key()];
    if (read.isNull())
        read = QPixmap(file.value(), "PNG");
    if (read.isNull() || read.size() == size)
        return read;
    return read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void IconFiles::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QList<QSize> IconFiles::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (int side : mFiles.keys())
        sizes.append(QSize(side, side));
    return sizes;
}
