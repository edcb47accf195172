#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The program's short sounds, synthesised from a few lines of maths
// each. Deterministic: the same build always gives the same samples.
class SoundSynth {
public:
    static constexpr int kRate = 44100;

    // The program's sounds (resources/sounds.tsv), named as their files
    // without ".wav".
    static QStringList names();
    // Samples in -1 … 1 for a name of names(); empty for a name without a
    // recipe.
    // Faded in and out and peak-normalised.
    static std::vector<float> synthesise(const QString& name);
    // A 16-bit mono PCM WAV file of the samples.
    static QByteArray wav(const std::vector<float>& samples);
};
