#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct zip;

// The resource pack, opened read-only for as long as the object lives: a
// zip file whose root holds one complete BMP file per page. Each page
// change opens it afresh and lets it go, so nothing of it is kept.
class ResourcePack {
public:
    enum class State { Open, Missing, NotAPack };

    explicit ResourcePack(const QString& path);
    ~ResourcePack();
    ResourcePack(const ResourcePack&) = delete;
    ResourcePack& operator=(const ResourcePack&) = delete;

    State state() const { return mState; }
    // Why the pack would not open, in libzip's words ("Not a zip archive",
    // "Read error: Permission denied"), so a damaged pack and an unreadable
    // one are told apart in the log; empty when it opened or is missing.
    QString failure() const { return mFailure; }
    // The whole entry in one read, or nothing when it is missing, unreadable
    // or says it holds more than `maxSize` bytes (then nothing is allocated).
    std::optional<QByteArray> read(const QString& entryName, qint64 maxSize) const;

private:
    zip* mZip = nullptr;
    State mState = State::Missing;
    QString mFailure;
};
