#include "PageArea.h"
#include "ColourStrip.h"
#include "FakeBundle.h"
#include "Globals.h"
#include "IndexWindow.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "PackFixture.h"
#include "PageLoader.h"
#include "SketchCanv.h"
#include "TestMain.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <memory>

using PackFixture::pageColour;
using Layout = LessonEntry::Layout;

namespace {

LessonPageWindow* open(int lesson)
{
    mGlobals.iLessonNumber = lesson;
    return LessonCatalogue::lookup(lesson).layout == Layout::wWide ? wWide() : wTall();
}

// The colour at the page area's top-left, as the learner sees it.
QColor shownColour(LessonPageWindow* window)
{
    return window->content()->grab().toImage().pixelColor(window->cvGraphic->geometry().topLeft());
}

QString sound(const char* item, int volume)
{
    return QStringLiteral("%1:%2").arg(QLatin1String(item)).arg(volume);
}

// Records whether an index window was up when the watched window closed.
class CloseWatcher : public QObject {
public:
    bool indexWasUp = false;
    bool closed = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            closed = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<IndexWindow*>(w) && w->isVisible())
                    indexWasUp = true;
        }
        return false;
    }
};

} // namespace

class TestPageWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void opensOnFirstPage_data();
    void opensOnFirstPage();
    void navigation_data();
    void navigation();
    void pageDrawnUnscaledAndClipped();
    void returnToIndex_data();
    void returnToIndex();
    void closeRequestIgnored();
    void tipGoesAfterItsTime();
    void drawingUntouchedByPageTurns();
    void packUnusableOnOpening_data();
    void packUnusableOnOpening();
    void packVanishesMidLesson();
    void unusableEntryLeavesPageEmpty();

private:
    std::unique_ptr<FakeBundle> mBundle;
    std::unique_ptr<MenuBar> mMenuBar;
};

void TestPageWindow::initTestCase()
{
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
    // Menu commands go to whichever page window is open.
    mMenuBar->setFrontmostProvider([]() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<LessonPageWindow*>(w) && w->isVisible())
                return w;
        return nullptr;
    });
}

void TestPageWindow::init()
{
    mGlobals = Globals{};
    mGlobals.sTheFont = QStringLiteral("Geneva");
    mGlobals.iTheFontSize = 12;
    mBundle = std::make_unique<FakeBundle>();
    QVERIFY(PackFixture::writePages(mBundle->packPath(), 1, 283));
    testPlatform().clear();
}

void TestPageWindow::cleanup()
{
    DocumentWindow::deleteAll();
    mBundle.reset();
}

void TestPageWindow::controlsAsDesigned_data()
{
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QRect>("graphic");
    QTest::addColumn<QRect>("draw");
    QTest::addColumn<QRect>("tip");
    QTest::addColumn<QRect>("next");
    QTest::addColumn<bool>("brush");
    QTest::newRow("wide") << 1 << QRect(11, 7, 982, 341) << QRect(11, 352, 982, 341)
                          << QRect(27, 696, 943, 30) << QRect(160, 730, 146, 26) << true;
    QTest::newRow("tall") << 2 << QRect(10, 5, 488, 706) << QRect(505, 5, 488, 706)
                          << QRect(27, 714, 943, 16) << QRect(160, 733, 146, 26) << false;
}

