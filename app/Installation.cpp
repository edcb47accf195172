#include "Installation.h"

#include "Platform.h"

#include <QDir>
#include <QFileInfo>

namespace Installation {

QString resourceFolderFor(const QString& executablePath)
{
    QDir dir = QFileInfo(executablePath).absoluteDir();
    return QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../Resources")));
}

QString packPathFor(const QString& executablePath)
{
    // <here>/Doodlewise.app/Contents/MacOS/<exe>: three levels up holds the bundle.
    QDir dir = QFileInfo(executablePath).absoluteDir();
    const QString holder = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../../..")));
    return QDir(holder).filePath(QStringLiteral("Doodlewise.app/Contents/Resources/ZLKResources"));
}

QString resourceFolder()
{
    const QString folder = resourceFolderFor(platform().executablePath());
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString packPath()
{
    return packPathFor(platform().executablePath());
}

}  // namespace Installation
