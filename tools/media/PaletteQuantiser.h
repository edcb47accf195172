#pragma once

#include <QImage>

// Reduces a picture to one palette of at most 256 colours, chosen for that
// picture alone: its own colours when it has no more than 256, else
// libimagequant's choice. For the 8-bit pictures of the bundle.
namespace PaletteQuantiser {
// A Format_Indexed8 picture of the same size, every pixel the palette colour
// nearest to it; null if quantising failed. The same picture always gives
// the same palette and pixels.
QImage toPalette(const QImage& picture);
}  // namespace PaletteQuantiser