void TestPageWindow::controlsAsDesigned()
{
    QFETCH(int, lesson);
    QFETCH(QRect, graphic);
    QFETCH(QRect, draw);
    QFETCH(QRect, tip);
    QFETCH(QRect, next);
    QFETCH(bool, brush);
    LessonPageWindow* w = open(lesson);

    QCOMPARE(w->content()->size(), QSize(1005, 765));
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->cvGraphic->geometry(), graphic);
    QCOMPARE(w->cvDraw->geometry(), draw);
    QCOMPARE(w->stTip->geometry(), tip);
    QCOMPARE(w->bbNext->geometry(), next);
    QCOMPARE(w->modeButn2 != nullptr, brush);

    // Creation order is stacking order: later controls lie above earlier ones.
    QList<QWidget*> expected{w->cvGraphic, w->cvDraw, w->bbClear, w->bbPrevious, w->bbNext,
                             w->stTip, w->bbIndex, w->bbPen, w->bbEraser, w->bbPlus,
                             w->bbMinus, w->cvPenColor, w->stPenColor, w->bbBigger,
                             w->bbSmaller, w->modeButn[0], w->modeButn[1], w->modeButn[2]};
    if (brush)
        expected << w->modeButn2;
    QCOMPARE(w->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly), expected);

    struct Caption {
        QPushButton* button;
        const char* text;
        bool enabled;
        int pixels;  // 0: the system font
    };
    QList<Caption> captions{{w->bbClear, "Clear", true, 12},
                            {w->bbPrevious, "< Previous Page", false, 12},
                            {w->bbNext, "Next Page >", true, 12},
                            {w->bbIndex, "Index", true, 12},
                            {w->bbPen, "Pen", false, 0},
                            {w->bbEraser, "Eraser", true, 12},
                            {w->bbPlus, "- Lighter", false, 0},
                            {w->bbMinus, "+ Darker", false, 0},
                            {w->bbBigger, "+", true, 10},
                            {w->bbSmaller, "-", true, 10},
                            {w->modeButn[0], "Pen", true, 12},
                            {w->modeButn[1], "Line", true, 12},
                            {w->modeButn[2], "Oval", true, 12}};
    if (brush)
        captions.append({w->modeButn2, "Brush", false, 12});
    for (const Caption& c : captions) {
        QCOMPARE(c.button->text(), QString::fromLatin1(c.text));
        QCOMPARE(c.button->isEnabled(), c.enabled);
        QCOMPARE(c.button->focusPolicy(), Qt::NoFocus);
        if (c.pixels)
            QCOMPARE(c.button->font().pixelSize(), c.pixels);
        else
            QCOMPARE(c.button->font(), w->font());
    }
    QCOMPARE(w->stTip->font().pixelSize(), 10);
    QCOMPARE(w->stTip->text(),
             QStringLiteral("Use the provided examples and instructions to perform basic drawing practice in "
                            "the area above.  Once you understand the lesson use pencil and paper to work "
                            "through the lesson again."));
    QCOMPARE(w->stPenColor->text(), QStringLiteral("Pen Color:"));
    QVERIFY(!w->stPenColor->isVisible());
    QVERIFY(w->modeButn[0]->isChecked() && !w->modeButn[1]->isChecked() && !w->modeButn[2]->isChecked());

    // The inert controls lie wholly below the window's content.
    QList<QWidget*> hidden{w->bbPen, w->bbPlus, w->bbMinus, w->stPenColor};
    if (brush)
        hidden << w->modeButn2;
    for (QWidget* control : hidden)
        QVERIFY(control->y() >= 765);
    for (QWidget* control : expected)
        if (!hidden.contains(control))
            QVERIFY(QRect(QPoint(0, 0), QSize(1005, 765)).contains(control->geometry()));
}

void TestPageWindow::opensOnFirstPage_data()
{
    QTest::addColumn<int>("lesson");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("lesson 1") << 1 << Layout::wWide << 1 << 6;
    QTest::newRow("lesson 7") << 7 << Layout::wTall << 34 << 38;
    QTest::newRow("lesson 28") << 28 << Layout::wWide << 153 << 157;
    QTest::newRow("lesson 44, lips") << 44 << Layout::wWide << 248 << 253;
    QTest::newRow("lesson 45, eye") << 45 << Layout::wTall << 254 << 258;
    QTest::newRow("lesson 50") << 50 << Layout::wTall << 279 << 283;
}

void TestPageWindow::opensOnFirstPage()
{
    QFETCH(int, lesson);
    QFETCH(Layout, layout);
    QFETCH(int, first);
    QFETCH(int, last);
    LessonPageWindow* w = open(lesson);

    QCOMPARE(w->kind(), layout);
    QCOMPARE(w->windowTitle(), QStringLiteral("Doodlewise - Lesson %1").arg(lesson));
    QCOMPARE(w->pages.iMinPageNumber, first);
    QCOMPARE(w->pages.iPageNumber, first);
    QCOMPARE(w->pages.iMaxPageNumber, last);
    QCOMPARE(shownColour(w), pageColour(first));
    QVERIFY(!w->bbPrevious->isEnabled());
    QVERIFY(w->bbNext->isEnabled());
    QVERIFY(w->stTip->isVisible());
    QVERIFY(w->isVisible());
    QVERIFY(testPlatform().events.isEmpty());
    // The accessor gives the open window, not another.
    QCOMPARE(open(lesson), w);
}

void TestPageWindow::navigation_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("buttons") << false;
    QTest::newRow("menu") << true;
}

