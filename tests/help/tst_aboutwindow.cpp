#include "AboutWindow.h"
#include "App.h"
#include "BackdropCanvas.h"
#include "FakeBundle.h"
#include "Globals.h"
#include "MenuBar.h"
#include "ProductTexts.h"
#include "RecordingPlatform.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

int aboutWindows()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<AboutWindow*>(w) ? 1 : 0;
    return count;
}

void closeAbout()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<AboutWindow*>(w))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QColor kTitleGreen(0, 160, 80);
const QColor kLogoNavy(20, 30, 90);

} // namespace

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
    void singleInstance();
    void aboutCommandOpensOrRaises();

private:
    std::unique_ptr<FakeBundle> mBundle;
};

void TestAboutWindow::initTestCase()
{
    mBundle = std::make_unique<FakeBundle>();
    QVERIFY(mBundle->write(QStringLiteral("BrindlecoveTitle.bmp"), bmpBytes(QSize(385, 58), kTitleGreen)));
    QVERIFY(mBundle->write(QStringLiteral("pLogoSmall.bmp"), bmpBytes(QSize(286, 100), kLogoNavy)));
}

void TestAboutWindow::init()
{
    mGlobals.sTheFont = QStringLiteral("Geneva");
    mGlobals.iTheFontSize = 12;
}

void TestAboutWindow::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("developer") << "stDevelopedBy" << QRect(28, 192, 423, 20) << developerCredit()
                               << QColor(Qt::black);
    QTest::newRow("artwork") << "stIllustratedBy" << QRect(28, 211, 425, 20) << artworkCredit()
                             << QColor(Qt::black);
    QTest::newRow("copyright") << "stCopyright" << QRect(28, 234, 444, 29) << copyrightLine()
                               << QColor(Qt::black);
    // Inside the logo's canvas, at 394, 146 in the window.
    QTest::newRow("version") << "stVersion" << QRect(216, 70, 70, 20) << "v1.7" << QColor(Qt::white);
}

void TestAboutWindow::labels()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    AboutWindow* window = wAbout();
    QCOMPARE(window->windowTitle(), QStringLiteral("About"));
    QCOMPARE(window->content()->size(), QSize(500, 271));

    auto* label = window->findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->geometry(), geometry);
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
    QCOMPARE(window->Canvas1->geometry(), QRect(20, 58, 127, 127));
    QCOMPARE(window->Canvas2->geometry(), QRect(37, 6, 385, 58));
    QCOMPARE(window->Canvas3->geometry(), QRect(178, 76, 286, 98));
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
    QCOMPARE(image.pixelColor(200, 173), kLogoNavy);
    QCOMPARE(image.pixelColor(200, 174), QColor(Qt::white));
}

void TestAboutWindow::versionOverTheLogo()
{
    const QImage image = wAbout()->content()->grab().toImage();
    int white = 0;
    for (int y = 146; y < 166; ++y)
        for (int x = 394; x < 464; ++x)
            white += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    QVERIFY2(white > 15, qPrintable(QString::number(white)));
}

void TestAboutWindow::singleInstance()
{
    QPointer<AboutWindow> first = wAbout();
    QCOMPARE(wAbout(), first.data());
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(wAbout());
    QCOMPARE(aboutWindows(), 1);
}

void TestAboutWindow::aboutCommandOpensOrRaises()
{
    MenuBar bar;
    App::instance()->bindMenuHandlers(bar);
    for (int i = 0; i < 2; ++i) {
        bar.runEnablingPass();
        bar.choose(QStringLiteral("HelpAbout"));
    }
    QCOMPARE(aboutWindows(), 1);
    QVERIFY(wAbout()->isVisible());
}

int main(int argc, char** argv)
{
    App app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    setPlatform(&testPlatform());
    TestAboutWindow tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_aboutwindow.moc"
