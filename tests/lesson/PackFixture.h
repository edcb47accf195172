#pragma once

#include "PackWriter.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QSize>

// Page pictures that tell which page they are, and packs made of them.
namespace PackFixture {

inline QColor pageColour(int page)
{
    return QColor(0x40, 100 + page / 256 * 100, page % 256);
}

// An 8-bit palette BMP, as the pages of the real pack are.
inline QByteArray pagePicture(int page, QSize size = QSize(24, 12))
{
    QImage picture(size, QImage::Format_Indexed8);
    picture.setColorTable({pageColour(page).rgb()});
    picture.fill(0);
    return bmpBytes(picture);
}

// A pack holding pages `first` to `last`, each in its own colour.
inline bool writePages(const QString& packPath, int first, int last,
                       PackStorage storage = PackStorage::Stored)
{
    std::vector<PackEntry> entries;
    for (int page = first; page <= last; ++page)
        entries.push_back({QString::number(page) + QStringLiteral(".bmp"), pagePicture(page)});
    return writePack(packPath, entries, storage);
}

}  // namespace PackFixture
