#pragma once

#include <QByteArray>

struct zip_source;

// An entry compressed before it reaches libzip: the raw deflate stream, the
// size and CRC-32 of what it inflates to. libzip copies such a stream into
// the pack as it is, so the compressing can happen elsewhere and in parallel.
struct DeflatedEntry {
    QByteArray stream;
    quint64 size = 0;
    quint32 crc = 0;

    // Compresses `bytes` with libdeflate at `level`; an empty stream when
    // that failed.
    static DeflatedEntry compress(const QByteArray& bytes, int level);
};

// A libzip source reading `entry`, which must outlive the source. Null on
// failure.
zip_source* deflatedSource(const DeflatedEntry& entry);
