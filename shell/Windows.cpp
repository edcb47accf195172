/*
 * Each accessor keeps its own function-local SingleWindow, so a kind has at most one live window.
 * When none is open, a lambda builds one, connects its signal to the application object, centres
 * it, runs its open steps and shows it. Wide and tall lesson pages share that builder, but each
 * layout has its own slot, so both can be open together.
 */
#include "Windows.h"

#include "AboutWindow.h"
#include "App.h"
#include "HelpWindow.h"
#include "IndexWindow.h"
#include "LessonLayout.h"
#include "LessonPageWindow.h"
#include "SingleWindow.h"

namespace {

LessonPageWindow* pageWindow(SingleWindow<LessonPageWindow>& open, LessonEntry::Layout kind)
{
    return open.obtain([kind] {
        auto* page = new LessonPageWindow(kind);
        // The page is the connection's context, so the connection ends when the page is destroyed.
        QObject::connect(page, &LessonPageWindow::returnToIndex, page,
                         [page] { App::instance()->returnToIndex(*page); });
        page->centreOnScreen();
        page->Event_Open();
        page->show();
        return page;
    });
}

}  // namespace

IndexWindow* wMain()
{
    static SingleWindow<IndexWindow> open;
    return open.obtain([] {
        auto* index = new IndexWindow;
        QObject::connect(index, &IndexWindow::lessonChosen, index,
                         [index] { App::instance()->startLesson(*index); });
        index->centreOnScreen();
        index->Event_Open();
        index->show();
        return index;
    });
}

LessonPageWindow* wWide()
{
    static SingleWindow<LessonPageWindow> open;
    return pageWindow(open, LessonEntry::Layout::wWide);
}

LessonPageWindow* wTall()
{
    static SingleWindow<LessonPageWindow> open;
    return pageWindow(open, LessonEntry::Layout::wTall);
}

HelpWindow* wHelp()
{
    static SingleWindow<HelpWindow> open;
    // Help and About are built and returned without being centred, opened or shown here.
    return open.obtain([] { return new HelpWindow; });
}

AboutWindow* wAbout()
{
    static SingleWindow<AboutWindow> open;
    return open.obtain([] { return new AboutWindow; });
}
