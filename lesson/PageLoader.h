#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

class ResourcePack;

// Fetches one page picture from the resource pack: opens the pack, reads
// the page's entry, decodes it and lets the pack go again.
class PageLoader {
public:
    enum class Outcome {
        Loaded,        // the picture is in `picture`
        Unusable,      // entry missing, unreadable or not a picture: no picture
        PackMissing,   // message 702, then the program ends
        PackNotAPack,  // message 703, then the program ends
    };
    struct Result {
        Outcome outcome;
        QImage picture;
    };

    // "45.bmp" for page 45: decimal, no leading zeros.
    static QString entryName(int page);
    // Pictures up to this size are shown, cut off at the page area's edges;
    // a larger one is damage, and refusing it bounds what a page can cost.
    static QSize largestPicture();
    // The most bytes an entry may hold: the largest picture as a BMP.
    static qint64 largestEntry();
    static Result fetch(const QString& packPath, int page);
    // The same from a pack opened already; logs nothing.
    static Result fetch(const ResourcePack& pack, int page);
    // An entry's bytes as the pack gave them, checked and decoded: nothing
    // when they are more than largestEntry(), no BMP that a page may be, or
    // do not decode.
    static std::optional<QImage> decode(const QByteArray& entry);

    static QString missingMessage();
    static QString notAPackMessage();
};
