#include "App.h"
#include "DocumentWindow.h"
#include "FileTypes.h"
#include "IndexWindow.h"
#include "MenuBar.h"
#include "QtPlatform.h"

#include <QPointer>

int main(int argc, char** argv)
{
    registerFileTypes();
    App app(argc, argv);
    QtPlatform seam;
    setPlatform(&seam);

    MenuBar menuBar;
    installMenuBar(&menuBar);
    app.bindMenuHandlers(menuBar);

    app.Event_Open();
    if (seam.quitRequested())
        return seam.exitStatus();

    // The first window; its own close decides when the program ends.
    app.setQuitOnLastWindowClosed(false);
    wMain();

    const int status = app.exec();
    // The windows go before the application object. Deleting one takes its
    // own pop-ups with it, so each is checked for still being there.
    QList<QPointer<DocumentWindow>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DocumentWindow*>(widget))
            windows << window;
    for (const QPointer<DocumentWindow>& window : windows)
        delete window.data();
    return status;
}
