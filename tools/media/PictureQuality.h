#pragma once

#include <QImage>

// How close a reduced picture stays to the one it was made from.
namespace PictureQuality {
// Peak signal-to-noise ratio over the red, green and blue of every pixel,
// in dB; infinity when the two are the same. Both must have one size.
double psnr(const QImage& reference, const QImage& reduced);
}  // namespace PictureQuality
