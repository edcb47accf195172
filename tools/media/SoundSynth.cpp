/*
 * Builds each named sound as double samples at kRate from a few recipes: decaying sine glides,
 * seeded noise through simple filters, and a band-limited saw. synthesise then fades,
 * peak-normalises and narrows the samples to float, and wav wraps floats as a 16-bit mono PCM
 * file. Every Noise starts from the same seed, so the output depends only on the name. names comes
 * from DOODLE_SOUND_TABLE, while synthesise matches names by hand and returns empty samples for
 * any name it does not list.
 */
#include "SoundSynth.h"

#include "MediaTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = SoundSynth::kRate;

// A fixed-seed generator, so noise is the same on every build.
class Noise {
public:
    double next()
    {
        // Xorshift steps with shifts 13, 7 and 17.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        // The top 53 bits give a double in [0, 1), which is then mapped to [-1, 1).
        return double(m_state >> 11) / double(1ULL << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t m_state = 0x9e3779b97f4a7c15ULL;
};

std::vector<double> silence(double seconds)
{
    // The length is truncated; for example 0.16 s gives 7056 samples.
    return std::vector<double>(size_t(seconds * kRate), 0.0);
}

// A sine whose pitch glides exponentially from f0 to f1 and dies away.
void addTone(std::vector<double>& out, double start, double f0, double f1, double glide, double decay,
             double gain, double partial = 0.0)
{
    double phase = 0.0, phase2 = 0.0;
    // Both phases start at zero at the start sample, and the tone is added from there to the end
    // of the buffer.
    for (size_t i = size_t(start * kRate); i < out.size(); ++i) {
        const double t = double(i) / kRate - start;
        // At t = 0 the pitch is f0, and it approaches f1 with time constant `glide`; after one
        // `glide` it has covered about 63% of the way.
        const double f = f1 + (f0 - f1) * std::exp(-t / glide);
        phase += kTwoPi * f / kRate;
        // The optional partial sits at 2.76 times the pitch and dies away in 0.4 of the main
        // decay.
        phase2 += kTwoPi * f * 2.76 / kRate;
        // A 3 ms linear attack avoids a step at onset.
        const double attack = std::min(1.0, t / 0.003);
        const double env = attack * std::exp(-t / decay);
        out[i] += gain * env * (std::sin(phase) + partial * std::sin(phase2) * std::exp(-t / (decay * 0.4)));
    }
}

std::vector<double> blop()
{
    auto out = silence(0.16);
    // A short upward glide from 260 to 720 Hz.
    addTone(out, 0.0, 260.0, 720.0, 0.025, 0.045, 1.0);
    return out;
}

std::vector<double> conga(double pitch, double seconds)
{
    auto out = silence(seconds);
    // The drum head starts a quarter sharp and settles on `pitch`, with a quieter overtone near
    // 2.6 times it.
    addTone(out, 0.0, pitch * 1.25, pitch, 0.012, 0.07, 1.0);
    addTone(out, 0.0, pitch * 2.9, pitch * 2.6, 0.01, 0.02, 0.25);
    // The slap of the hand: a few milliseconds of softened noise.
    Noise noise;
    double low = 0.0;
    // 0.012 s is 529 samples, so `out` must hold at least that many; both conga lengths do.
    for (size_t i = 0; i < size_t(0.012 * kRate); ++i) {
        // One-pole low-pass with coefficient 0.35 takes the edge off the noise.
        low += 0.35 * (noise.next() - low);
        out[i] += 0.35 * low * std::exp(-double(i) / (0.003 * kRate));
    }
    return out;
}

std::vector<double> tick()
{
    auto out = silence(0.06);
    Noise noise;
    double low = 0.0, prev = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        low += 0.5 * (noise.next() - low);
        const double band = low - prev;  // a gentle band of hiss, neither rumble nor fizz
        prev = low;
        out[i] = band * std::min(1.0, t / 0.002) * std::exp(-t / 0.012);
    }
    // A faint 2 kHz tone gives the tick a pitch.
    addTone(out, 0.0, 2100.0, 1900.0, 0.01, 0.01, 0.15);
    return out;
}

std::vector<double> sawSlur()
{
    auto out = silence(0.42);
    double phase = 0.0, low = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The pitch rises from 180 Hz to 180·3.2 = 576 Hz over 0.34 s, then holds.
        const double f = 180.0 * std::pow(3.2, std::min(1.0, t / 0.34));
        // Phase is counted in cycles here, not radians, so kTwoPi is applied per harmonic.
        phase += f / kRate;
        // A saw built from its first harmonics stays free of aliasing hiss.
        double saw = 0.0;
        // At 576 Hz the tenth harmonic is 5760 Hz, far below the 22050 Hz Nyquist limit.
        for (int h = 1; h <= 10; ++h)
            saw += std::sin(kTwoPi * h * phase) / h;
        low += 0.25 * (saw - low);
        // A 15 ms rise, and a linear fall over the last 0.1 s.
        out[i] = low * std::min(1.0, t / 0.015) * std::min(1.0, (0.42 - t) / 0.1);
    }
    return out;
}

