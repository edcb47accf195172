#include "ColourStrip.h"
#include "DrawingToolBar.h"
#include "FakeBundle.h"
#include "Globals.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "PackFixture.h"
#include "SketchCanv.h"
#include "TestMain.h"

#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

using Layout = LessonEntry::Layout;

// The tool row and the File and Tools commands of a page window, driven the
// way the learner drives them: buttons, the colour strip and the menu bar.
class TestPageCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void toolRowDrivesTheCanvas_data();
    void toolRowDrivesTheCanvas();
    void colourStripPicksUnderThePointer();
    void clearFromButtonAndMenu();
    void saveAndPrintFromTheMenu();

private:
    LessonPageWindow* open(int lesson);
    QString enabledTools() const;

    std::unique_ptr<FakeBundle> mBundle;
    std::unique_ptr<MenuBar> mMenuBar;
    QPointer<LessonPageWindow> mWindow;
};

void TestPageCommands::initTestCase()
{
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
    mMenuBar->setFrontmostProvider([this]() -> QWidget* { return mWindow.data(); });
}

void TestPageCommands::init()
{
    mGlobals = Globals{1, 0, QStringLiteral("Geneva"), 12};
    testPlatform() = RecordingPlatform();
    mBundle = std::make_unique<FakeBundle>();
    QVERIFY(PackFixture::writePages(mBundle->packPath(), 1, 283));
    // A strip whose inner area is one colour and whose frame is another.
    QImage strip(122, 26, QImage::Format_RGB32);
    strip.fill(Qt::darkGray);
    for (int y = 2; y < 25; ++y)
        for (int x = 2; x < 121; ++x)
            strip.setPixel(x, y, qRgb(200, 40, 40));
    QVERIFY(mBundle->write(QStringLiteral("pallette.bmp"), bmpBytes(strip)));
}

void TestPageCommands::cleanup()
{
    delete mWindow.data();
    mBundle.reset();
}

LessonPageWindow* TestPageCommands::open(int lesson)
{
    mGlobals.iLessonNumber = lesson;
    mWindow = LessonCatalogue::lookup(lesson).layout == Layout::wWide ? wWide() : wTall();
    testPlatform().clear();
    return mWindow;
}

QString TestPageCommands::enabledTools() const
{
    mMenuBar->runEnablingPass();
    QString tools;
    for (const char* item : {"ToolsPen", "ToolsLine", "ToolsOval"})
        tools += mMenuBar->isEnabled(QString::fromLatin1(item)) ? '1' : '0';
    return tools;
}

void TestPageCommands::toolRowDrivesTheCanvas_data()
{
    QTest::addColumn<int>("lesson");
    QTest::newRow("wide") << 28;
    QTest::newRow("tall") << 7;
}

void TestPageCommands::toolRowDrivesTheCanvas()
{
    QFETCH(int, lesson);
    LessonPageWindow* w = open(lesson);
    SketchCanv* canvas = w->cvDraw;
    QVERIFY(w->modeButn[0]->isChecked());
    QCOMPARE(enabledTools(), QStringLiteral("011"));

    QTest::mouseClick(w->modeButn[1], Qt::LeftButton);
    QCOMPARE(canvas->iMode, 1);
    QVERIFY(!w->modeButn[0]->isChecked() && w->modeButn[1]->isChecked());
    QCOMPARE(enabledTools(), QStringLiteral("101"));

    QTest::mouseClick(w->bbEraser, Qt::LeftButton);
    QCOMPARE(canvas->iMode, 0);
    QCOMPARE(canvas->c, QColor(Qt::white));
    QVERIFY(w->bbEraser->isChecked());
    QCOMPARE(enabledTools(), QStringLiteral("011"));  // the eraser counts as the pen

    mMenuBar->choose(QStringLiteral("ToolsOval"));  // the eraser stays on
    QCOMPARE(canvas->iMode, 2);
    QVERIFY(w->bbEraser->isChecked() && w->modeButn[2]->isChecked());
    QCOMPARE(enabledTools(), QStringLiteral("110"));

    QTest::mouseClick(w->modeButn[1], Qt::LeftButton);
    QCOMPARE(canvas->c, QColor(Qt::black));
    QVERIFY(!w->bbEraser->isChecked());

    QTest::mouseClick(w->bbBigger, Qt::LeftButton);
    QTest::mouseClick(w->bbBigger, Qt::LeftButton);
    QTest::mouseClick(w->bbSmaller, Qt::LeftButton);
    QCOMPARE(canvas->iPenSize, 4);

    QCOMPARE(testPlatform().sounds(),
             QStringList({"SelectBlop:50", "SelectBlop:50", "SelectBlop:50", "SelectBlop:50",
                          "SelectCongaHi:50", "SelectCongaHi:50", "SelectCongaLow:50"}));
    // The inert controls never act.
    for (QPushButton* inert : {w->bbPen, w->bbPlus, w->bbMinus})
        QVERIFY(!inert->isEnabled());
}

void TestPageCommands::colourStripPicksUnderThePointer()
{
    LessonPageWindow* w = open(1);
    QTest::mousePress(w->cvPenColor, Qt::LeftButton, {}, QPoint(1, 12));
    QTest::mouseRelease(w->cvPenColor, Qt::LeftButton, {}, QPoint(1, 12));  // the frame
    QCOMPARE(w->cvDraw->c, QColor(Qt::black));

    QTest::mousePress(w->cvPenColor, Qt::LeftButton, {}, QPoint(1, 12));
    QTest::mouseRelease(w->cvPenColor, Qt::LeftButton, {}, QPoint(60, 12));  // the press point is not used
    QCOMPARE(w->cvDraw->c, QColor(200, 40, 40));
    QCOMPARE(testPlatform().sounds(), QStringList({"SelectWhite:100"}));

    QVERIFY(w->stPenColor->isHidden());
    w->toolBar->cvPenColor_MouseEnter();
    QVERIFY(!w->stPenColor->isHidden());
    w->toolBar->cvPenColor_MouseExit();
    QVERIFY(w->stPenColor->isHidden());
}

void TestPageCommands::clearFromButtonAndMenu()
{
    LessonPageWindow* w = open(3);
    w->cvDraw->mBigBuf.fill(Qt::black);
    QTest::mouseClick(w->bbClear, Qt::LeftButton);
    QCOMPARE(w->cvDraw->mBigBuf.pixelColor(100, 100), QColor(Qt::white));

    w->cvDraw->mBigBuf.fill(Qt::black);
    mMenuBar->choose(QStringLiteral("FileClearDrawingSpace"));
    QCOMPARE(w->cvDraw->mBigBuf.pixelColor(2000, 900), QColor(Qt::white));
    QCOMPARE(testPlatform().sounds(), QStringList({"SelectSawSlur:90", "SelectSawSlur:90"}));
}

void TestPageCommands::saveAndPrintFromTheMenu()
{
    LessonPageWindow* w = open(12);
    RecordingPlatform& seam = testPlatform();
    mMenuBar->choose(QStringLiteral("FileSave"));  // the learner cancels
    QCOMPARE(seam.events, QStringList({"save:Lesson 12.jpg", "beep"}));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    seam.clear();
    seam.preparePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    mMenuBar->choose(QStringLiteral("FilePrint"));
    QCOMPARE(seam.events, QStringList({"pagesetup", "print"}));
    QVERIFY(QFileInfo(pdf).size() > 1000);
    QVERIFY(w->isVisible());
}

DOODLE_TEST_MAIN(TestPageCommands)
#include "tst_pagecommands.moc"
