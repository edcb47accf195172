#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// A picture as the bundle holds it: an 8-bit BMP with a palette of its own.
// Line art on paper has a few hundred colours, so this is a third of a
// 24-bit BMP, decodes faster and looks the same; a picture that would not
// look the same is refused rather than installed.
namespace PaletteBmp {
// The least peak signal-to-noise ratio against the full-colour render.
constexpr double kLeastPsnr = 45.0;

struct Encoded {
    QByteArray bmp;
    double psnr;  // in dB, against the full-colour render
};
// Nothing when quantising fails or the picture falls below kLeastPsnr; then
// `error` says so, naming the picture by `label`.
std::optional<Encoded> encode(const QImage& render, const QString& label, QString* error);
}  // namespace PaletteBmp
