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

// The last of them, which the menu commands go to, or nothing.
inline QWidget* frontmostOpenWindow()
{
    const QList<DocumentWindow*> open = openWindows();
    return open.isEmpty() ? nullptr : open.last();
}
