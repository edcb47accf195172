/*
 * Checks the About window against one shared bundle in which only the title and logo pictures are
 * installed. It covers the labels' texts, colours and fonts, which picture lands where in the 500
 * by 271 content area, the white version text drawn over the logo, and that Escape closes the
 * window. Each test fetches the open window through wAbout, or opens one. cleanup then closes it
 * and flushes deferred deletes, so the next test starts with a fresh window.
 */
#include "AboutWindow.h"
#include "BackdropCanvas.h"
#include "FakeBundle.h"
#include "ProductTexts.h"
#include "StartedGlobals.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QImage>
#include <QLabel>
#include <QPointer>

namespace {

// Returns the About window already among the top-level widgets, so several checks in one test
// share it; otherwise it makes and shows a new one that nothing parents, which closeAbout later
// disposes of.
AboutWindow* wAbout()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<AboutWindow*>(w))
            return about;
    auto* about = new AboutWindow;
    about->show();
    return about;
}

void closeAbout()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<AboutWindow*>(w))
            w->close();
    // Closing only schedules the deletion; delivering the deferred deletes now removes the window
    // before the next test's wAbout looks for one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Distinct colours painted into the fake pictures, so a sampled pixel tells which picture covers
// it.
const QColor kTitleGreen(0, 160, 80);
const QColor kLogoNavy(20, 30, 90);

}  // namespace

// Pictures are loaded once per run, so the whole run shares one bundle: the
// title and logo are installed, the maker's picture is not.
class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { closeAbout(); }
    void labels_data();
    void labels();
    void pictures();
    void versionOverTheLogo();
    void escapeCloses();

private:
    std::unique_ptr<FakeBundle> mBundle;
};

void TestAboutWindow::initTestCase()
{
    // Written once for the whole run, since pictures are loaded once; the pixel samples in
    // pictures rely on the sizes 385 by 58 and 286 by 100.
    mBundle = std::make_unique<FakeBundle>();
    QVERIFY(mBundle->write(QStringLiteral("BrindlecoveTitle.bmp"), bmpBytes(QSize(385, 58), kTitleGreen)));
    QVERIFY(mBundle->write(QStringLiteral("pLogoSmall.bmp"), bmpBytes(QSize(286, 100), kLogoNavy)));
}

void TestAboutWindow::init()
{
    useStartedGlobals();
}

void TestAboutWindow::labels_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // Each row names a label by object name; only the version label is white, since it is drawn
    // over the logo.
    QTest::newRow("developer") << "stDevelopedBy" << developerCredit() << QColor(Qt::black);
    QTest::newRow("artwork") << "stIllustratedBy" << artworkCredit() << QColor(Qt::black);
    QTest::newRow("copyright") << "stCopyright" << copyrightLine() << QColor(Qt::black);
    QTest::newRow("version") << "stVersion" << "v1.7" << QColor(Qt::white);
    // clang-format on
}

void TestAboutWindow::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    AboutWindow* window = wAbout();
    QCOMPARE(window->windowTitle(), QStringLiteral("About"));
    QCOMPARE(window->content()->size(), QSize(500, 271));

    auto* label = window->findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QVERIFY(!text.isEmpty());
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QCOMPARE(label->font().family(), QStringLiteral("Geneva"));
    QCOMPARE(label->font().pixelSize(), 10);
    QVERIFY(!label->font().bold());
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void TestAboutWindow::pictures()
{
    AboutWindow* window = wAbout();
    // The version label is a child of Canvas3, so it is painted on top of whatever that canvas
    // shows.
    QCOMPARE(window->stVersion->parentWidget(), window->Canvas3);

    const QImage image = window->content()->grab().toImage();
    QCOMPARE(image.size(), QSize(500, 271));
    QCOMPARE(image.pixelColor(60, 30), kTitleGreen);
    // The title reaches over the top rows of the maker's picture's canvas.
    QCOMPARE(image.pixelColor(100, 62), kTitleGreen);
    // The maker's picture is not installed: its canvas stays white.
    QCOMPARE(image.pixelColor(80, 120), QColor(Qt::white));
    // The logo is clipped to its canvas, 98 of its 100 rows.
    QCOMPARE(image.pixelColor(200, 100), kLogoNavy);
    // Row 173 still shows the logo and row 174 is white, so the canvas ends there, two rows short
    // of the picture's 100.
    QCOMPARE(image.pixelColor(200, 173), kLogoNavy);
    QCOMPARE(image.pixelColor(200, 174), QColor(Qt::white));
}

void TestAboutWindow::versionOverTheLogo()
{
    const QImage image = wAbout()->content()->grab().toImage();
    // Counts light pixels in the 70 by 20 box where the version text sits over the navy logo; any
    // light pixel there comes from the text, so more than 15 means the text is drawn on top rather
    // than hidden.
    int white = 0;
    for (int y = 146; y < 166; ++y)
        for (int x = 394; x < 464; ++x)
            white += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    QVERIFY2(white > 15, qPrintable(QString::number(white)));
}

void TestAboutWindow::escapeCloses()
{
    // QPointer turns null when the window is deleted, which is how the last check sees that Escape
    // both closed and destroyed it.
    QPointer<AboutWindow> window = wAbout();
    window->show();
    window->activateWindow();
    // Key clicks go to the active window, so the test waits until the window system has activated
    // it.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

DOODLE_TEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
