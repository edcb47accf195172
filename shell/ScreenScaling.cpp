#include "ScreenScaling.h"

#include "DocumentWindow.h"
#include "LessonLayout.h"
#include "Platform.h"

#include <QGuiApplication>
#include <QScreen>

ScreenFit::Decision ScreenScaling::apply()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const bool userScaled = !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR");
    const ScreenFit::Decision decision =
        ScreenFit::decide(screen->availableGeometry().size(), ScreenFit::kFrameEstimate,
                          userScaled ? QSize() : largestWindow(), userScaled);
    DocumentWindow::setInterfaceScale(decision.scale);
    return decision;
}

void ScreenScaling::tellIfTooSmall(const ScreenFit::Decision& decision)
{
    if (decision.warn)
        platform().showMessage(ScreenFit::tooSmallMessage());
}

QSize ScreenScaling::largestWindow()
{
    // Measured rather than assumed: the menu bar's height is the style's.
    DocumentWindow probe(LessonLayout::kContent);
    probe.adjustSize();
    return probe.size();
}
