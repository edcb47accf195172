/*
 * Quantises the render to a palette, measures the palette picture against the render, and writes
 * the BMP only when both steps succeed. On either failure the reason goes into `error` and nothing
 * is returned.
 */
#include "PaletteBmp.h"

#include "BmpFile.h"
#include "PaletteQuantiser.h"
#include "PictureQuality.h"

std::optional<PaletteBmp::Encoded> PaletteBmp::encode(const QImage& render, const QString& label,
                                                      QString* error)
{
    const QImage indexed = PaletteQuantiser::toPalette(render);
    if (indexed.isNull()) {
        *error = QStringLiteral("%1: the picture could not be reduced to 256 colours").arg(label);
        return std::nullopt;
    }
    const double psnr = PictureQuality::psnr(render, indexed);
    // The negated comparison also refuses a NaN. An identical picture gives infinity and passes.
    if (!(psnr >= kLeastPsnr)) {
        *error = QStringLiteral("%1: 256 colours give %2 dB against the full-colour picture, below %3 dB")
                     .arg(label)
                     .arg(psnr, 0, 'f', 1)
                     .arg(kLeastPsnr, 0, 'f', 0);
        return std::nullopt;
    }
    return Encoded{BmpFile::encode(indexed), psnr};
}
