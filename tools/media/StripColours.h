#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

// The colour strip's cells (generated from resources/colours.tsv): the only
// colours a lesson may draw with, and the only colour names its texts use.
class StripColours {
public:
    struct Cell {
        QString name;  // as the learner reads it: "dark blue"
        QColor colour;
    };

    static const StripColours& strip();

    const std::vector<Cell>& cells() const { return m_cells; }
    // The cell painting `colour`, or nullptr when the strip has no such colour.
    const Cell* cellOf(const QColor& colour) const;
    // "black" and "white" in any spelling SVG allows: the Pen's ink and the paper.
    static bool isBlack(const QColor& colour) { return colour.rgb() == qRgb(0, 0, 0); }
    static bool isPaper(const QColor& colour) { return colour.rgb() == qRgb(0xff, 0xff, 0xff); }

    // The colour words of `text` that name no cell of the strip: "blue" where
    // the strip has "light blue" and "dark blue", "grey", "dark red".
    QStringList strangeColourWords(const QString& text) const;

private:
    std::vector<Cell> m_cells;
};
