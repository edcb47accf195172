#pragma once

#include "DocumentWindow.h"

#include <QApplication>
#include <QList>

// The program's windows the learner can see, as a window manager would list
// them.
inline QList<DocumentWindow*> openWindows()
{
    QList<DocumentWindow*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DocumentWindow*>(w); window && window->isVisible())
            windows << window;
    return windows;
}
