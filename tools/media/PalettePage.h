#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// A lesson page as the pack holds it: an 8-bit BMP with a palette of its
// own. Line art on paper has a few hundred colours, so this is a third of a
// 24-bit page and looks the same; a page that would not look the same is
// refused rather than packed.
namespace PalettePage {
// The least peak signal-to-noise ratio against the full-colour render.
constexpr double kLeastPsnr = 45.0;

struct Encoded {
    QByteArray bmp;
    double psnr;  // in dB, against the full-colour render
};
// Nothing when quantising fails or the page falls below kLeastPsnr; then
// `error` says so, naming the page by `label`.
std::optional<Encoded> encode(const QImage& render, const QString& label, QString* error);
}  // namespace PalettePage
