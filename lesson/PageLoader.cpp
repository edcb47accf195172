#include "PageLoader.h"

#include "BmpHeader.h"
#include "LessonLayout.h"
#include "ResourcePack.h"

QString PageLoader::entryName(int page)
{
    return QString::number(page) + QStringLiteral(".bmp");
}

QSize PageLoader::largestPicture()
{
    const QSize page =
        LessonLayout::wide().cvGraphic.size().expandedTo(LessonLayout::tall().cvGraphic.size());
    return page * 2;
}

qint64 PageLoader::largestEntry()
{
    return BmpHeader::largestFile(largestPicture());
}

PageLoader::Result PageLoader::fetch(const QString& packPath, int page)
{
    const QString name = entryName(page);
    const ResourcePack pack(packPath);
    switch (pack.state()) {
    case ResourcePack::State::Missing:
        return {Outcome::PackMissing, {}};
    case ResourcePack::State::NotAPack:
        qWarning("Doodlewise: cannot open the resource pack %s: %s", qUtf8Printable(packPath),
                 qUtf8Printable(pack.failure()));
        return {Outcome::PackNotAPack, {}};
    case ResourcePack::State::Open:
        break;
    }
    const std::optional<QByteArray> bytes = pack.read(name, largestEntry());
    if (!bytes || !BmpHeader::read(*bytes, largestPicture()))
        return {Outcome::Unusable, {}};
    // The entry is a whole BMP file, handed over as stored.
    QImage picture = QImage::fromData(*bytes, "BMP");
    if (picture.isNull())
        return {Outcome::Unusable, {}};
    return {Outcome::Loaded, std::move(picture)};
}

QString PageLoader::missingMessage()
{
    return QStringLiteral("Resources not found.  Please reinstall from original download. [702]");
}

QString PageLoader::notAPackMessage()
{
    return QStringLiteral("Unable to open resources. [703]");
}