std::vector<double> breathDown()
{
    auto out = silence(0.46);
    Noise noise;
    double lowA = 0.0, band = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The cutoff sinks from 2600 Hz to 2600·0.12 = 312 Hz across the clip.
        const double cutoff = 2600.0 * std::pow(0.12, t / 0.46);
        const double f = 2.0 * std::sin(std::numbers::pi * cutoff / kRate);
        // State-variable filter: a resonant band that sinks like an out-breath.
        const double high = noise.next() - lowA - 0.6 * band;
        band += f * high;
        lowA += f * band;
        // A squared half-sine hump, zero at both ends.
        const double env = std::sin(std::numbers::pi * std::min(1.0, t / 0.46));
        out[i] = (0.6 * band + 0.4 * lowA) * env * env;
    }
    return out;
}

std::vector<double> chime()
{
    auto out = silence(0.48);
    const double notes[] = {1046.5, 1318.5, 1568.0};
    // Three notes start 70 ms apart, each ringing a little longer than the one before.
    for (int k = 0; k < 3; ++k)
        addTone(out, 0.07 * k, notes[k], notes[k], 1.0, 0.12 + 0.03 * k, 1.0, 0.18);
    return out;
}

// Three quick pings climbing to a high one, each with a bell's partial:
// the coach's three stars.
std::vector<double> threeStars()
{
    auto out = silence(0.45);
    const double notes[] = {1318.5, 1568.0, 2093.0};
    // Each ping starts 3% flat and reaches its note within about 12 ms; the last is loudest.
    for (int k = 0; k < 3; ++k)
        addTone(out, 0.055 * k, notes[k] * 0.97, notes[k], 0.012, 0.05 + 0.05 * k, k == 2 ? 1.0 : 0.7, 0.35);
    return out;
}

}  // namespace

QStringList SoundSynth::names()
{
// Expands each entry of DOODLE_SOUND_TABLE into its name as a string, so names follows the table's
// order.
#define DOODLE_SOUND_NAME(item, file) QStringLiteral(#item),
    return {DOODLE_SOUND_TABLE(DOODLE_SOUND_NAME)};
#undef DOODLE_SOUND_NAME
}

std::vector<float> SoundSynth::synthesise(const QString& name)
{
    std::vector<double> raw;
    if (name == QLatin1String("SelectBlop"))
        raw = blop();
    else if (name == QLatin1String("SelectCongaLow"))
        raw = conga(185.0, 0.26);
    else if (name == QLatin1String("SelectCongaHi"))
        raw = conga(330.0, 0.2);
    else if (name == QLatin1String("SelectWhite"))
        raw = tick();
    else if (name == QLatin1String("SelectSawSlur"))
        raw = sawSlur();
    else if (name == QLatin1String("BreathDown"))
        raw = breathDown();
    else if (name == QLatin1String("sndRegSuccess"))
        raw = chime();
    else if (name == QLatin1String("sndThreeStars"))
        raw = threeStars();
    else
        return {};

    // Short fades at both ends keep the clip free of clicks.
    const size_t fadeIn = size_t(0.002 * kRate), fadeOut = size_t(0.03 * kRate);
    // At kRate the fade-in is 88 samples and the fade-out 1323. The last sample gets a gain of
    // zero.
    for (size_t i = 0; i < raw.size(); ++i) {
        double g = 1.0;
        if (i < fadeIn)
            g *= double(i) / double(fadeIn);
        if (i + fadeOut >= raw.size())
            g *= double(raw.size() - 1 - i) / double(fadeOut);
        raw[i] *= g;
    }
    double peak = 0.0;
    for (double s : raw)
        peak = std::max(peak, std::abs(s));
    std::vector<float> samples(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        samples[i] = float(peak > 0 ? raw[i] * 0.89 / peak : 0.0);
    return samples;
}

QByteArray SoundSynth::wav(const std::vector<float>& samples)
{
    QByteArray b;
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](quint16 v) {
        b.append(char(v & 0xff));
        b.append(char(v >> 8));
    };
    // Two bytes per sample.
    const quint32 dataBytes = quint32(samples.size() * 2);
    b.append("RIFF", 4);
    // The RIFF size counts the 36 header bytes after this field plus the data.
    u32(36 + dataBytes);
    b.append("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Byte rate, then block align and bits per sample, for mono 16-bit.
    u32(kRate * 2);
    u16(2);
    u16(16);
    b.append("data", 4);
    u32(dataBytes);
    for (float s : samples)
        u16(quint16(qint16(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    return b;
}
