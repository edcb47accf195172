#pragma once

#include "DocumentWindow.h"

#include <QPointer>

// The one live window of a kind, behind its global accessor. The slot
// empties as soon as the window closes (its object is deleted later) or is
// destroyed, so the next call builds a fresh window.
template <class Window> class SingleWindow {
public:
    // The open window, or a new one from `make`, which runs its opening steps.
    template <class Make> Window* obtain(Make&& make)
    {
        if (!mWindow) {
            mWindow = make();
            QObject::connect(mWindow, &DocumentWindow::closed, mWindow, [this] { mWindow.clear(); });
        }
        return mWindow;
    }

private:
    QPointer<Window> mWindow;
};
