#include "ScreenScaling.h"

#include "DocumentWindow.h"
#include "InterfaceScale.h"
#include "LessonLayout.h"
#include "Platform.h"

#include <QApplication>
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
    // The windows are measured as designed.
    InterfaceScale::set(1.0);
    const QSize available = screen->availableGeometry().size();
    // A screen with room for any menu bar needs no measuring, so start-up
    // costs nothing there.
    const QSize roomy = LessonLayout::kContent + QSize(0, kMenuBarAtMost);
    ScreenFit::Decision decision = ScreenFit::decide(available, ScreenFit::kFrameEstimate, roomy, userScaled);
    if (decision.scale < 1.0)
        decision = ScreenFit::decide(available, ScreenFit::kFrameEstimate, largestWindow(), userScaled);
    InterfaceScale::set(decision.scale);
    if (InterfaceScale::isScaled())
        QApplication::setFont(scaledFont(QApplication::font()));
    return decision;
}

QFont ScreenScaling::scaledFont(QFont font)
{
    // Menus, message boxes and dialogs take the application's font; they
    // shrink with the windows they belong to.
    if (font.pixelSize() > 0)
        font.setPixelSize(InterfaceScale::pixels(font.pixelSize()));
    else
        font.setPointSizeF(font.pointSizeF() * InterfaceScale::factor());
    return font;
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
