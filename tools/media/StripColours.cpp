#include "StripColours.h"

#include "MediaTables.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Words a text might use for a colour, on the strip or not; "white" is the
// paper, which the texts may name ("leave a white spot").
const QStringList kColourWords = {
    QStringLiteral("red"),     QStringLiteral("orange"),  QStringLiteral("yellow"),
    QStringLiteral("green"),   QStringLiteral("blue"),    QStringLiteral("purple"),
    QStringLiteral("pink"),    QStringLiteral("brown"),   QStringLiteral("black"),
    QStringLiteral("grey"),    QStringLiteral("gray"),    QStringLiteral("violet"),
    QStringLiteral("gold"),    QStringLiteral("golden"),  QStringLiteral("silver"),
    QStringLiteral("cyan"),    QStringLiteral("magenta"), QStringLiteral("turquoise"),
    QStringLiteral("navy"),    QStringLiteral("beige"),   QStringLiteral("crimson"),
    QStringLiteral("scarlet"), QStringLiteral("lilac"),   QStringLiteral("maroon"),
    QStringLiteral("indigo"),
};
// Words that make another colour of a strip colour ("dark red"), unless the
// pair is itself a cell's name ("dark blue").
const QStringList kShades = {QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("pale"),
                             QStringLiteral("bright"), QStringLiteral("deep")};

}  // namespace

const StripColours& StripColours::strip()
{
    static const StripColours table = [] {
        StripColours strip;
#define DOODLE_COLOUR_CELL(name, colour) strip.m_cells.push_back({QStringLiteral(name), QColor(colour)});
        DOODLE_COLOUR_TABLE(DOODLE_COLOUR_CELL)
#undef DOODLE_COLOUR_CELL
        return strip;
    }();
    return table;
}

const StripColours::Cell* StripColours::cellOf(const QColor& colour) const
{
    for (const Cell& cell : m_cells)
        if (cell.colour.rgb() == colour.rgb())
            return &cell;
    return nullptr;
}

QStringList StripColours::strangeColourWords(const QString& text) const
{
    auto isCell = [this](const QString& name) {
        return std::any_of(m_cells.begin(), m_cells.end(), [&](const Cell& c) { return c.name == name; });
    };
    static const QRegularExpression word(QStringLiteral("[a-z]+"));
    QStringList words;
    for (auto it = word.globalMatch(text.toLower()); it.hasNext();)
        words << it.next().captured();
    QStringList strange;
    for (int i = 0; i < words.size(); ++i) {
        if (!kColourWords.contains(words[i]))
            continue;
        const bool shaded = i > 0 && kShades.contains(words[i - 1]);
        const QString name = shaded ? words[i - 1] + QLatin1Char(' ') + words[i] : words[i];
        if (!isCell(name))
            strange << name;
    }
    return strange;
}
