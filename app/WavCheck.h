#pragma once

#include <QByteArray>

// Tells whether a WAV file is one the sound system can be trusted with: a
// RIFF/WAVE file under kMaxBytes with a plain PCM format chunk of sane
// channels, rate and sample size, and a data chunk that lies within the
// file. The audio back end believes a header that claims gigabytes and
// allocates them before it plays a note.
class WavCheck {
public:
    static constexpr qsizetype kMaxBytes = 1024 * 1024;

    static bool isPlayable(const QByteArray& file);
};
