#include "DrawingFile.h"

#include "BlockReduction.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

bool DrawingFile::write(const QImage& buffer, const QString& path, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "jpg");
    if (!writer.write(BlockReduction::pickCentre(buffer))) {
        if (error)
            *error = writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString DrawingFile::failureText(const QString& path)
{
    return QStringLiteral("Your drawing could not be saved as \"%1\".\n\n"
                          "The folder may be read-only or the disk may be full. "
                          "Please choose another place and save again.")
        .arg(QFileInfo(path).fileName());
}
