#pragma once

#include "Pen.h"

#include <QCursor>
#include <QImage>
#include <QPoint>

// The pointer over the sketch area: the pen's own square at the size it
// draws and in its colour, so the learner sees where the next stroke lands,
// how wide it is and what colour it has. An outline that stands out from
// the colour, with a rim of the other kind outside it, shows on any
// drawing; the eraser's square is white. At the smallest size a square
// would vanish under the pointer, so a cross-hair points at its dot.
class PenCursor {
public:
    // The picture for pen size p and `colour` on a screen of `dpr` device
    // pixels per control pixel: outline and rim are one device pixel wide.
    static QImage picture(PenSize p, const QColor& colour, qreal dpr = 1.0);
    // The pointer's position in the picture, in control pixels: the pen's
    // square covers the p pixels from p/2 left of it and p/2 above it.
    static QPoint hotSpot(PenSize p);
    static QCursor cursor(PenSize p, const QColor& colour, qreal dpr);

    // The cross-hair's picture is this many control pixels square.
    static constexpr int kCrossSide = 20;
};
