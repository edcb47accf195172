/*
 * Works out the paths of installed files from the executable's path: the resource folder beside
 * it, and the ZLKResources pack found through the bundle's name, either for a language or in
 * English. The functions that take no executable path get it from the platform, and chosenPackPath
 * tries the learner's languages in order.
 */
#include "Installation.h"

#include "Languages.h"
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
    // For example, /Apps/Doodlewise.app/Contents/MacOS/run gives /Apps as the holder, so the pack
    // is /Apps/Doodlewise.app/Contents/Resources/ZLKResources.
    return QDir(holder).filePath(QStringLiteral("Doodlewise.app/Contents/Resources/ZLKResources"));
}

QString packPathFor(const QString& executablePath, const QString& language)
{
    const QFileInfo english(packPathFor(executablePath));
    // The English pack path is split into folder and name; the name is kept and only the folder
    // changes with the language.
    return QDir(Languages::localisedFolder(english.path(), language)).filePath(english.fileName());
}

QString chosenPackPathFor(const QString& executablePath, const QStringList& languages)
{
    // A language whose package is not installed is no fault: English serves.
    for (const QString& language : languages) {
        const QString path = packPathFor(executablePath, language);
        if (QFileInfo::exists(path))
            return path;
    }
    return packPathFor(executablePath);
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

QString chosenPackPath()
{
    return chosenPackPathFor(platform().executablePath(), Languages::preferred());
}

}  // namespace Installation
