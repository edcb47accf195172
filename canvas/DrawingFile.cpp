/*
 * Encodes the drawing as JPEG bytes in memory at control size, then hands them to WholeFileWriter.
 * A failed save therefore reports either the encoding failure or the writer's own error.
 * failureText builds the message the learner sees when a save fails.
 */
#include "DrawingFile.h"

#include "BlockReduction.h"
#include "WholeFileWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>

QByteArray DrawingFile::encode(const QImage& buffer)
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, "jpg");
    // Empty bytes are the failure signal that write() checks.
    if (!writer.write(BlockReduction::pickCentre(buffer)))
        return {};
    return bytes;
}

bool DrawingFile::write(const QImage& buffer, const QString& path, QString* error)
{
    // Encoded in memory first, so that every failure left is the disk's.
    const QByteArray bytes = encode(buffer);
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("the picture could not be encoded");
        return false;
    }
    return WholeFileWriter::write(path, bytes, error);
}

QString DrawingFile::failureText(const QString& path, const QString& reason)
{
    // Only the file name appears, without its folder.
    QString text = QCoreApplication::translate("DrawingFile", "Your drawing could not be saved as \"%1\".")
                       .arg(QFileInfo(path).fileName());
    // With no reason given, the system's line is left out and the text goes straight on to the
    // request to save elsewhere.
    if (!reason.isEmpty())
        text += QStringLiteral("\n\nThe computer says: %1.").arg(reason);
    return text + QStringLiteral("\n\nPlease choose another place and save again.");
}
