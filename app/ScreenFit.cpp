/*
 * Turns the screen's free area, the frame and the window size into a shrink scale, and words the
 * warning for scales too small to read.
 */
#include "ScreenFit.h"

#include "ProductTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

ScreenFit::Decision ScreenFit::decide(QSize available, QMargins frame, QSize window, bool userScaled)
{
    // A screen that reports no area says nothing about fitting.
    if (userScaled || window.isEmpty() || available.isEmpty())
        return {};
    // Room left after the frame over the window size; e.g. 1358 free across for a 982-wide window
    // gives about 1.38.
    const double across = double(available.width() - frame.left() - frame.right()) / window.width();
    const double down = double(available.height() - frame.top() - frame.bottom()) / window.height();
    const double fit = std::min(across, down);
    // A fit of 0.926 becomes 0.92 below, and no scale goes under 0.5.
    if (fit >= 1.0)
        return {};
    // The small allowance keeps a fit of exactly 0.92 from becoming 0.91.
    const double scale = std::max(std::floor(fit * 100.0 + 1e-9) / 100.0, kSmallestScale);
    return {scale, scale < kReadableScale};
}

QString ScreenFit::tooSmallMessage()
{
    return QCoreApplication::translate(
               "ScreenFit", "This screen is smaller than %1 needs, so everything is shown smaller to fit. "
                            "Some words may be hard to read. On a bigger screen, %1 is shown at its "
                            "normal size.")
        .arg(productName());
}
