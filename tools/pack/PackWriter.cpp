#include "PackWriter.h"

#include "DeflatedSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <thread>
#include <zip.h>

namespace {

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// The mode a plain new file gets: readable by everyone unless the umask says
// otherwise. A temporary file starts private, and a pack left that way works
// only for whoever built it.
mode_t normalFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// On the pages, level 6 packs 4 % larger than level 9 in a sixth of the
// time, and the pack step is the one step of the media build that waits.
constexpr int kDeflateLevel = 6;

// Each entry compressed on its own, the entries shared out among the cores.
std::vector<DeflatedEntry> deflateAll(const std::vector<PackEntry>& entries)
{
    std::vector<DeflatedEntry> deflated(entries.size());
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::thread> threads;
    for (size_t w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            for (size_t i = w; i < entries.size(); i += workers)
                deflated[i] = DeflatedEntry::compress(entries[i].bytes, kDeflateLevel);
        });
    for (std::thread& thread : threads)
        thread.join();
    return deflated;
}

}  // namespace

bool writePack(const QString& zipPath, const std::vector<PackEntry>& entries, PackStorage storage,
               QString* error)
{
    // libzip writes the archive itself on close; give it a temporary name in
    // the target folder so the rename at the end is atomic.
    QTemporaryFile temp(QFileInfo(zipPath).absoluteDir().filePath(QStringLiteral(".pack-XXXXXX")));
    if (!temp.open())
        return fail(error, QStringLiteral("cannot create a file beside %1").arg(zipPath));
    const QByteArray tempPath = QFile::encodeName(temp.fileName());
    temp.close();

    int code = 0;
    zip_t* zip = zip_open(tempPath.constData(), ZIP_TRUNCATE | ZIP_CREATE, &code);
    if (!zip)
        return fail(error, QStringLiteral("cannot create %1 (libzip error %2)").arg(zipPath).arg(code));

    // Every buffer stays alive until zip_close(), which is when libzip reads it.
    const std::vector<DeflatedEntry> deflated =
        storage == PackStorage::Deflated ? deflateAll(entries) : std::vector<DeflatedEntry>();
    for (size_t i = 0; i < entries.size(); ++i) {
        const PackEntry& entry = entries[i];
        // Even an empty entry deflates to a byte or two: nothing means failure.
        if (storage == PackStorage::Deflated && deflated[i].stream.isEmpty()) {
            zip_discard(zip);
            return fail(error, QStringLiteral("cannot compress %1").arg(entry.name));
        }
        zip_source_t* source =
            storage == PackStorage::Deflated
                ? deflatedSource(deflated[i])
                : zip_source_buffer(zip, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        const QByteArray name = entry.name.toUtf8();
        const zip_int64_t index = source ? zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            const QString why = QString::fromUtf8(zip_strerror(zip));
            zip_discard(zip);
            return fail(error, QStringLiteral("cannot add %1: %2").arg(entry.name, why));
        }
        if (storage == PackStorage::Stored)
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
        // No time stamps: the same pages make the same pack, byte for byte.
        zip_file_set_mtime(zip, zip_uint64_t(index), 0, 0);
    }

    if (zip_close(zip) != 0) {
        const QString why = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        return fail(error, QStringLiteral("cannot write %1: %2").arg(zipPath, why));
    }
    if (chmod(tempPath.constData(), normalFileMode()) != 0)
        return fail(error, QStringLiteral("cannot make %1 readable").arg(zipPath));
    // rename() replaces an existing pack in one step: there is never a moment
    // without one.
    if (std::rename(tempPath.constData(), QFile::encodeName(zipPath).constData()) != 0)
        return fail(error, QStringLiteral("cannot move the pack into place at %1").arg(zipPath));
    temp.setAutoRemove(false);
    return true;
}
