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
    QGuiApplication::setApplicationDisplayName(productName());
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
