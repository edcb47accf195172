// Every window of the program as the learner sees it, with the media the
// build installed, held against its reference picture. `make
// reference-pictures` rewrites the pictures after a deliberate change.
#include "AboutWindow.h"
#include "HelpWindow.h"
#include "IndexWindow.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "ProgramStyle.h"
#include "ReferencePicture.h"
#include "StartedGlobals.h"
#include "TestMain.h"

#include <QDir>
#include <memory>

// Each row builds one window itself, shows it and compares a grab of it with that row's reference
// picture.
class TestWindowPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void looksAsDesigned_data();
    void looksAsDesigned();

private:
    std::unique_ptr<MenuBar> mMenuBar;
};

void TestWindowPictures::initTestCase()
{
    testPlatform().executable = QStringLiteral(DOODLE_BUNDLE_EXECUTABLE);
    // The program's style, as start-up installs it.
    QApplication::setStyle(new ProgramStyle);
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
}

void TestWindowPictures::cleanup()
{
    // Deletes every window the row made, so the next row's window is built and shown alone.
    DocumentWindow::deleteAll();
}

void TestWindowPictures::looksAsDesigned_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    for (const char* name : {"index", "lesson-wide", "lesson-tall", "help", "about"})
        QTest::newRow(name) << QString::fromLatin1(name);
    // clang-format on
}

void TestWindowPictures::looksAsDesigned()
{
    QFETCH(QString, window);
    // The tall lesson row starts the globals on lesson 2 and every other row on lesson 1; the
    // lesson page takes its layout from the catalogue entry for that number.
    useStartedGlobals(window == QLatin1String("lesson-tall") ? 2 : 1);
    DocumentWindow* shown = nullptr;
    if (window == QLatin1String("index")) {
        auto* index = new IndexWindow;
        index->Event_Open();
        shown = index;
    } else if (window.startsWith(QLatin1String("lesson"))) {
        auto* page = new LessonPageWindow(LessonCatalogue::lookup(mGlobals.iLessonNumber).layout);
        page->Event_Open();
        shown = page;
    } else if (window == QLatin1String("help")) {
        shown = new HelpWindow;
    } else {
        shown = new AboutWindow;
    }
    // Shown before the grab, and the picture it is held against is named after the row, such as
    // lesson-wide.png.
    shown->show();
    QString why;
    const QString reference =
        QDir(QStringLiteral(DOODLE_REFERENCE_DIR)).filePath(window + QStringLiteral(".png"));
    QVERIFY2(ReferencePicture::matches(shown->grab().toImage(), reference, &why), qPrintable(why));
}

DOODLE_TEST_MAIN(TestWindowPictures)
#include "tst_windowpictures.moc"
