#include "SaveFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The folder of the last save in this run; empty before the first.
QString& lastFolder()
{
    static QString folder;
    return folder;
}

bool isWritableFolder(const QString& path)
{
    // QFileInfo follows links, so a dangling one is no folder.
    const QFileInfo info(path);
    return !path.isEmpty() && info.isDir() && info.isWritable();
}

}  // namespace

QString SaveFolder::usable(const QString& pictures, const QString& home)
{
    return isWritableFolder(pictures) ? pictures : home;
}

QString SaveFolder::current()
{
    // A folder used earlier that has gone since counts as never used.
    if (isWritableFolder(lastFolder()))
        return lastFolder();
    return usable(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QDir::homePath());
}

void SaveFolder::remember(const QString& path)
{
    lastFolder() = QFileInfo(path).absolutePath();
}

QString SaveFolder::freeName(const QString& folder, const QString& stem, const QString& extension)
{
    const QDir dir(folder);
    const auto taken = [&](const QString& name) {
        const QFileInfo info(dir.filePath(name));
        return info.exists() || info.isSymLink();
    };
    QString name = stem + extension;
    for (int n = 2; taken(name); ++n)
        name = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(extension);
    return name;
}

QString SaveFolder::suggestion(const QString& stem, const QString& extension)
{
    const QString folder = current();
    return QDir(folder).filePath(freeName(folder, stem, extension));
}
