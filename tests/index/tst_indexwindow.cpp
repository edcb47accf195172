#include "BackdropCanvas.h"
#include "FakeBundle.h"
#include "Globals.h"
#include "IndexWindow.h"
#include "LessonCatalogue.h"
#include "LessonPageWindow.h"
#include "Media.h"
#include "PackFixture.h"
#include "RowBand.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

using Layout = LessonEntry::Layout;

namespace {

// Each lesson picture in its own colour, so a button shows whose it is.
QColor pictureColour(const char* fileName)
{
    return QColor(0xc0, int(qHash(QByteArray(fileName)) % 200), 0x20);
}

QImage solid(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The portrait darkens row by row, to show which of its rows is on screen.
QImage rowGradient(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, QColor(255 - y, 40, 40));
    return picture;
}

QList<QPointer<DocumentWindow>> openWindows()
{
    QList<QPointer<DocumentWindow>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DocumentWindow*>(w); window && window->isVisible())
            windows << window;
    return windows;
}

} // namespace

class TestIndexWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAsDesigned();
    void buttons_data();
    void buttons();
    void rowBandsAndPortrait();
    void tabSounds();
    void choosingALesson_data();
    void choosingALesson();
    void tabComesBackAfterALesson();
    void closingWithoutChoiceQuits();
    void webLink();

private:
    std::unique_ptr<FakeBundle> mBundle;
};

void TestIndexWindow::initTestCase()
{
    // Pictures are loaded once per run, so one bundle serves every test.
    mBundle = std::make_unique<FakeBundle>();
    for (const LessonEntry& entry : LessonCatalogue::entries())
        QVERIFY(mBundle->write(QString::fromLatin1(entry.picture->fileName()),
                               bmpBytes(solid(QSize(120, 120), pictureColour(entry.picture->fileName())))));
    QVERIFY(mBundle->write(QStringLiteral("pQuellbrook.bmp"), bmpBytes(rowGradient(QSize(73, 120)))));
    QVERIFY(mBundle->write(QStringLiteral("pLogoSmall.bmp"), bmpBytes(solid(QSize(286, 100), Qt::yellow))));
    QVERIFY(PackFixture::writePages(mBundle->packPath(), 1, 283));
}

void TestIndexWindow::init()
{
    mGlobals = Globals{};
    mGlobals.iLessonNumber = 1;
    mGlobals.sTheFont = QStringLiteral("Geneva");
    mGlobals.iTheFontSize = 12;
    testPlatform().clear();
}

void TestIndexWindow::cleanup()
{
    DocumentWindow::deleteAll();
}

void TestIndexWindow::windowAsDesigned()
{
    IndexWindow* w = wMain();
    QCOMPARE(wMain(), w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->content()->size(), QSize(1005, 550));
    QVERIFY(w->windowTitle().isEmpty());
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!w->bOptionPicked);

    QCOMPARE(w->TabPanel1->geometry(), QRect(54, 100, 917, 430));
    QStringList captions;
    for (int tab = 0; tab < w->TabPanel1->count(); ++tab)
        captions << w->TabPanel1->tabText(tab);
    QCOMPARE(captions, QStringList({"Lessons 1 to 10", "Lessons 11 to 20", "Lessons 21 to 30",
                                    "Lessons 31 to 40", "Lessons 41 to 50"}));
    QCOMPARE(w->TabPanel1->currentIndex(), 0);
    QCOMPARE(w->TabPanel1->font().family(), QStringLiteral("Geneva"));
    QCOMPARE(w->TabPanel1->font().pixelSize(), 12);
    QCOMPARE(w->Canvas1->geometry(), QRect(100, -5, 73, 120));
    QCOMPARE(w->Canvas2->geometry(), QRect(394, 1, 286, 100));
    QCOMPARE(w->stWeb->geometry(), QRect(56, 529, 915, 20));

    // Creation order is stacking order: per tab a band, its row, the other
    // band, its row; then the two pictures above the tab panel, then the link.
    QList<QWidget*> expected{w->TabPanel1};
    for (int tab = 0; tab < 5; ++tab)
        for (int row = 0; row < 2; ++row) {
            expected << w->Rectangle.at(std::size_t(tab * 2 + row));
            for (int column = 0; column < 5; ++column)
                expected << w->bbLessonChoice.at(std::size_t(tab * 10 + row * 5 + column));
        }
    expected << w->Canvas1 << w->Canvas2 << w->stWeb;
    QCOMPARE(w->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly), expected);

    const QImage shot = w->content()->grab().toImage();
    QCOMPARE(shot.pixelColor(5, 60), QColor(0x0000ff));
    QCOMPARE(shot.pixelColor(500, 50), QColor(Qt::yellow));  // the logo
}

void TestIndexWindow::buttons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("lesson 1") << 0 << 0 << QPoint(130, 187);
    QTest::newRow("lesson 5") << 4 << 0 << QPoint(774, 187);
    QTest::newRow("lesson 6") << 5 << 0 << QPoint(130, 353);
    QTest::newRow("lesson 28") << 27 << 2 << QPoint(452, 353);
    QTest::newRow("lesson 44") << 43 << 4 << QPoint(613, 187);
    QTest::newRow("lesson 45") << 44 << 4 << QPoint(774, 187);
    QTest::newRow("lesson 50") << 49 << 4 << QPoint(774, 353);
}

