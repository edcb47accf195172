#include "DrawingFile.h"

#include "BlockReduction.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

// Qt 6.4 reports a short write without the system's words for it ("Unknown
// error"); errno still holds them right after the failing call.
QString reasonFor(const QFileDevice& file, int savedErrno)
{
    if (savedErrno != 0)
        return QString::fromLocal8Bit(std::strerror(savedErrno));
    return file.errorString();
}

bool fail(QSaveFile& file, QString* error, const QString& why)
{
    if (error)
        *error = why;
    file.cancelWriting();
    return false;
}

}  // namespace

QByteArray DrawingFile::encode(const QImage& buffer)
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, "jpg");
    if (!writer.write(BlockReduction::pickCentre(buffer)))
        return {};
    return bytes;
}

bool DrawingFile::write(const QImage& buffer, const QString& path, QString* error)
{
    // Encoded in memory first, so that every failure left is the disk's.
    const QByteArray bytes = encode(buffer);
    QSaveFile file(path);
    if (bytes.isEmpty())
        return fail(file, error, QStringLiteral("the picture could not be encoded"));
    // Unbuffered: the encoded bytes go to the file in one write. Qt's words
    // for a refused open name the whole path ("Existing file
    // /media/stick/Lesson 9.jpg is not writable") where the system's say why
    // ("Read-only file system").
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int savedErrno = errno;
        return fail(file, error, reasonFor(file, savedErrno));
    }
    errno = 0;
    // A small file still sits in the write buffer after write(), and commit()
    // does not report a flush that fails: it would put an empty file in place
    // of the old one and call that success. So flush first, and check.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int savedErrno = errno;
        return fail(file, error, reasonFor(file, savedErrno));
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString DrawingFile::failureText(const QString& path, const QString& reason)
{
    QString text =
        QStringLiteral("Your drawing could not be saved as \"%1\".").arg(QFileInfo(path).fileName());
    if (!reason.isEmpty())
        text += QStringLiteral("\n\nThe computer says: %1.").arg(reason);
    return text + QStringLiteral("\n\nPlease choose another place and save again.");
}