void TestPageWindow::navigation()
{
    QFETCH(bool, byMenu);
    LessonPageWindow* w = open(9);  // pages 45 to 51
    const auto next = [&] {
        if (byMenu)
            mMenuBar->choose(QStringLiteral("NavigationNextPage"));
        else
            w->mNext();  // also the guard, which a disabled button cannot reach
    };
    const auto previous = [&] {
        if (byMenu)
            mMenuBar->choose(QStringLiteral("NavigationPreviousPage"));
        else
            w->mPrevious();
    };
    const auto check = [&](int page) {
        QCOMPARE(w->pages.iPageNumber, page);
        QCOMPARE(shownColour(w), pageColour(page));
        QCOMPARE(w->bbPrevious->isEnabled(), page != 45);
        QCOMPARE(w->bbNext->isEnabled(), page != 51);
        mMenuBar->runEnablingPass();
        QCOMPARE(mMenuBar->isEnabled(QStringLiteral("NavigationPreviousPage")), page != 45);
        QCOMPARE(mMenuBar->isEnabled(QStringLiteral("NavigationNextPage")), page != 51);
        QVERIFY(mMenuBar->isEnabled(QStringLiteral("FileReturntoIndex")));
    };
    check(45);

    for (int page = 46; page <= 51; ++page) {
        testPlatform().clear();
        next();
        QCOMPARE(testPlatform().events, QStringList{"sound:" + sound("SelectCongaHi", 100)});
        check(page);
    }
    // On the last page a step forward only sounds the alert; the menu item is
    // disabled, so only a direct call gets there.
    testPlatform().clear();
    w->mNext();
    QCOMPARE(testPlatform().events, QStringList{"beep"});
    check(51);

    for (int page = 50; page >= 45; --page) {
        testPlatform().clear();
        previous();
        QCOMPARE(testPlatform().events, QStringList{"sound:" + sound("SelectCongaLow", 100)});
        check(page);
    }
    testPlatform().clear();
    w->mPrevious();
    QCOMPARE(testPlatform().events, QStringList{"beep"});
    check(45);
}

void TestPageWindow::pageDrawnUnscaledAndClipped()
{
    // A page bigger than the area, red with a blue column and row just
    // inside the area's right and bottom edges.
    QImage big(1100, 400, QImage::Format_RGB32);
    big.fill(Qt::red);
    for (int y = 0; y < big.height(); ++y)
        big.setPixelColor(981, y, Qt::blue);
    for (int x = 0; x < big.width(); ++x)
        big.setPixelColor(x, 340, Qt::blue);
    QVERIFY(writePack(mBundle->packPath(), {{QStringLiteral("1.bmp"), bmpBytes(big)}},
                      PackStorage::Stored));

    LessonPageWindow* w = open(1);
    const QImage shot = w->content()->grab().toImage();
    const QPoint origin = w->cvGraphic->geometry().topLeft();
    QCOMPARE(shot.pixelColor(origin), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(origin + QPoint(980, 339)), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(origin + QPoint(981, 100)), QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(origin + QPoint(100, 340)), QColor(Qt::blue));
    // Nothing of it beyond the area: the sketch area below stays white.
    QCOMPARE(shot.pixelColor(w->cvDraw->geometry().topLeft()), QColor(Qt::white));
    QVERIFY(shot.pixelColor(origin + QPoint(982, 100)) != QColor(Qt::red));
}

void TestPageWindow::returnToIndex_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Index button") << false;
    QTest::newRow("Return to Index") << true;
}

