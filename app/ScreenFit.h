#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

// How much the whole interface must shrink so that the program's largest
// window, frame included, fits the free area of the screen (the work area,
// without panels and docks). Sizes are in the screen's pixels as the program
// sees them before it shrinks anything itself. Where the window fits, the
// answer is 1: nothing changes.
class ScreenFit {
public:
    // Below this the writing gets hard to read, and the learner is told so.
    static constexpr double kReadableScale = 0.7;
    // Smaller than this nothing is usable, so the program stops shrinking.
    static constexpr double kSmallestScale = 0.5;
    // What a window manager's title bar and borders usually add, for a
    // window that has not been shown yet.
    static constexpr QMargins kFrameEstimate{4, 40, 4, 4};

    struct Decision {
        double scale = 1.0;
        bool warn = false;

        friend bool operator==(const Decision&, const Decision&) = default;
    };

    // `available` is the screen's free area, `frame` what the window frame
    // adds around a window, `window` the largest window without its frame.
    // When the user has set Qt's own scale factor the program leaves the
    // scale alone. The scale is rounded down to hundredths.
    static Decision decide(QSize available, QMargins frame, QSize window, bool userScaled);

    // The message for a screen that needs a scale below kReadableScale.
    static QString tooSmallMessage();
};
