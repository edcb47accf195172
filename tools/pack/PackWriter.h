#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// Writes the resource pack: a zip file whose root holds one entry per page,
// "<page>.bmp", each a complete BMP file, stored or deflated.
struct PackEntry {
    QString name;
    QByteArray bytes;
};

enum class PackStorage { Stored, Deflated };

// Writes through a temporary file beside `zipPath` and replaces it only when
// the whole pack is written. On failure returns false and sets `error`.
bool writePack(const QString& zipPath, const std::vector<PackEntry>& entries, PackStorage storage,
               QString* error = nullptr);
