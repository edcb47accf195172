#pragma once

#include <QByteArray>
#include <QString>

// Writes a build output in one step: a reader sees the old file or the whole
// new one, never a half-written one.
namespace OutputFile {
// On failure returns false and says why in `error`.
bool write(const QByteArray& bytes, const QString& path, QString* error);
}  // namespace OutputFile
