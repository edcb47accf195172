#pragma once

#include <QString>
#include <cstdint>

// The state that outlives a window. Zero-filled when the program loads;
// start-up gives it its start values once, and nothing keeps it between runs.
struct Globals {
    std::int32_t iLessonNumber = 0;  // the lesson being taught, 1 to 50
    std::int32_t iTabPanels = 0;     // the index tab last selected, 0 to 4
    QString sTheFont;                // interface font of every window
    std::int32_t iTheFontSize = 0;
};

extern Globals mGlobals;
