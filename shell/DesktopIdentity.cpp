#include "DesktopIdentity.h"

#include "IconFiles.h"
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
    // The build lays the sizes out as the icon theme does: <n>x<n>/apps/<id>.png.
    QList<IconFiles::File> files;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        const QString file = sizes.next();
        const int side = file.section(QLatin1Char('/'), -3, -3).section(QLatin1Char('x'), 0, 0).toInt();
        if (side > 0)
            files.append({QSize(side, side), file});
    }
    return QIcon(new IconFiles(files));
}

}  // namespace DesktopIdentity
