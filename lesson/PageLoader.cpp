/*
 * Turns a page number into a decoded picture from the resource pack, and sorts each failure into a
 * missing pack, a file that is not a pack, or an unusable page. Both size bounds come from the
 * larger of the two layouts' page areas, doubled. An entry is refused on its directory size before
 * it is read, and again on its bytes before it is decoded.
 */
#include "PageLoader.h"

#include "BmpHeader.h"
#include "LessonLayout.h"
#include "ResourcePack.h"

#include <QCoreApplication>

QString PageLoader::entryName(int page)
{
    return QString::number(page) + QStringLiteral(".bmp");
}

QSize PageLoader::largestPicture()
{
    const QSize page =
        LessonLayout::wide().cvGraphic.size().expandedTo(LessonLayout::tall().cvGraphic.size());
    // Width and height each take the larger of the two layouts before doubling, so the bound
    // covers twice either page area.
    return page * 2;
}

qint64 PageLoader::largestEntry()
{
    return BmpHeader::largestFile(largestPicture());
}

PageLoader::Result PageLoader::fetch(const QString& packPath, int page)
{
    const ResourcePack pack(packPath);
    // Only a pack that exists but will not open is logged; a missing pack reaches the caller's
    // message without a log line.
    if (pack.state() == ResourcePack::State::NotAPack)
        qWarning("Doodlewise: cannot open the resource pack %s: %s", qUtf8Printable(packPath),
                 qUtf8Printable(pack.failure()));
    return fetch(pack, page);
}

PageLoader::Result PageLoader::fetch(const ResourcePack& pack, int page)
{
    switch (pack.state()) {
    case ResourcePack::State::Missing:
        return {Outcome::PackMissing, {}};
    case ResourcePack::State::NotAPack:
        return {Outcome::PackNotAPack, {}};
    case ResourcePack::State::Open:
        break;
    }
    const std::optional<QByteArray> bytes = pack.read(entryName(page), largestEntry());
    std::optional<QImage> picture = bytes ? decode(*bytes) : std::nullopt;
    if (!picture)
        return {Outcome::Unusable, {}};
    return {Outcome::Loaded, std::move(*picture)};
}

std::optional<QImage> PageLoader::decode(const QByteArray& entry)
{
    if (entry.size() > largestEntry() || !BmpHeader::read(entry, largestPicture()))
        return std::nullopt;
    // The entry is a whole BMP file, handed over as stored.
    QImage picture = QImage::fromData(entry, "BMP");
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

QString PageLoader::missingMessage()
{
    return QCoreApplication::translate(
        "PageLoader", "Resources not found.  Please reinstall from original download. [702]");
}

QString PageLoader::notAPackMessage()
{
    return QCoreApplication::translate("PageLoader", "Unable to open resources. [703]");
}
