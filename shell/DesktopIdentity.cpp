#include "DesktopIdentity.h"

#include "ProductConfig.h"
#include "ProductTexts.h"

#include <QDirIterator>
#include <QGuiApplication>

namespace DesktopIdentity {

QString applicationId()
{
    return QStringLiteral(DOODLE_APP_ID);
}

void nameProgram()
{
    QCoreApplication::setApplicationName(productName());
    QCoreApplication::setApplicationVersion(version());
    // The display name stays Qt's default, the application name: set
    // explicitly, X11 and Wayland append it to every title, and the lesson
    // page would read "Doodlewise - Lesson 28 — Doodlewise".
    QGuiApplication::setDesktopFileName(applicationId());
}

QIcon icon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

}  // namespace DesktopIdentity
