/*
 * Serves an icon from sized PNG files sorted by width. pick chooses a file for a requested size,
 * actualSize gives the drawn size, and pixmap reads the file once, caches it and scales it down.
 */
#include "IconFiles.h"

#include <QPainter>

#include <algorithm>

IconFiles::IconFiles(QList<File> files) : mFiles(std::move(files))
{
    std::sort(mFiles.begin(), mFiles.end(),
              [](const File& a, const File& b) { return a.size.width() < b.size.width(); });
}

int IconFiles::pick(const QSize& size) const
{
    if (mFiles.isEmpty() || size.isEmpty())
        return -1;
    // With files 16, 32 and 48 wide, a request of 24 picks 32, and a request of 64 falls through
    // to 48.
    for (int i = 0; i < int(mFiles.size()); ++i)
        if (mFiles[i].size.width() >= size.width() && mFiles[i].size.height() >= size.height())
            return i;
    return int(mFiles.size()) - 1;
}

QSize IconFiles::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int i = pick(size);
    if (i < 0)
        return {};
    const QSize drawn = mFiles[i].size;
    // A smaller drawing is never scaled up; a bigger one shrinks to fit, so 32 asked for 24 gives
    // 24x24.
    return drawn.width() <= size.width() && drawn.height() <= size.height()
               ? drawn
               : drawn.scaled(size, Qt::KeepAspectRatio);
}

QPixmap IconFiles::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const int i = pick(size);
    if (i < 0)
        return {};
    QPixmap& read = mRead[i];
    // A file that fails to read stays null and is tried again at the next call.
    if (read.isNull())
        read = QPixmap(mFiles[i].path, "PNG");
    const QSize wanted = actualSize(size, mode, state);
    if (read.isNull() || read.size() == wanted)
        return read;
    return read.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void IconFiles::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QList<QSize> IconFiles::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const File& file : mFiles)
        sizes.append(file.size);
    return sizes;
}
