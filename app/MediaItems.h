#pragma once

#include <QPixmap>
#include <QString>
#include <map>
#include <memory>

// A named picture of the installation, read on first use and shared for the
// rest of the run. A picture that is not there yet is looked for again at
// every call, so one installed later is still found.
class PictureItem {
public:
    PictureItem(const char* name, const char* fileName) : mName(name), mFileName(fileName) {}
    PictureItem(const PictureItem&) = delete;
    PictureItem& operator=(const PictureItem&) = delete;

    // The picture, or nullptr when it is missing, unreadable or refused.
    // Every caller gets the same object.
    const QPixmap* get();
    // The picture drawn at `size`, smoothed, as a window shows it on a
    // screen that needs the interface smaller. Each size is made once and
    // shared for the rest of the run; at its own size this is get().
    const QPixmap* shown(QSize size);

    // The largest picture file read: a picture the size of the largest
    // window at 32 bits a pixel still fits (the largest installed one, the
    // lesson window's gradient, is 0.75 MiB at 8 bits).
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

    const char* name() const { return mName; }
    const char* fileName() const { return mFileName; }

private:
    const char* mName;
    const char* mFileName;
    std::unique_ptr<QPixmap> mPic;
    // By width, then height.
    std::map<std::pair<int, int>, QPixmap> mShown;
};

// A named sound of the installation. It is looked for once per run: a sound
// missing at the first call stays missing until the program starts again.
// Callers play it through the platform seam, which keeps one sound object
// per item for the whole run.
class SoundItem {
public:
    SoundItem(const char* name, const char* fileName) : mName(name), mFileName(fileName) {}
    SoundItem(const SoundItem&) = delete;
    SoundItem& operator=(const SoundItem&) = delete;

    // The sound's file, or empty when it is missing or not a sound the audio
    // system can be trusted with.
    QString get();

    const char* name() const { return mName; }
    const char* fileName() const { return mFileName; }

private:
    const char* mName;
    const char* mFileName;
    bool mLoaded = false;
    QString mPermaSound;
};
