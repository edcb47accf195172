#pragma once

#include <QImage>
#include <QString>

// Writes the drawing as a JPEG at control size, one pixel kept from each
// 3 x 3 block of the buffer. The file is written whole or not at all (see
// WholeFileWriter), so a failed save leaves an existing file as it was.
class DrawingFile {
public:
    // True when the whole file was written; otherwise `error`, if given,
    // says what went wrong.
    static bool write(const QImage& buffer, const QString& path, QString* error = nullptr);
    // The JPEG bytes of the drawing at control size; empty if encoding failed.
    static QByteArray encode(const QImage& buffer);

    // What the learner is told when `path` could not be written, with the
    // system's own `reason` for it.
    static QString failureText(const QString& path, const QString& reason);
};
