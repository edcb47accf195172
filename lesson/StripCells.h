#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// The cells of the colour strip: blocks of one colour inside the strip's
// frame, found in the installed picture itself so that any strip works.
class StripCells {
public:
    // Where a release picks a colour; the two pixels around it are frame.
    static constexpr QRect kInner{2, 2, 119, 23};

    // The cell showing `colour`: the block of that colour that starts at
    // its first pixel in reading order. Empty when no cell shows it, as for
    // the eraser's white.
    static QRect cellOf(const QImage& strip, QColor colour);
};
