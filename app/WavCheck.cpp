/*
 * Walks a WAV file's RIFF chunks, checking each length against the bytes left, accepting only a
 * plausible PCM format chunk before a non-empty data chunk.
 */
#include "WavCheck.h"

#include <QtEndian>

namespace {

quint32 u32At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 u16At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

bool saneFormat(const QByteArray& b, qsizetype at, quint32 size)
{
    // Fields up to the sample size at offset 14 need 16 bytes, so a shorter chunk is refused
    // before any read.
    if (size < 16)
        return false;
    const quint16 format = u16At(b, at);
    const quint16 channels = u16At(b, at + 2);
    const quint32 rate = u32At(b, at + 4);
    const quint16 bits = u16At(b, at + 14);
    // Format tag 1 is PCM.
    return format == 1 && channels >= 1 && channels <= 2 && rate >= 8000 && rate <= 192000
           && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

}  // namespace

bool WavCheck::isPlayable(const QByteArray& file)
{
    const qsizetype size = file.size();
    if (size < 12 || size > kMaxBytes || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return false;
    bool format = false;
    bool data = false;
    // Chunks follow one another, each padded to an even length.
    for (qsizetype at = 12; at + 8 <= size;) {
        const QByteArray id = file.mid(at, 4);
        const quint32 length = u32At(file, at + 4);
        const qsizetype body = at + 8;
        // A length past the end rejects the file, so no later read runs beyond it.
        if (qint64(length) > size - body)
            return false;
        if (id == "fmt ") {
            if (!saneFormat(file, body, length))
                return false;
            format = true;
        } else if (id == "data") {
            // The data must come after the format that describes it.
            if (!format || length == 0)
                return false;
            data = true;
        }
        // Odd lengths skip one pad byte; e.g. a 5-byte chunk at 12 puts the next at 12+8+5+1=26.
        at = body + length + (length & 1);
    }
    return format && data;
}
