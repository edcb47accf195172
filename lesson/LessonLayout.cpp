/*
 * Gives the two fixed control layouts, each a function-local static returned by reference, so
 * every caller shares one instance.
 */
#include "LessonLayout.h"

// Built once on first call. Both canvases are 982 by 341, stacked 4 pixels apart (7 + 341 = 348,
// drawing area at 352). Only this layout has a brush toggle, at y 804, beyond the 765-pixel
// content height.
const LessonLayout& LessonLayout::wide()
{
    // Page above, sketch area below, two equal bands.
    static const LessonLayout layout{
        .cvGraphic = {11, 7, 982, 341},
        .cvDraw = {11, 352, 982, 341},
        .bbClear = {747, 730, 64, 26},
        .bbPrevious = {11, 730, 146, 26},
        .bbNext = {160, 730, 146, 26},
        .stTip = {27, 696, 943, 30},
        .bbIndex = {847, 730, 146, 26},
        .bbPen = {420, 798, 60, 22},
        .bbEraser = {688, 730, 60, 26},
        .bbPlus = {594, 798, 105, 22},
        .bbMinus = {486, 798, 105, 22},
        .cvPenColor = {546, 730, 122, 26},
        .stPenColor = {424, 772, 100, 14},
        .bbBigger = {393, 730, 32, 13},
        .bbSmaller = {393, 743, 32, 13},
        .modeButn = {QRect{424, 730, 40, 26}, QRect{462, 730, 40, 26}, QRect{501, 730, 40, 26}},
        .modeButn2 = QRect{249, 804, 40, 26},
        .bbCheck = {309, 730, 81, 26},
    };
    return layout;
}

// Columns are 488 wide and 7 pixels apart (10 + 488 = 498, drawing area at 505), each 706 of the
// 765-pixel height. There is no brush rectangle, so the window creates no modeButn2.
const LessonLayout& LessonLayout::tall()
{
    // Page on the left, sketch area on the right, two equal columns.
    static const LessonLayout layout{
        .cvGraphic = {10, 5, 488, 706},
        .cvDraw = {505, 5, 488, 706},
        .bbClear = {754, 733, 64, 26},
        .bbPrevious = {10, 733, 146, 26},
        .bbNext = {160, 733, 146, 26},
        .stTip = {27, 714, 943, 16},
        .bbIndex = {847, 733, 146, 26},
        .bbPen = {420, 798, 60, 22},
        .bbEraser = {695, 733, 60, 26},
        .bbPlus = {591, 798, 105, 22},
        .bbMinus = {486, 798, 105, 22},
        .cvPenColor = {544, 733, 122, 26},
        .stPenColor = {439, 771, 59, 14},
        .bbBigger = {393, 733, 32, 13},
        .bbSmaller = {393, 746, 32, 13},
        .modeButn = {QRect{424, 733, 40, 26}, QRect{462, 733, 40, 26}, QRect{501, 733, 40, 26}},
        .modeButn2 = std::nullopt,
        .bbCheck = {309, 733, 81, 26},
    };
    return layout;
}
