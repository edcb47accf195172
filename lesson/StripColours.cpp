/*
 * Builds the strip's colour table from DOODLE_COLOUR_TABLE, with each entry forced opaque. It maps
 * indices to colours and translated names, and colours back to indices.
 */
#include "StripColours.h"

#include "MediaTables.h"

#include <QCoreApplication>

#include <array>

namespace {

struct Entry {
    const char* name;
    QRgb rgb;
};

#define DOODLE_COLOUR_ENTRY(name, rgb) Entry{name, 0xff000000u | (rgb)},
constexpr Entry kColours[] = {DOODLE_COLOUR_TABLE(DOODLE_COLOUR_ENTRY)};
#undef DOODLE_COLOUR_ENTRY

}  // namespace

int StripColours::count()
{
    return int(std::size(kColours));
}

QColor StripColours::colour(int index)
{
    return QColor::fromRgb(kColours[index].rgb);
}

QString StripColours::name(int index)
{
    return QCoreApplication::translate("Colour", kColours[index].name);
}

int StripColours::indexOf(QColor colour)
{
    // Alpha is ignored, the first of any duplicate colours wins, and -1 means that no entry
    // matches.
    for (int i = 0; i < count(); ++i)
        if ((kColours[i].rgb & RGB_MASK) == (colour.rgb() & RGB_MASK))
            return i;
    return -1;
}
