#pragma once

#include <QImage>
#include <QString>

// A window's look held against a reference picture kept with the tests.
// Pictures are grabbed offscreen; a pixel counts as changed when a channel
// moves by more than kChannelTolerance, and a picture matches when at most
// kChangedShare of its pixels changed, which lets font smoothing differ a
// little. With DOODLE_UPDATE_REFERENCES=1 in the environment the reference is
// written instead (`make reference-pictures`).
class ReferencePicture {
public:
    static constexpr int kChannelTolerance = 40;
    static constexpr double kChangedShare = 0.002;

    // True when `shot` matches the PNG at `path`. Otherwise `why` says how it
    // differs, and the shot and a map of the changed pixels are saved beside
    // the build's temporary files for a look.
    static bool matches(const QImage& shot, const QString& path, QString* why);
};