void TestPageWindow::returnToIndex()
{
    QFETCH(bool, byMenu);
    mGlobals.iTabPanels = 3;
    LessonPageWindow* w = open(34);
    QPointer<LessonPageWindow> page(w);
    CloseWatcher watcher;
    w->installEventFilter(&watcher);
    testPlatform().clear();

    if (byMenu)
        mMenuBar->choose(QStringLiteral("FileReturntoIndex"));
    else
        w->bbIndex->click();

    QCOMPARE(testPlatform().sounds().value(0), sound("BreathDown", 50));
    QVERIFY(testPlatform().quits().isEmpty());
    QVERIFY(watcher.closed);
    QVERIFY(watcher.indexWasUp);
    QVERIFY(!w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(page.isNull());
    IndexWindow* index = wMain();
    QVERIFY(index->isVisible());
    QCOMPARE(index->TabPanel1->currentIndex(), 3);

    // The lesson again: a fresh window on its first page with the tip.
    LessonPageWindow* again = open(34);
    QCOMPARE(again->pages.iPageNumber, 189);
    QVERIFY(again->stTip->isVisible());
}

void TestPageWindow::closeRequestIgnored()
{
    LessonPageWindow* w = open(3);
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    QCOMPARE(wWide(), w);
    QVERIFY(testPlatform().events.isEmpty());
}

void TestPageWindow::tipGoesAfterItsTime()
{
    LessonPageWindow* w = open(3);
    QVERIFY(w->Timer1->isSingleShot());
    QCOMPARE(w->Timer1->interval(), 30000);
    QVERIFY(w->Timer1->isActive());
    const int left = w->Timer1->remainingTime();
    w->mNext();
    QVERIFY(w->Timer1->remainingTime() <= left);  // page turns do not restart it
    QVERIFY(w->stTip->isVisible());

    w->Timer1_Action();
    QVERIFY(!w->stTip->isVisible());
    w->mNext();
    w->mPrevious();
    QVERIFY(!w->stTip->isVisible());
}

void TestPageWindow::drawingUntouchedByPageTurns()
{
    LessonPageWindow* w = open(10);
    SketchCanv* canvas = w->cvDraw;
    QCOMPARE(canvas->geometry(), QRect(11, 352, 982, 341));
    canvas->Event_MouseDown(10, 10);
    canvas->Event_MouseDrag(200, 120);
    canvas->Event_MouseUp(200, 120);
    const QImage drawing = canvas->mBigBuf.copy();
    QImage blank(drawing.size(), drawing.format());
    blank.fill(Qt::white);
    QVERIFY(drawing != blank);

    w->mNext();
    w->mNext();
    w->mPrevious();
    QCOMPARE(w->cvDraw, canvas);
    QCOMPARE(canvas->mBigBuf, drawing);
}

void TestPageWindow::packUnusableOnOpening_data()
{
    QTest::addColumn<QString>("bundleName");
    QTest::addColumn<QByteArray>("pack");  // null: no pack file
    QTest::addColumn<QString>("message");
    const QString missing = PageLoader::missingMessage();
    const QString broken = PageLoader::notAPackMessage();
    QTest::newRow("no pack") << "Doodlewise.app" << QByteArray() << missing;
    QTest::newRow("renamed bundle") << "Sketchbook.app" << QByteArray("pack") << missing;
    QTest::newRow("not a zip") << "Doodlewise.app" << QByteArray("plain text\n") << broken;
    QTest::newRow("truncated zip") << "Doodlewise.app" << QByteArray("truncate") << broken;
}

void TestPageWindow::packUnusableOnOpening()
{
    QFETCH(QString, bundleName);
    QFETCH(QByteArray, pack);
    QFETCH(QString, message);
    mBundle.reset();
    mBundle = std::make_unique<FakeBundle>(bundleName);
    if (pack == "pack" || pack == "truncate") {
        QVERIFY(PackFixture::writePages(mBundle->packPath(), 1, 20));
        if (pack == "truncate")
            QVERIFY(QFile::resize(mBundle->packPath(), QFileInfo(mBundle->packPath()).size() - 100));
    } else if (!pack.isNull()) {
        QVERIFY(mBundle->write(QStringLiteral("ZLKResources"), pack));
    }
    testPlatform().clear();

    LessonPageWindow* w = open(2);
    QCOMPARE(testPlatform().events, QStringList({"message:" + message, "quit:0"}));
    QVERIFY(w->cvGraphic->backdrop().isNull());
}

void TestPageWindow::packVanishesMidLesson()
{
    LessonPageWindow* w = open(28);
    w->mNext();
    QCOMPARE(shownColour(w), pageColour(154));
    QVERIFY(QFile::remove(mBundle->packPath()));
    testPlatform().clear();

    w->mNext();
    QCOMPARE(testPlatform().events,
             QStringList({"sound:" + sound("SelectCongaHi", 100), "message:" + PageLoader::missingMessage(),
                          "quit:0"}));
}

void TestPageWindow::unusableEntryLeavesPageEmpty()
{
    std::vector<PackEntry> entries{{QStringLiteral("153.bmp"), PackFixture::pagePicture(153)},
                                   {QStringLiteral("154.bmp"), QByteArray("not a bitmap")},
                                   {QStringLiteral("156.bmp"), PackFixture::pagePicture(156)}};
    QVERIFY(writePack(mBundle->packPath(), entries, PackStorage::Stored));
    LessonPageWindow* w = open(28);
    const QColor empty = [&] {
        QImage shot = w->content()->grab().toImage();
        return shot.pixelColor(w->cvGraphic->geometry().topLeft() + QPoint(500, 200));
    }();
    testPlatform().clear();

    w->mNext();  // 154: undecodable
    QVERIFY(w->cvGraphic->backdrop().isNull());
    QVERIFY(w->cvGraphic->isUnreadable());
    QCOMPARE(shownColour(w), empty);
    // The learner is told, in the middle of the area itself.
    const QImage shot = w->content()->grab().toImage();
    const QRect area = w->cvGraphic->geometry();
    int lettering = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        lettering += shot.pixelColor(x, area.center().y()) != shot.pixelColor(x, area.top() + 20);
    QVERIFY(lettering > 20);
    w->mNext();  // 155: not in the pack
    QVERIFY(w->cvGraphic->isUnreadable());
    w->mNext();  // 156: there again
    QVERIFY(!w->cvGraphic->isUnreadable());
    QCOMPARE(shownColour(w), pageColour(156));
    QVERIFY(testPlatform().messages().isEmpty());
    QVERIFY(testPlatform().quits().isEmpty());
    QVERIFY(w->bbNext->isEnabled() && w->bbPrevious->isEnabled());
}

DOODLE_TEST_MAIN(TestPageWindow)
#include "tst_pagewindow.moc"
