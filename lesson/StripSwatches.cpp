/*
 * Gives each swatch of the colour strip by its position, using one compile-time table built from
 * DOODLE_COLOUR_TABLE; indexOf maps a colour back to its position, or -1.
 */
#include "StripSwatches.h"

#include "MediaTables.h"

#include <QCoreApplication>

#include <array>

namespace {

struct Entry {
    const char* name;    // as in the table; shown through the "Colour" translations
    const char* colour;  // "#rrggbb"
};

// Each table row becomes "Entry{name, colour}," and the array's initialiser accepts the trailing
// comma.
#define DOODLE_COLOUR_ENTRY(name, colour) Entry{name, colour},
constexpr Entry kColours[] = {DOODLE_COLOUR_TABLE(DOODLE_COLOUR_ENTRY)};
#undef DOODLE_COLOUR_ENTRY

}  // namespace

int StripSwatches::count()
{
    return int(std::size(kColours));
}

QColor StripSwatches::colour(int index)
{
    return QColor(QLatin1String(kColours[index].colour));
}

QString StripSwatches::name(int index)
{
    return QCoreApplication::translate("Colour", kColours[index].name);
}

int StripSwatches::indexOf(QColor colour)
{
    // A linear search in strip order, so the first matching swatch wins.
    for (int i = 0; i < count(); ++i)
        if (StripSwatches::colour(i).rgb() == colour.rgb())
            return i;
    return -1;
}
