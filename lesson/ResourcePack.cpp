#include "ResourcePack.h"

#include "DeflateStream.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <libdeflate.h>
#include <zip.h>

namespace {

// libzip takes an empty file for an empty archive; a real pack never is.
const char* const kEmpty = "Not a zip archive (an empty file)";

// The most entries a pack's directory may list. A page pack holds one entry
// per page, 283 today, and each language's pack will hold the same; this
// leaves room for seven times as many lessons. libzip parses the whole
// directory at every page change, and a pack listing a hundred thousand
// entries made each change take over half a second: such a pack is damaged.
constexpr quint64 kMostEntries = 2048;

// The end record a pack without a comment closes with: 22 bytes.
constexpr qint64 kEndRecord = 22;

// How many entries the end record at the end of `tail` lists; nothing when
// the bytes are no such record (a comment after it, or no zip at all), and
// libzip is left to find the directory.
std::optional<quint64> listedEntries(const QByteArray& tail)
{
    if (tail.size() != kEndRecord || !tail.startsWith("PK\x05\x06")
        || qFromLittleEndian<quint16>(tail.constData() + 20) != 0)
        return std::nullopt;
    // A count of 0xffff says the real one is in a zip64 record, and is too
    // many either way.
    return qFromLittleEndian<quint16>(tail.constData() + 10);
}

QString tooManyEntries(quint64 listed)
{
    return QStringLiteral("Not a page pack (its directory lists %1 entries, at most %2 expected)")
        .arg(listed)
        .arg(kMostEntries);
}

}  // namespace

ResourcePack::ResourcePack(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    mState = State::NotAPack;
    if (info.isFile() && info.size() == 0) {
        mFailure = QString::fromLatin1(kEmpty);
        return;
    }
    // The count is looked at before libzip reads the directory it counts.
    if (info.isFile() && info.size() >= kEndRecord) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.seek(info.size() - kEndRecord))
            if (tooMany(file.read(kEndRecord)))
                return;
    }
    zip_error_t error;
    zip_error_init(&error);
    open(zip_source_file_create(QFile::encodeName(path).constData(), 0, -1, &error), error);
    zip_error_fini(&error);
}

ResourcePack ResourcePack::inMemory(QByteArray bytes)
{
    return ResourcePack(std::move(bytes), FromBytes{});
}

ResourcePack::ResourcePack(QByteArray bytes, FromBytes) : mBytes(std::move(bytes))
{
    mState = State::NotAPack;
    if (mBytes.isEmpty()) {
        mFailure = QString::fromLatin1(kEmpty);
        return;
    }
    if (tooMany(mBytes.right(kEndRecord)))
        return;
    zip_error_t error;
    zip_error_init(&error);
    open(zip_source_buffer_create(mBytes.constData(), zip_uint64_t(mBytes.size()), 0, &error), error);
    zip_error_fini(&error);
}

void ResourcePack::open(zip_source_t* source, zip_error_t& error)
{
    if (source)
        mZip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (mZip) {
        // A directory that the end record did not count (one behind a
        // comment or a zip64 record) is counted once libzip has read it.
        const zip_int64_t entries = zip_get_num_entries(mZip, 0);
        if (entries >= 0 && quint64(entries) > kMostEntries) {
            zip_discard(mZip);
            mZip = nullptr;
            mFailure = tooManyEntries(quint64(entries));
            return;
        }
        mState = State::Open;
        return;
    }
    if (source)
        zip_source_free(source);
    mFailure = QString::fromUtf8(zip_error_strerror(&error));
}

bool ResourcePack::tooMany(const QByteArray& endRecord)
{
    const std::optional<quint64> listed = listedEntries(endRecord);
    if (!listed || *listed <= kMostEntries)
        return false;
    mFailure = tooManyEntries(*listed);
    return true;
}

ResourcePack::~ResourcePack()
{
    if (mZip)
        zip_discard(mZip);
}

std::optional<QByteArray> ResourcePack::read(const QString& entryName, qint64 maxSize) const
{
    if (!mZip)
        return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    constexpr zip_uint64_t needed = ZIP_STAT_INDEX | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC
                                    | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    if (zip_stat(mZip, entryName.toUtf8().constData(), 0, &stat) != 0 || (stat.valid & needed) != needed
        || stat.encryption_method != ZIP_EM_NONE)
        return std::nullopt;
    // What the directory says is checked before anything is allocated. A
    // stored entry is read as it is; a deflated one is read whole and then
    // inflated beside it, and its stream is never bigger than its content
    // in a pack of ours.
    const zip_uint64_t most = zip_uint64_t(maxSize);
    const bool stored = stat.comp_method == ZIP_CM_STORE;
    if ((!stored && stat.comp_method != ZIP_CM_DEFLATE) || stat.size > most || stat.comp_size > most
        || (stored && stat.comp_size != stat.size))
        return std::nullopt;

    // The bytes as they lie in the pack; libzip's own inflating is several
    // times slower than libdeflate's, and page changes wait on it.
    zip_file_t* file = zip_fopen_index(mZip, stat.index, ZIP_FL_COMPRESSED);
    if (!file)
        return std::nullopt;
    QByteArray raw(qsizetype(stat.comp_size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(file, raw.data(), stat.comp_size);
    const int closed = zip_fclose(file);
    if (got != zip_int64_t(stat.comp_size) || closed != 0)
        return std::nullopt;
    std::optional<QByteArray> bytes =
        stored ? std::optional<QByteArray>(std::move(raw)) : DeflateStream::inflate(raw, qint64(stat.size));
    // Read raw, nothing has checked the CRC yet.
    if (!bytes || libdeflate_crc32(0, bytes->constData(), size_t(bytes->size())) != stat.crc)
        return std::nullopt;
    return bytes;
}
