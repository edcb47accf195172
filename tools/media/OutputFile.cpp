/*
 * Writes a whole byte array to a path through QSaveFile.
 */
#include "OutputFile.h"

#include <QSaveFile>

bool OutputFile::write(const QByteArray& bytes, const QString& path, QString* error)
{
    QSaveFile out(path);
    // Any failed step leaves the save uncommitted, so the target file stays as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()
        || !out.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
        return false;
    }
    return true;
}
