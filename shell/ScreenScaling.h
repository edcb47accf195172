#pragma once

#include "ScreenFit.h"

#include <QFont>

// Start-up's part in fitting a small screen: the main screen is read once,
// before the first window opens, and one scale holds for the whole run.
class ScreenScaling {
public:
    // Decides the scale for the main screen and makes every window from now
    // on show at it, the application's font (menus, message boxes, dialogs)
    // included. A scale factor the user gave Qt is left alone.
    static ScreenFit::Decision apply();
    // `font` at the interface scale.
    static QFont scaledFont(QFont font);
    // Tells the learner, through the seam, when the screen needed more
    // shrinking than reads well; then the program goes on.
    static void tellIfTooSmall(const ScreenFit::Decision& decision);
    // The lesson page window with its menu bar, unscaled: the largest window.
    static QSize largestWindow();
};
