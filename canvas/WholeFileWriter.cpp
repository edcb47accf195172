#include "WholeFileWriter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype kRandomLength = 6;
// So many names taken one after the other means something else is wrong.
constexpr int kAttempts = 100;

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

bool failWith(QString* error, int savedErrno)
{
    return fail(error, QString::fromLocal8Bit(std::strerror(savedErrno)));
}

QString whatItIs(mode_t mode)
{
    if (S_ISDIR(mode))
        return WholeFileWriter::tr("it is a folder, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return WholeFileWriter::tr("it is a device, not a file");
    if (S_ISFIFO(mode))
        return WholeFileWriter::tr("it is a pipe, not a file");
    if (S_ISSOCK(mode))
        return WholeFileWriter::tr("it is a socket, not a file");
    return WholeFileWriter::tr("it is not a file");
}

QString whatItLeadsTo(mode_t mode)
{
    if (S_ISDIR(mode))
        return WholeFileWriter::tr("it is a link to a folder, not to a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return WholeFileWriter::tr("it is a link to a device, not to a file");
    if (S_ISFIFO(mode))
        return WholeFileWriter::tr("it is a link to a pipe, not to a file");
    if (S_ISSOCK(mode))
        return WholeFileWriter::tr("it is a link to a socket, not to a file");
    return WholeFileWriter::tr("it is a link to something that is not a file");
}

// The file a save replaces, as the system spells its name.
struct Target {
    QByteArray path;
    QByteArray folder;
    QByteArray name;
    std::optional<mode_t> existingMode;

    // The beginnings of the temporary files of saves to this target.
    QByteArray longPrefix() const { return '.' + name + ".doodlewise-"; }
    QByteArray shortPrefix() const
    {
        return ".doodlewise-" + QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(8)
               + '-';
    }
};

bool resolve(const QByteArray& path, Target& target, QString* error)
{
    struct stat info {};
    target.path = path;
    if (::lstat(path.constData(), &info) != 0) {
        // Nothing there is a new file; a missing folder is told when writing.
        if (errno != ENOENT)
            return failWith(error, errno);
    } else if (S_ISLNK(info.st_mode)) {
        if (::stat(path.constData(), &info) != 0) {
            if (errno == ENOENT)
                return fail(error, WholeFileWriter::tr("it is a link to something that is not there"));
            return failWith(error, errno);
        }
        if (!S_ISREG(info.st_mode))
            return fail(error, whatItLeadsTo(info.st_mode));
        char* real = ::realpath(path.constData(), nullptr);
        if (!real)
            return failWith(error, errno);
        target.path = real;
        std::free(real);
        target.existingMode = info.st_mode;
    } else if (!S_ISREG(info.st_mode)) {
        return fail(error, whatItIs(info.st_mode));
    } else {
        target.existingMode = info.st_mode;
    }
    const qsizetype slash = target.path.lastIndexOf('/');
    target.folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.path.left(slash);
    target.name = target.path.mid(slash + 1);
    return true;
}

bool isTemporaryName(const char* entry, const QByteArray& prefix)
{
    const size_t length = std::strlen(entry);
    if (length != size_t(prefix.size() + kRandomLength)
        || std::strncmp(entry, prefix.constData(), size_t(prefix.size())) != 0)
        return false;
    for (const char* c = entry + prefix.size(); *c; ++c)
        if (!std::strchr(kLetters, *c))
            return false;
    return true;
}

// Temporary files of earlier saves to the same target that were killed on
// the way. One that another save holds locked is in use.
void removeStale(const Target& target)
{
    DIR* folder = ::opendir(target.folder.constData());
    if (!folder)
        return;
    const QByteArray longPrefix = target.longPrefix();
    const QByteArray shortPrefix = target.shortPrefix();
    while (const dirent* entry = ::readdir(folder)) {
        if (!isTemporaryName(entry->d_name, longPrefix) && !isTemporaryName(entry->d_name, shortPrefix))
            continue;
        const int fd = ::openat(::dirfd(folder), entry->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(folder);
}

// A temporary file being written, removed again unless it was put in place.
class Temporary {
public:
    Temporary() = default;
    ~Temporary()
    {
        if (mFd >= 0)
            ::close(mFd);
        if (!mPath.isEmpty())
            ::unlink(mPath.constData());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    // Creates it beside `target`, locked; false with errno set when it cannot.
    bool create(const Target& target)
    {
        const mode_t mode = target.existingMode ? *target.existingMode & 0777 : 0666;
        for (const QByteArray& prefix : {target.longPrefix(), target.shortPrefix()}) {
            for (int attempt = 0; attempt < kAttempts; ++attempt) {
                QByteArray path = target.folder + '/' + prefix;
                for (qsizetype i = 0; i < kRandomLength; ++i)
                    path += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
                const int fd =
                    ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
                if (fd < 0 && errno == ENAMETOOLONG)
                    break;  // the shorter name then
                if (fd < 0 && errno == EEXIST)
                    continue;
                if (fd < 0)
                    return false;
                // Another save may have taken it for a stale one in the
                // instant before the lock: then it is gone, and another
                // name is needed. A disk without locks is written all the same.
                struct stat info {};
                const bool lockedByOther = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
                if (lockedByOther || ::fstat(fd, &info) != 0 || info.st_nlink == 0) {
                    ::close(fd);
                    continue;
                }
                // The old file's permissions, whatever the umask says.
                if (target.existingMode)
                    (void)::fchmod(fd, *target.existingMode & 0777);
                mFd = fd;
                mPath = path;
                return true;
            }
        }
        if (errno != ENAMETOOLONG)
            errno = EEXIST;
        return false;
    }

    bool write(const QByteArray& bytes)
    {
        const char* at = bytes.constData();
        for (qsizetype left = bytes.size(); left > 0;) {
            const ssize_t written = ::write(mFd, at, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return false;
            at += written;
            left -= written;
        }
        // On the disk before it takes the old file's place. A file system
        // that cannot sync says so, and is written all the same.
        if (::fsync(mFd) != 0 && errno != EINVAL && errno != ENOTSUP)
            return false;
        const int fd = mFd;
        mFd = -1;
        return ::close(fd) == 0 || errno == EINTR;
    }

    bool replace(const QByteArray& target)
    {
        if (::rename(mPath.constData(), target.constData()) != 0)
            return false;
        mPath.clear();
        return true;
    }

private:
    int mFd = -1;
    QByteArray mPath;
};

}  // namespace

bool WholeFileWriter::write(const QString& path, const QByteArray& bytes, QString* error)
{
    Target target;
    if (!resolve(QFile::encodeName(path), target, error))
        return false;
    removeStale(target);
    Temporary temporary;
    if (!temporary.create(target) || !temporary.write(bytes) || !temporary.replace(target.path))
        return failWith(error, errno);
    return true;
}
