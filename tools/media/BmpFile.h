#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Uncompressed BMP, bottom-up, with a fixed 72 dpi header: the same picture
// always gives the same bytes. A Format_Indexed8 picture is written as an
// 8-bit BMP with its own palette; any other as 24-bit.
namespace BmpFile {
QByteArray encode(const QImage& image);
bool write(const QImage& image, const QString& path, QString* error);
}  // namespace BmpFile
