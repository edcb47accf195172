#pragma once

#include <QByteArray>
#include <libdeflate.h>
#include <vector>

// Zip files written byte by byte, so that an entry's directory can say what
// its data does not: the damaged and hostile packs no writer would make.
namespace HandMadePack {

struct Entry {
    QByteArray name;
    quint16 method;   // 0 stored, 8 deflated, anything else unknown
    quint32 crc;      // as the directory says
    quint32 size;     // what the directory says the entry holds
    QByteArray data;  // as it lies in the pack
};

inline quint32 crc(const QByteArray& bytes)
{
    return libdeflate_crc32(0, bytes.constData(), size_t(bytes.size()));
}

inline QByteArray deflated(const QByteArray& bytes)
{
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    QByteArray stream(qsizetype(libdeflate_deflate_compress_bound(compressor, size_t(bytes.size()))), '\0');
    stream.truncate(qsizetype(libdeflate_deflate_compress(compressor, bytes.constData(), size_t(bytes.size()),
                                                          stream.data(), size_t(stream.size()))));
    libdeflate_free_compressor(compressor);
    return stream;
}

// A sound entry, stored or deflated as `method` says.
inline Entry entry(const QByteArray& name, const QByteArray& bytes, quint16 method = 8)
{
    return {name, method, crc(bytes), quint32(bytes.size()), method == 8 ? deflated(bytes) : bytes};
}

// A deflate stream of one zero and then `copies` times "the last 258 bytes
// again": 1 + 258 × copies zeros from 13 bits a copy, fixed Huffman codes.
inline QByteArray zeroBomb(int copies)
{
    QByteArray out;
    quint32 pending = 0;
    int pendingBits = 0;
    // Huffman codes go into the stream most significant bit first.
    auto code = [&](quint32 bits, int length) {
        for (int i = length - 1; i >= 0; --i) {
            pending |= ((bits >> i) & 1) << pendingBits;
            if (++pendingBits == 8) {
                out.append(char(pending));
                pending = 0;
                pendingBits = 0;
            }
        }
    };
    code(1, 1);     // the last block
    code(0b10, 2);  // of fixed codes: type 1, its low bit first
    code(0x30, 8);  // literal 0
    for (int i = 0; i < copies; ++i) {
        code(0xc5, 8);  // length 258
        code(0, 5);     // distance 1
    }
    code(0, 7);  // end of block
    if (pendingBits)
        out.append(char(pending));
    return out;
}

inline QByteArray zip(const std::vector<Entry>& entries)
{
    QByteArray file;
    QByteArray directory;
    auto u16 = [](QByteArray& b, quint16 v) {
        b.append(char(v));
        b.append(char(v >> 8));
    };
    auto u32 = [&](QByteArray& b, quint32 v) {
        u16(b, quint16(v));
        u16(b, quint16(v >> 16));
    };
    for (const Entry& e : entries) {
        const quint32 offset = quint32(file.size());
        u32(file, 0x04034b50);
        u16(file, 20);  // version needed
        u16(file, 0);   // flags
        u16(file, e.method);
        u16(file, 0);       // time
        u16(file, 0x0021);  // 1980-01-01
        u32(file, e.crc);
        u32(file, quint32(e.data.size()));
        u32(file, e.size);
        u16(file, quint16(e.name.size()));
        u16(file, 0);
        file += e.name + e.data;

        u32(directory, 0x02014b50);
        u16(directory, 20);  // made by
        u16(directory, 20);  // needed
        u16(directory, 0);
        u16(directory, e.method);
        u16(directory, 0);
        u16(directory, 0x0021);
        u32(directory, e.crc);
        u32(directory, quint32(e.data.size()));
        u32(directory, e.size);
        u16(directory, quint16(e.name.size()));
        u16(directory, 0);  // extra
        u16(directory, 0);  // comment
        u16(directory, 0);  // disk
        u16(directory, 0);  // internal attributes
        u32(directory, 0);  // external attributes
        u32(directory, offset);
        directory += e.name;
    }
    const quint32 directoryOffset = quint32(file.size());
    file += directory;
    u32(file, 0x06054b50);
    u16(file, 0);
    u16(file, 0);
    u16(file, quint16(entries.size()));
    u16(file, quint16(entries.size()));
    u32(file, quint32(directory.size()));
    u32(file, directoryOffset);
    u16(file, 0);
    return file;
}

}  // namespace HandMadePack
