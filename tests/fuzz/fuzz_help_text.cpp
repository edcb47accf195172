// A help text file's bytes, decoded as the help window shows them: UTF-8,
// or Latin-1 when they are not UTF-8, with overlong lines broken.
#include "HelpTextStore.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = HelpTextStore::decode(bytes);
    // Only a file of nothing but a byte order mark reads as nothing.
    if (text.isEmpty() && !bytes.isEmpty() && bytes != "\xef\xbb\xbf")
        std::abort();
    qsizetype line = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        line = c == QLatin1Char('\n') ? 0 : line + 1;
        if (line > HelpTextStore::kMaxLineLength)
            std::abort();
        // Whatever the bytes, what is shown is whole characters: no half of
        // a surrogate pair alone.
        if (c.isHighSurrogate() && (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate()))
            std::abort();
        if (c.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate()))
            std::abort();
    }
    return 0;
}
