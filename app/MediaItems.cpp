/*
 * Loads pictures and sounds from the installation's resource folder on first use. A PictureItem is
 * decoded with PaletteBitmap, or else with Qt's BMP reader, and keeps smoothed copies per
 * requested size. A SoundItem checks its WAV file once and keeps the path only if it passes.
 */
#include "MediaItems.h"

#include "Installation.h"
#include "InstalledFile.h"
#include "InterfaceScale.h"
#include "PaletteBitmap.h"
#include "WavCheck.h"

#include <QDir>

const QPixmap* PictureItem::get()
{
    // Only a loaded picture is kept, so a missing folder or file is tried again on the next call.
    if (!mPic) {
        const QString folder = Installation::resourceFolder();
        if (!folder.isEmpty()) {
            const QString path = QDir(folder).filePath(QString::fromLatin1(mFileName));
            QPixmap pic;
            if (const std::optional<QByteArray> bytes = InstalledFile::read(path, kMaxBytes)) {
                // The installation's own kind of BMP without Qt's plugins;
                // any other file as Qt reads it.
                const QImage palette = PaletteBitmap::read(*bytes);
                if (!palette.isNull())
                    pic = QPixmap::fromImage(palette);
                else
                    pic.loadFromData(*bytes, "BMP");
            }
            if (!pic.isNull())
                mPic = std::make_unique<QPixmap>(std::move(pic));
        }
    }
    return mPic.get();
}

const QPixmap* PictureItem::shown(QSize size)
{
    const QPixmap* picture = get();
    if (!picture || picture->size() == size || size.isEmpty())
        return picture;
    // try_emplace adds an entry only for a new size, so each size is scaled once; std::map never
    // moves its nodes, so returned pointers stay valid as sizes are added.
    auto [it, made] = mShown.try_emplace({size.width(), size.height()});
    if (made)
        it->second = QPixmap::fromImage(InterfaceScale::smaller(picture->toImage(), size));
    return &it->second;
}

QString SoundItem::get()
{
    if (!mLoaded) {
        // Set before looking, so a missing or refused sound is never sought again.
        mLoaded = true;
        const QString folder = Installation::resourceFolder();
        const QString path =
            folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(mFileName));
        // A damaged sound stays silent rather than reaching the audio back end.
        const std::optional<QByteArray> bytes =
            path.isEmpty() ? std::nullopt : InstalledFile::read(path, WavCheck::kMaxBytes);
        if (bytes && WavCheck::isPlayable(*bytes))
            mPermaSound = path;
    }
    return mPermaSound;
}
