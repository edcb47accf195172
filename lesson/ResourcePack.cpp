#include "ResourcePack.h"

#include <QFile>
#include <QFileInfo>
#include <zip.h>

ResourcePack::ResourcePack(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    mState = State::NotAPack;
    // libzip takes an empty file for an empty archive; a real pack never is.
    if (info.isFile() && info.size() == 0) {
        mFailure = QStringLiteral("Not a zip archive (an empty file)");
        return;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_file_create(QFile::encodeName(path).constData(), 0, -1, &error);
    if (source)
        mZip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (mZip) {
        mState = State::Open;
    } else {
        if (source)
            zip_source_free(source);
        mFailure = QString::fromUtf8(zip_error_strerror(&error));
    }
    zip_error_fini(&error);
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
    if (zip_stat(mZip, entryName.toUtf8().constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || !(stat.valid & ZIP_STAT_INDEX))
        return std::nullopt;
    if (stat.size > zip_uint64_t(maxSize))
        return std::nullopt;

    zip_file_t* file = zip_fopen_index(mZip, stat.index, 0);
    if (!file)
        return std::nullopt;
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(file, bytes.data(), stat.size);
    const int closed = zip_fclose(file);
    if (got != zip_int64_t(stat.size) || closed != 0)
        return std::nullopt;
    return bytes;
}
