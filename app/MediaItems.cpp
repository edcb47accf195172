#include "MediaItems.h"

#include "Installation.h"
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
            QPixmap pic(QDir(folder).filePath(QString::fromLatin1(mFileName)), "BMP");
            if (!pic.isNull())
                mPic = std::make_unique<QPixmap>(std::move(pic));
        }
    }
    return mPic.get();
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