void TestIndexWindow::buttons()
{
    QFETCH(int, button);
    QFETCH(int, tab);
    QFETCH(QPoint, topLeft);
    IndexWindow* w = wMain();
    QPushButton* b = w->bbLessonChoice.at(std::size_t(button));
    QCOMPARE(b->geometry(), QRect(topLeft, QSize(128, 128)));
    QVERIFY(b->text().isEmpty());
    QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    const char* picture = LessonCatalogue::lookup(button + 1).picture->fileName();
    QCOMPARE(b->icon().pixmap(120).toImage().pixelColor(60, 60), pictureColour(picture));

    // Only the selected tab's buttons show.
    QCOMPARE(b->isVisible(), tab == 0);
    w->TabPanel1->setCurrentIndex(tab);
    QVERIFY(b->isVisible());
    for (int i = 0; i < 50; ++i)
        QCOMPARE(w->bbLessonChoice.at(std::size_t(i))->isVisible(), i / 10 == tab);
    for (int r = 0; r < 10; ++r)
        QCOMPARE(w->Rectangle.at(std::size_t(r))->isVisible(), r / 2 == tab);
}

void TestIndexWindow::rowBandsAndPortrait()
{
    IndexWindow* w = wMain();
    w->TabPanel1->setCurrentIndex(3);
    const QImage shot = w->content()->grab().toImage();
    // "Lessons 31 to 40": bands from x 110, the upper one edged in violet.
    QCOMPARE(shot.pixelColor(110, 201), QColor(0x400080));  // top-left border
    QCOMPARE(shot.pixelColor(115, 250), QColor(0x0080ff));  // fill
    QCOMPARE(shot.pixelColor(115, 300), QColor(Qt::black)); // bottom border
    QCOMPARE(shot.pixelColor(954, 250), QColor(Qt::black)); // right border
    QCOMPARE(shot.pixelColor(110, 368), QColor(0x0080ff));  // lower band's edge
    QVERIFY(shot.pixelColor(109, 250) != QColor(0x0080ff)); // left of it: no band

    // The portrait starts 5 pixels above the window: its row 5 is the first seen.
    const QImage portrait = rowGradient(QSize(73, 120));
    QCOMPARE(shot.pixelColor(100, 0), portrait.pixelColor(0, 5));
    QCOMPARE(shot.pixelColor(172, 114), portrait.pixelColor(72, 119));
}

void TestIndexWindow::tabSounds()
{
    IndexWindow* w = wMain();
    QVERIFY(testPlatform().events.isEmpty());
    w->TabPanel1->setCurrentIndex(3);
    w->TabPanel1->setCurrentIndex(1);
    w->TabPanel1->setCurrentIndex(2);
    QCOMPARE(testPlatform().sounds(),
             QStringList({"SelectCongaHi:100", "SelectCongaLow:100", "SelectCongaHi:100"}));
    QCOMPARE(mGlobals.iTabPanels, 2);
}

void TestIndexWindow::choosingALesson_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("firstPage");
    QTest::newRow("lower row, third column of 21 to 30") << 27 << Layout::wWide << 153;
    QTest::newRow("lips") << 43 << Layout::wWide << 248;
    QTest::newRow("eye") << 44 << Layout::wTall << 254;
    QTest::newRow("first") << 0 << Layout::wWide << 1;
    QTest::newRow("last") << 49 << Layout::wTall << 279;
}

void TestIndexWindow::choosingALesson()
{
    QFETCH(int, button);
    QFETCH(Layout, layout);
    QFETCH(int, firstPage);
    IndexWindow* w = wMain();
    QPointer<IndexWindow> index(w);
    w->TabPanel1->setCurrentIndex(button / 10);
    testPlatform().clear();

    w->bbLessonChoice.at(std::size_t(button))->click();

    QCOMPARE(testPlatform().events, QStringList{"sound:sndRegSuccess:25"});
    QCOMPARE(mGlobals.iLessonNumber, button + 1);
    QVERIFY(w->bOptionPicked);
    QVERIFY(!w->isVisible());
    const QList<QPointer<DocumentWindow>> open = openWindows();
    QCOMPARE(open.size(), 1);
    auto* page = qobject_cast<LessonPageWindow*>(open.first().data());
    QVERIFY(page);
    QCOMPARE(page->kind(), layout);
    QCOMPARE(page->pages.iPageNumber, firstPage);
    QCOMPARE(page->windowTitle(), QStringLiteral("Doodlewise - Lesson %1").arg(button + 1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(index.isNull());
}

void TestIndexWindow::tabComesBackAfterALesson()
{
    IndexWindow* first = wMain();
    first->TabPanel1->setCurrentIndex(3);
    first->bbLessonChoice.at(33)->click();  // lesson 34
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    wTall()->bbIndex->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    IndexWindow* again = wMain();
    QCOMPARE(openWindows(), QList<QPointer<DocumentWindow>>{again});
    QCOMPARE(again->TabPanel1->currentIndex(), 3);
    QVERIFY(again->bbLessonChoice.at(30)->isVisible());
    QVERIFY(!again->bbLessonChoice.at(0)->isVisible());
    QVERIFY(!again->bOptionPicked);
    QVERIFY(testPlatform().quits().isEmpty());
}

void TestIndexWindow::closingWithoutChoiceQuits()
{
    IndexWindow* w = wMain();
    QVERIFY(w->close());
    QCOMPARE(testPlatform().events, QStringList{"quit:0"});
}

void TestIndexWindow::webLink()
{
    IndexWindow* w = wMain();
    QLabel* link = w->stWeb;
    QCOMPARE(link->text(), QStringLiteral(DOODLE_WEB_ADDRESS));
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(link->alignment(), Qt::AlignCenter);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(link, &enter);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);

    // Pressed on the link, released far away: the page opens all the same.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(400, 10));
    QVERIFY(testPlatform().events.isEmpty());
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-300, -200));
    QCOMPARE(testPlatform().events, QStringList{"url:" DOODLE_WEB_ADDRESS});
    QVERIFY(link->font().underline());
}

DOODLE_TEST_MAIN(TestIndexWindow)
#include "tst_indexwindow.moc"
