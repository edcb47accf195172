/*
 * Reads an installed file through POSIX calls. stat checks that the path is a regular file before
 * it is opened, fstat checks the opened descriptor again, and the bytes go into a growing buffer
 * capped at maxBytes + 1. Each failure goes through refuse, which logs the path and the reason and
 * yields nullopt; a missing file is logged at the info level instead. Descriptor closes the file
 * on every return path.
 */
#include "InstalledFile.h"

#include <QFile>
#include <QLoggingCategory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcMedia, "doodlewise.media", QtWarningMsg)

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

std::nullopt_t refuse(const QString& path, const QString& reason)
{
    qCWarning(lcMedia, "Refused to read %s: %s", qUtf8Printable(path), qUtf8Printable(reason));
    return std::nullopt;
}

std::nullopt_t refuse(const QString& path, int error)
{
    // ENOENT alone counts as not installed; any other error is a refusal, given with its system
    // message.
    if (error == ENOENT) {
        qCInfo(lcMedia, "Not installed: %s", qUtf8Printable(path));
        return std::nullopt;
    }
    return refuse(path, QString::fromLocal8Bit(std::strerror(error)));
}

// What stat() says of a file that is no regular file, or nothing when it is one.
std::optional<QString> notRegular(const struct stat& info)
{
    if (S_ISREG(info.st_mode))
        return std::nullopt;
    return kindOf(info.st_mode);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : mFd(fd) {}
    ~Descriptor()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return mFd; }

private:
    int mFd;
};

QString tooBig(qint64 size, qint64 maxBytes)
{
    return QStringLiteral("%1 bytes or more, where at most %2 are expected").arg(size).arg(maxBytes);
}

}  // namespace

std::optional<QByteArray> InstalledFile::read(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening, as opening some devices does something.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return refuse(path, errno);
    if (const auto kind = notRegular(info))
        return refuse(path, *kind);

    // It may have been swapped since: what counts is what was opened.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return refuse(path, errno);
    if (::fstat(fd.get(), &info) != 0)
        return refuse(path, errno);
    if (const auto kind = notRegular(info))
        return refuse(path, *kind);
    if (info.st_size > maxBytes)
        return refuse(path, tooBig(info.st_size, maxBytes));

    // One byte more than the cap tells a file that grew past it.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes)
                return refuse(path, tooBig(got, maxBytes));
            // The buffer doubles up to the cap plus one. A file stated at 10 bytes starts with 11;
            // if those fill, a cap of 100 grows the buffer to 22, then further but never past 101,
            // and a full 101 is refused.
            bytes.resize(qsizetype(qMin(maxBytes + 1, 2 * got)));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + got, size_t(bytes.size() - got));
        // A read cut short by a signal is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refuse(path, errno);
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(qsizetype(got));
    return bytes;
}
