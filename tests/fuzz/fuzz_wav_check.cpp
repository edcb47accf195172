// An installed sound's bytes as the check before the audio back end takes
// them: whatever the chunks claim, it reads within the file, and it lets
// through only a RIFF/WAVE file under the size limit.
#include "WavCheck.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (WavCheck::isPlayable(bytes)
        && (bytes.size() > WavCheck::kMaxBytes || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE"))
        std::abort();
    return 0;
}
