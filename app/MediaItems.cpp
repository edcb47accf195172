#include "MediaItems.h"

#include "Installation.h"
#include "InterfaceScale.h"
#include "PaletteBitmap.h"
#include "WavCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A damaged sound stays silent rather than reaching the audio back end.
bool isPlayableFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && WavCheck::isPlayable(file.read(WavCheck::kMaxBytes + 1));
}

}  // namespace

const QPixmap* PictureItem::get()
{
    if (!mInitialised) {
        mInitialised = true;
        mPic.reset();
    }
    if (!mPic) {
        const QString folder = Installation::resourceFolder();
        if (!folder.isEmpty()) {
            const QString path = QDir(folder).filePath(QString::fromLatin1(mFileName));
            QPixmap pic;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                // The installation's own kind of BMP without Qt's plugins;
                // any other file as Qt reads it.
                const QByteArray bytes = file.readAll();
                const QImage palette = PaletteBitmap::read(bytes);
                if (!palette.isNull())
                    pic = QPixmap::fromImage(palette);
                else
                    pic.loadFromData(bytes, "BMP");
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
    auto [it, made] = mShown.try_emplace({size.width(), size.height()});
    if (made)
        it->second = QPixmap::fromImage(InterfaceScale::smaller(picture->toImage(), size));
    return &it->second;
}

QString SoundItem::get()
{
    if (!mLoaded) {
        mLoaded = true;
        const QString folder = Installation::resourceFolder();
        const QString path =
            folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(mFileName));
        if (!path.isEmpty() && isPlayableFile(path))
            mPermaSound = path;
    }
    return mPermaSound;
}
