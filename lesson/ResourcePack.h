#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct zip;
struct zip_error;
struct zip_source;

// The resource pack, opened read-only for as long as the object lives: a
// zip file whose root holds one complete BMP file per page, stored or
// deflated. Each page change opens it afresh and lets it go, so nothing of
// it is kept. A pack whose directory lists far more entries than pages
// exist is not opened at all: it is damaged.
class ResourcePack {
public:
    enum class State { Open, Missing, NotAPack };

    explicit ResourcePack(const QString& path);
    // The same pack held in memory: what the tests and the fuzzer make, read
    // by the same code as the file.
    static ResourcePack inMemory(QByteArray bytes);
    ~ResourcePack();
    ResourcePack(const ResourcePack&) = delete;
    ResourcePack& operator=(const ResourcePack&) = delete;

    State state() const { return mState; }
    // Why the pack would not open, in libzip's words ("Not a zip archive",
    // "Read error: Permission denied") or, for a directory of far too many
    // entries, "Not a page pack (...)", so a damaged pack and an unreadable
    // one are told apart in the log; empty when it opened or is missing.
    QString failure() const { return mFailure; }
    // The whole entry, stored or deflated, checked against its CRC; nothing
    // when it is missing, unreadable or damaged, or when it says it holds
    // more than `maxSize` bytes or has a deflate stream that long (then
    // nothing is allocated). So reading takes at most twice `maxSize`.
    std::optional<QByteArray> read(const QString& entryName, qint64 maxSize) const;

private:
    struct FromBytes {};
    ResourcePack(QByteArray bytes, FromBytes);
    // Opens the archive `source` reads; frees `source` when that fails.
    void open(zip_source* source, zip_error& error);
    // True, with the failure said, when the pack's end record lists more
    // entries than a page pack can need.
    bool tooMany(const QByteArray& endRecord);

    QByteArray mBytes;  // an in-memory pack's bytes; outlive mZip, which reads them
    zip* mZip = nullptr;
    State mState = State::Missing;
    QString mFailure;
};
