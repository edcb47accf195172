#pragma once

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

// Ways a disk lets a save down, made real on this machine for one test.
namespace FileSystemFaults {

// While it lives, permission bits bind this thread even when it runs as
// root: the capabilities that let root past them are set aside, and given
// back at the end. Capabilities are per thread, and the save runs here.
class PermissionBitsBind {
public:
    PermissionBitsBind()
    {
        if (syscall(SYS_capget, &mHeader, mSaved) != 0)
            return;
        __user_cap_data_struct lowered[2];
        std::memcpy(lowered, mSaved, sizeof lowered);
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        mLowered = syscall(SYS_capset, &mHeader, lowered) == 0;
    }
    ~PermissionBitsBind()
    {
        if (mLowered)
            syscall(SYS_capset, &mHeader, mSaved);
    }
    PermissionBitsBind(const PermissionBitsBind&) = delete;
    PermissionBitsBind& operator=(const PermissionBitsBind&) = delete;

private:
    __user_cap_header_struct mHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct mSaved[2]{};
    bool mLowered = false;
};

// Mounts that this thread alone sees and that go with the process, so a
// test that stops half-way leaves nothing mounted behind. False where the
// system does not let the test mount (not root, or a locked-down container).
inline bool privateMounts()
{
    static const bool possible =
        unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return possible;
}

// A file system of `kilobytes` at `folder`.
inline bool mountTiny(const QString& folder, int kilobytes)
{
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    return privateMounts()
           && mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

// `folder` as it is, but read-only, as a locked memory stick would be.
inline bool mountReadOnly(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    return privateMounts() && mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0
           && mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

inline void unmount(const QString& folder)
{
    umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

// Writes into `path` until the file system has no room left.
inline bool fill(const QString& path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    return true;
}

}  // namespace FileSystemFaults
