/*
 * Deflates a buffer with libdeflate, keeping the raw stream with the input's size and CRC-32, then
 * serves that stream to libzip through a callback source. deflatedSource allocates state pointing
 * at the entry; readDeflated answers libzip's commands from that state and deletes it when the
 * source is freed.
 */
#include "DeflatedSource.h"

#include <algorithm>
#include <cstring>
#include <libdeflate.h>
#include <zip.h>

DeflatedEntry DeflatedEntry::compress(const QByteArray& bytes, int level)
{
    DeflatedEntry entry;
    entry.size = quint64(bytes.size());
    // Size and CRC describe the uncompressed input, as zip headers need, and are set even when
    // compression fails below.
    entry.crc = libdeflate_crc32(0, bytes.constData(), size_t(bytes.size()));
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
    if (!compressor)
        return entry;
    QByteArray stream(qsizetype(libdeflate_deflate_compress_bound(compressor, size_t(bytes.size()))),
                      Qt::Uninitialized);
    const size_t written = libdeflate_deflate_compress(compressor, bytes.constData(), size_t(bytes.size()),
                                                       stream.data(), size_t(stream.size()));
    libdeflate_free_compressor(compressor);
    // libdeflate returns 0 on failure, so truncating leaves the empty stream that callers treat as
    // failure.
    stream.truncate(qsizetype(written));
    entry.stream = stream;
    return entry;
}

namespace {

struct SourceState {
    const DeflatedEntry* entry;
    // Read position in the stream; open resets it so each open reads from the start.
    quint64 offset = 0;
    zip_error_t error;
};

zip_int64_t readDeflated(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* state = static_cast<SourceState*>(userdata);
    const QByteArray& stream = state->entry->stream;
    switch (command) {
    case ZIP_SOURCE_OPEN:
        state->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Clamps to what remains: a 10-byte stream at offset 8 asked for 4096 yields 2 bytes, and
        // at the end 0, which ends the read.
        const quint64 n = std::min<quint64>(length, quint64(stream.size()) - state->offset);
        std::memcpy(data, stream.constData() + state->offset, n);
        state->offset += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        // A compression method other than "stored" tells libzip the bytes
        // are compressed already and are to be copied, not compressed again.
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = state->entry->size;
        stat->comp_size = zip_uint64_t(stream.size());
        stat->crc = state->entry->crc;
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->encryption_method = ZIP_EM_NONE;
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD
                      | ZIP_STAT_ENCRYPTION_METHOD;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&state->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&state->error);
        delete state;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The list ends with -1; any other command falls to the default case and reports
        // ZIP_ER_OPNOTSUPP.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&state->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

}  // namespace

zip_source* deflatedSource(const DeflatedEntry& entry)
{
    // From here the source owns the state and the free command deletes it; it is deleted here only
    // when no source was made.
    auto* state = new SourceState{&entry, 0, {}};
    zip_error_init(&state->error);
    zip_source_t* source = zip_source_function_create(readDeflated, state, nullptr);
    if (!source) {
        zip_error_fini(&state->error);
        delete state;
    }
    return source;
}
