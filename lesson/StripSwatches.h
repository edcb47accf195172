#pragma once

#include <QColor>
#include <QString>

// The swatches of the colour strip, left to right: each one's colour and
// the name a learner reads and hears. They come from one table,
// resources/colours.tsv, from which the strip's picture is drawn and the
// lessons take their colour words as well.
class StripSwatches {
public:
    static int count();
    static QColor colour(int index);
    // The name as shown and spoken, in the learner's language.
    static QString name(int index);
    // The cell showing `colour`, or -1 when no cell does (the eraser's white).
    static int indexOf(QColor colour);
};
