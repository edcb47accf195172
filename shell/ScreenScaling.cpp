#include "ScreenScaling.h"

#include "DocumentWindow.h"
#include "LessonLayout.h"
#include "Platform.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Taller than the menu bar of any style at any usual font size.
constexpr int kMenuBarAtMost = 80;

}  // namespace

ScreenFit::Decision ScreenScaling::apply()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const bool userScaled = !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR");
    const QSize available = screen->availableGeometry().size();
    // A screen with room for any menu bar needs no measuring, so start-up
    // costs nothing there.
    const QSize roomy = LessonLayout::kContent + QSize(0, kMenuBarAtMost);
    ScreenFit::Decision decision = ScreenFit::decide(available, ScreenFit::kFrameEstimate, roomy, userScaled);
    if (decision.scale < 1.0)
        decision = ScreenFit::decide(available, ScreenFit::kFrameEstimate, largestWindow(), userScaled);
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
