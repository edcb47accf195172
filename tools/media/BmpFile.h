#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// 24-bit uncompressed BMP, bottom-up, with a fixed 72 dpi header: the same
// picture always gives the same bytes.
namespace BmpFile {
QByteArray encode(const QImage& image);
bool write(const QImage& image, const QString& path, QString* error);
}  // namespace BmpFile
