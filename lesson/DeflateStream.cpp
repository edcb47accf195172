#include "DeflateStream.h"

#include <libdeflate.h>
#include <memory>

std::optional<QByteArray> DeflateStream::inflate(const QByteArray& stream, qint64 size)
{
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!decompressor || size < 0)
        return std::nullopt;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    // No count asked back: libdeflate then refuses a stream that gives fewer
    // bytes than `size` as firmly as one that would give more.
    const libdeflate_result result = libdeflate_deflate_decompress(
        decompressor.get(), stream.constData(), size_t(stream.size()), bytes.data(), size_t(size), nullptr);
    if (result != LIBDEFLATE_SUCCESS)
        return std::nullopt;
    return bytes;
}
