// The coach in a real lesson window, driven as the learner drives it: the
// Check button and the Tools menu, the answer on the canvas and in the tip,
// the step lines under the ink, and a lesson whose step file is no good.
#include "CoachFixtures.h"
#include "CoachLayer.h"
#include "CoachPainter.h"
#include "Controls.h"
#include "FakeBundle.h"
#include "LessonCoach.h"
#include "LessonPageWindow.h"
#include "LessonSteps.h"
#include "MenuBar.h"
#include "PackFixture.h"
#include "PageArea.h"
#include "SketchCanv.h"
#include "StartedGlobals.h"
#include "TestMain.h"
#include "TipLabel.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace {

// The lesson's step file as kept in the resources directory named at build time, under steps/;
// init copies some of these into the fake bundle.
QString stepFile(int lesson)
{
    return QDir(QStringLiteral(DOODLE_RESOURCES_DIR))
        .filePath(QStringLiteral("steps/") + LessonSteps::fileName(lesson));
}

LessonSteps installedSteps(int lesson)
{
    QString error;
    // Parsed from the resources directory rather than from the bundle, so a test that damages the
    // bundle's copy does not change what is expected.
    std::optional<LessonSteps> steps = CoachFixtures::installedSteps(QStringLiteral(DOODLE_RESOURCES_DIR),
                                                                     LessonCatalogue::lookup(lesson), &error);
    // A helper that returns a value cannot use QVERIFY, so a step file that fails to load stops
    // the whole run with the loader's error.
    if (!steps)
        qFatal("%s", qPrintable(error));
    return *steps;
}

using CoachFixtures::askedLines;

// Draws `lines` with the pen, through the canvas's own press, drag and release.
void trace(SketchCanv* canvas, const std::vector<QPolygonF>& lines)
{
    // Each polyline is one stroke: a press at its first point, a drag through every point
    // including the first, and a release at its last, with points rounded to whole pixels.
    for (const QPolygonF& line : lines) {
        const QPoint first = line.first().toPoint();
        canvas->Event_MouseDown(first.x(), first.y());
        for (const QPointF& p : line)
            canvas->Event_MouseDrag(p.toPoint().x(), p.toPoint().y());
        canvas->Event_MouseUp(line.last().toPoint().x(), line.last().toPoint().y());
    }
}

// A point of `lines` where `picture` shows white paper all round, if
// there is one; a JPEG's paper is nearly white.
std::optional<QPoint> paperPointOn(const std::vector<QPolygonF>& lines, const QImage& picture)
{
    // A pixel counts as paper if it lies inside the picture and its lightness is at least 245,
    // which allows for a JPEG's near-white.
    const auto paper = [&](QPoint at) {
        return picture.rect().contains(at) && QColor(picture.pixel(at)).lightness() >= 245;
    };
    for (const QPolygonF& line : lines)
        for (const QPointF& p : line) {
            const QPoint at = p.toPoint();
            bool white = true;
            // Every pixel of the 9 × 9 square around the point must be paper, so a point within 4
            // pixels of the edge, or near other ink, is passed over.
            for (int dy = -4; dy <= 4 && white; ++dy)
                for (int dx = -4; dx <= 4 && white; ++dx)
                    white = paper(at + QPoint(dx, dy));
            // Returns the first qualifying point in line order, or nullopt if none qualifies, in
            // which case a caller's value() throws.
            if (white)
                return at;
        }
    return std::nullopt;
}

bool greenish(QColor c)
{
    // Green must beat both red and blue by more than 40: (40, 200, 60) passes, but (120, 150, 120)
    // does not.
    return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
}

// Counts the coach's warnings while it lives.
class CoachWarnings {
public:
    CoachWarnings()
    {
        // The count is reset on each construction, so only the warnings raised during one
        // CoachWarnings' life are counted.
        sCount = 0;
        // A lambda without captures converts to QtMessageHandler, which is why the count is static
        // rather than a member.
        mPrevious =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString&) {
                // Only warnings of category doodlewise.coach add 1; while this handler is
                // installed, no message, counted or not, reaches the previous handler.
                sCount += type == QtWarningMsg
                          && QLatin1String(context.category) == QLatin1String("doodlewise.coach");
            });
    }
    // Restores the handler that was installed before.
    ~CoachWarnings() { qInstallMessageHandler(mPrevious); }
    int count() const { return sCount; }

private:
    // Shared by every instance, so two instances alive at once would share one count.
    static inline int sCount = 0;
    QtMessageHandler mPrevious;
};

}  // namespace

class TestCoachWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void checkButtonInTheGap_data();
    void checkButtonInTheGap();
    void tracedStepEarnsThreeStars_data();
    void tracedStepEarnsThreeStars();
    void nothingDrawnAsksForTheStep();
    void answerGoesOnAnyPress_data();
    void answerGoesOnAnyPress();
    void stepLinesFollowThePagesUnderTheInk();
    void coachPicturesStayOutOfTheDrawing();
    void badStepFileTurnsTheCoachOff_data();
    void badStepFileTurnsTheCoachOff();
    void pageSaysItsStep_data();
    void pageSaysItsStep();

private:
    LessonPageWindow* open(int lesson);
    // Each accessor looks up its control by object name in the current window on every call, so it
    // follows a window reopened by open().
    SketchCanv* canvas() const { return control<SketchCanv>(mWindow, QStringLiteral("cvDraw")); }
    CoachLayer* layer() const { return control<CoachLayer>(mWindow, QStringLiteral("coachLayer")); }
    TipLabel* tip() const { return control<TipLabel>(mWindow, QStringLiteral("stTip")); }
    QPushButton* checkButton() const { return control<QPushButton>(mWindow, QStringLiteral("bbCheck")); }
    // The canvas as the learner sees it, coach pictures and all.
    QImage shownCanvas() const { return canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<FakeBundle> mBundle;
    std::unique_ptr<MenuBar> mMenuBar;
    QPointer<LessonPageWindow> mWindow;
};

void TestCoachWindow::initTestCase()
{
    // One menu bar serves the whole run; its commands go to whichever window the provider returns,
    // which is the current test window, or null when none is open.
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
    mMenuBar->setFrontmostProvider([this]() -> QWidget* { return mWindow.data(); });
}

void TestCoachWindow::init()
{
    useStartedGlobals();
    // A fresh bundle for each test, since badStepFileTurnsTheCoachOff removes or replaces lesson
    // 1's step file.
    mBundle = std::make_unique<FakeBundle>();
    // Pages 1 to 283, the whole catalogue, each picture in its own colour.
    QVERIFY(PackFixture::writePages(mBundle->packPath(), 1, 283));
    QVERIFY(QDir(mBundle->resources()).mkpath(QStringLiteral("steps")));
    // Only lessons 1, 2 and 28 get step files, and these are the lessons the tests open.
    for (int lesson : {1, 2, 28})
        QVERIFY(mBundle->install(stepFile(lesson), QStringLiteral("steps/") + LessonSteps::fileName(lesson)));
    // Cleared last, so events from setup are not seen by the test.
    testPlatform().clear();
}

void TestCoachWindow::cleanup()
{
    // The window is deleted before its bundle is removed.
    delete mWindow.data();
    mBundle.reset();
}

LessonPageWindow* TestCoachWindow::open(int lesson)
{
    // Opening again replaces any window that is already open.
    delete mWindow.data();
    // The lesson number is set before the window is made, and the window takes the layout the
    // catalogue gives that lesson.
    mGlobals.iLessonNumber = lesson;
    mWindow = new LessonPageWindow(LessonCatalogue::lookup(lesson).layout);
    mWindow->Event_Open();
    mWindow->show();
    return mWindow;
}

void TestCoachWindow::checkButtonInTheGap_data()
{
    QTest::addColumn<int>("lesson");
    QTest::newRow("wide") << 1;
    QTest::newRow("tall") << 2;
}

void TestCoachWindow::checkButtonInTheGap()
{
    QFETCH(int, lesson);
    LessonPageWindow* w = open(lesson);
    QPushButton* check = checkButton();
    QCOMPARE(check->text(), QStringLiteral("Check"));
    QCOMPARE(check->toolTip(), QStringLiteral("Check My Drawing"));
    // The Check and Bigger buttons are mapped into content coordinates, to compare with Next's
    // geometry as it stands.
    const QRect at(check->mapTo(w->content(), QPoint()), check->size());
    const QRect next = control<QWidget>(w, QStringLiteral("bbNext"))->geometry();
    const QRect bigger(control<QWidget>(w, QStringLiteral("bbBigger"))->mapTo(w->content(), QPoint()),
                       control<QWidget>(w, QStringLiteral("bbBigger"))->size());
    QCOMPARE(at.top(), next.top());
    QCOMPARE(at.height(), next.height());
    // Strictly between Next Page and Bigger Pen, in their row.
    QVERIFY(at.left() > next.right() && at.right() < bigger.left());
    QVERIFY(at.width() >= 80);
    // Its caption fits.
    QVERIFY(check->fontMetrics().horizontalAdvance(check->text()) < at.width() - 8);
    QVERIFY(check->isEnabled());
    // Tab reaches it after Next Page.
    QCOMPARE(control<QWidget>(w, QStringLiteral("bbNext"))->nextInFocusChain(), check);
    QCOMPARE(mMenuBar->item(QStringLiteral("ToolsCheckMyDrawing"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+K")));
    QCOMPARE(mMenuBar->item(QStringLiteral("ToolsShowStepLines"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+T")));
    QVERIFY(mMenuBar->item(QStringLiteral("ToolsShowStepLines"))->isCheckable());
}

void TestCoachWindow::tracedStepEarnsThreeStars_data()
{
    QTest::addColumn<int>("lesson");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("byButton");
    // The rows cover both layouts, a first and a later step, and both ways of asking.
    QTest::newRow("wide, first step, the button") << 1 << 1 << true;
    QTest::newRow("wide, third step, the menu") << 1 << 3 << false;
    QTest::newRow("tall, second step, the button") << 2 << 2 << true;
}

void TestCoachWindow::tracedStepEarnsThreeStars()
{
    QFETCH(int, lesson);
    QFETCH(int, step);
    QFETCH(bool, byButton);
    LessonPageWindow* w = open(lesson);
    // step - 1 presses of Next reach the step, and the step file is then read for the page the
    // window shows.
    for (int i = 1; i < step; ++i)
        w->mNext();
    const LessonSteps steps = installedSteps(lesson);
    const StepPage& page = *steps.page(w->pages().iPageNumber);
    trace(canvas(), askedLines(page));
    // Cleared after drawing, so only the check's sound is compared.
    testPlatform().clear();

    if (byButton)
        QTest::mouseClick(checkButton(), Qt::LeftButton);
    else
        mMenuBar->choose(QStringLiteral("ToolsCheckMyDrawing"));

    QVERIFY2(tip()->text().startsWith(QStringLiteral("Three stars")), qPrintable(tip()->text()));
    QVERIFY(tip()->isVisible());
    QCOMPARE(testPlatform().sounds(), QStringList{QStringLiteral("sndThreeStars:100")});
    // The tip's timer leaves the answer to be read.
    w->Timer1_Action();
    QVERIFY(tip()->isVisible());
    // Said aloud: the tip shows itself anew as an alert (what a screen
    // reader hears is read through AT-SPI in tests/shell).
    QCOMPARE(QAccessible::queryAccessibleInterface(tip())->role(), QAccessible::AlertMessage);
    QCOMPARE(QAccessible::queryAccessibleInterface(tip())->text(QAccessible::Name), tip()->text());

    // The step's lines lie over the drawing in green, where it was drawn.
    QVERIFY(layer()->isVisible());
    const CheckResult& result = *layer()->result();
    QCOMPARE(result.stars, 3);
    QVERIFY(!result.found.empty());
    const QImage shown = shownCanvas();
    // The layer's lines are in the canvas's design coordinates, and scaling by shown size over
    // design size finds them on screen; for example, a design width of 400 shown at 800 gives a
    // factor of 2.
    const QPointF scale(double(shown.width()) / canvas()->designSize().width(),
                        double(shown.height()) / canvas()->designSize().height());
    int green = 0, points = 0;
    for (const QPolygonF& line : result.found)
        for (const QPointF& p : line) {
            ++points;
            green += greenish(shown.pixelColor(QPointF(p.x() * scale.x(), p.y() * scale.y()).toPoint()));
        }
    // More than nine in ten points must be green: with 50 points, 50 × 9 / 10 = 45, so at least 46
    // must pass.
    QVERIFY2(green > points * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(green).arg(points)));
}

void TestCoachWindow::nothingDrawnAsksForTheStep()
{
    // Lesson 28 is opened with nothing drawn.
    open(28);
    const QImage before = shownCanvas();
    mMenuBar->choose(QStringLiteral("ToolsCheckMyDrawing"));
    QCOMPARE(tip()->text(), QStringLiteral("Draw the step first."));
    QVERIFY(testPlatform().sounds().isEmpty());
    // No sound and no beep, so the request is answered only in the tip.
    QVERIFY(testPlatform().beeps() == 0);
    // No lines to lay over nothing.
    QVERIFY(!layer()->isVisible());
    QCOMPARE(shownCanvas(), before);
}

void TestCoachWindow::answerGoesOnAnyPress_data()
{
    QTest::addColumn<QString>("press");
    // Seven ways to end the answer, one row each.
    for (const char* press : {"click on the canvas", "click on a button", "key", "a shortcut's key",
                              "undo from the menu", "next page from the menu", "four seconds"})
        QTest::newRow(press) << QString::fromLatin1(press);
}

void TestCoachWindow::answerGoesOnAnyPress()
{
    QFETCH(QString, press);
    LessonPageWindow* w = open(1);
    const LessonSteps steps = installedSteps(1);
    // Traces page 1's asked lines, page 1 being the lesson's first page.
    trace(canvas(), askedLines(*steps.page(1)));
    const QImage drawn = shownCanvas();
    // The drawing's own bitmap, kept to prove that the answer never goes into it.
    const QImage drawing = canvas()->mBigBuf;
    mMenuBar->choose(QStringLiteral("ToolsCheckMyDrawing"));
    QVERIFY(layer()->isVisible());
    // The answer changes what is shown, but, as checked below, not the bitmap.
    QVERIFY(shownCanvas() != drawn);
    auto* timer = control<QTimer>(w, QStringLiteral("coachAnswerTimer"));
    QVERIFY(timer->isSingleShot());
    // The answer stays for at most four seconds.
    QCOMPARE(timer->interval(), 4000);
    QVERIFY(timer->isActive());

    // The canvas is pressed with the right button, and the drawing is still expected to be
    // unchanged after it; the last case emits the timer's signal at once instead of waiting 4000
    // ms.
    if (press == QLatin1String("click on the canvas"))
        QTest::mousePress(canvas(), Qt::RightButton, {}, QPoint(5, 5));
    else if (press == QLatin1String("click on a button"))
        QTest::mousePress(control<QWidget>(w, QStringLiteral("bbBigger")), Qt::LeftButton);
    else if (press == QLatin1String("key"))
        QTest::keyPress(w, Qt::Key_Shift);
    else if (press == QLatin1String("a shortcut's key")) {
        // Bigger Pen's key, which reaches the window only as a shortcut.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Sent to the window handle, so the key goes through the shortcut system, and Bigger Pen
        // then makes the pen 4 pixels.
        QTest::keyClick(w->windowHandle(), Qt::Key_BracketRight);
        QCOMPARE(canvas()->pen.iPenSize.pixels(), 4);
        // With the shortcut's effect checked, the pen size is set back.
        canvas()->pen.iPenSize = PenSize::atMost(2);
    } else if (press == QLatin1String("undo from the menu"))
        mMenuBar->choose(QStringLiteral("EditUndo"));
    else if (press == QLatin1String("next page from the menu"))
        mMenuBar->choose(QStringLiteral("NavigationNextPage"));
    else
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));

    // In every case the layer hides and its timer stops.
    QVERIFY(!layer()->isVisible());
    QVERIFY(!timer->isActive());
    // Undo takes back a traced stroke, so in that case the bitmap must differ and the remaining
    // checks are skipped.
    if (press == QLatin1String("undo from the menu")) {
        // The undo took back the last stroke, not the answer.
        QVERIFY(canvas()->mBigBuf != drawing);
        return;
    }
    // The drawing is as it was, and shows as it did.
    QCOMPARE(canvas()->mBigBuf, drawing);
    QCOMPARE(shownCanvas(), drawn);
}

void TestCoachWindow::stepLinesFollowThePagesUnderTheInk()
{
    LessonPageWindow* w = open(1);
    const LessonSteps steps = installedSteps(1);
    // Step lines start off in a newly opened window.
    QVERIFY(!mMenuBar->isChecked(QStringLiteral("ToolsShowStepLines")));
    QVERIFY(!layer()->isVisible());
    const QImage paper = shownCanvas();

    mMenuBar->choose(QStringLiteral("ToolsShowStepLines"));
    QVERIFY(mMenuBar->isChecked(QStringLiteral("ToolsShowStepLines")));
    // The page's own lines, faint, where the page has them; paper elsewhere.
    const auto aidAt = [&](QPoint at) {
        const QColor c = shownCanvas().pixelColor(at);
        // A faint bluish pixel: not white, more blue than red, and lightness above 150.
        return c != Qt::white && c.blue() > c.red() && c.lightness() > 150;
    };
    const std::vector<QPolygonF> first = askedLines(*steps.page(1));
    // A point on page 1's lines where the bare canvas is white, so any colour seen there later
    // comes from the aid.
    const QPoint onFirst = paperPointOn(first, paper).value();
    QVERIFY(aidAt(onFirst));
    // A corner far from the lines stays white.
    QCOMPARE(shownCanvas().pixelColor(2, 2), QColor(Qt::white));

    // The next page's new lines join in.
    std::vector<QPolygonF> added;
    // Keeps only the lines page 2 adds and does not rub out.
    for (const StepStroke& s : steps.page(2)->strokes)
        if (steps.page(2)->isNew(s) && !s.rubbedOut)
            added.insert(added.end(), s.lines.begin(), s.lines.end());
    // Searched on the canvas as shown with page 1's aid, so the point is on paper that page 1's
    // lines do not touch.
    const QPoint onSecond = paperPointOn(added, shownCanvas()).value();
    // Moving to page 2 adds its lines while keeping page 1's.
    w->mNext();
    QVERIFY(aidAt(onSecond));
    QVERIFY(aidAt(onFirst));

    // The learner's ink lies over the aid, as drawn.
    canvas()->Event_MouseDown(onFirst.x() - 20, onFirst.y());
    // With the press above, this makes a 40-pixel horizontal stroke through the aid point.
    canvas()->Event_MouseDrag(onFirst.x() + 20, onFirst.y());
    canvas()->Event_MouseUp(onFirst.x() + 20, onFirst.y());
    const QColor inkOverAid = shownCanvas().pixelColor(onFirst);
    // A lightness below 60 means the ink, not the faint aid, shows there.
    QVERIFY2(inkOverAid.lightness() < 60, qPrintable(inkOverAid.name()));

    // Off again from the menu, the ink unchanged; and off in the next
    // lesson opened.
    mMenuBar->choose(QStringLiteral("ToolsShowStepLines"));
    QVERIFY(!mMenuBar->isChecked(QStringLiteral("ToolsShowStepLines")));
    // With the aid off again, page 2's point is paper once more.
    QVERIFY(!aidAt(onSecond));
    QCOMPARE(shownCanvas().pixelColor(onFirst), inkOverAid);
    // Left on before a new window opens.
    mMenuBar->choose(QStringLiteral("ToolsShowStepLines"));
    open(1);
    // The enabling pass brings the menu's check mark up to date with the new window.
    mMenuBar->runEnablingPass();
    QVERIFY(!mMenuBar->isChecked(QStringLiteral("ToolsShowStepLines")));
    // The new window shows bare paper, as before the aid was first turned on.
    QCOMPARE(shownCanvas(), paper);
}

void TestCoachWindow::coachPicturesStayOutOfTheDrawing()
{
    open(1);
    const LessonSteps steps = installedSteps(1);
    // The first step drawn, checked on the second page: green, orange and
    // grey lines over it, and the step lines under it.
    trace(canvas(), askedLines(*steps.page(1)));
    // On page 2 with only page 1 drawn, so page 2's new lines will be missing from the check.
    mWindow->mNext();
    const QImage drawing = canvas()->mBigBuf;
    // Kept to prove that checking, saving and printing add nothing to the undo history.
    const int undoSteps = canvas()->history().undoableSteps();
    QTemporaryDir dir;
    RecordingPlatform& seam = testPlatform();
    const auto saveAndPrint = [&](const QString& name) {
        seam.clear();
        // The recording platform gives this path as the answer to saving, and the file saved there
        // is read back.
        seam.saveAnswer = dir.filePath(name);
        mMenuBar->choose(QStringLiteral("FileSave"));
        mMenuBar->choose(QStringLiteral("FilePrint"));
        // Returns the saved image and the first printed sheet, or a default value if no sheet was
        // printed.
        return std::make_pair(QImage(seam.saveAnswer), seam.sheets.value(0));
    };
    // A baseline, saved and printed before any coach picture shows.
    const auto [plainSaved, plainPrinted] = saveAndPrint(QStringLiteral("plain.jpg"));

    mMenuBar->choose(QStringLiteral("ToolsShowStepLines"));
    mMenuBar->choose(QStringLiteral("ToolsCheckMyDrawing"));
    // The check must find missing lines, and the step lines must still show.
    QVERIFY(layer()->result() && !layer()->result()->missing.empty());
    QVERIFY(layer()->showsTracingAid());
    // With the step lines shown, the learner's frame is the page's: nothing
    // was searched.
    QCOMPARE(layer()->result()->alignment.scale, 1.0);
    QCOMPARE(layer()->result()->alignment.offset, QPointF());
    const QImage shown = shownCanvas();
    // Saving and printing go through the menu, with no press to take the
    // answer away first.
    const auto [saved, printed] = saveAndPrint(QStringLiteral("coached.jpg"));
    // Saving and printing left the answer in place.
    QVERIFY(layer()->result().has_value());

    QCOMPARE(canvas()->mBigBuf, drawing);
    QCOMPARE(canvas()->history().undoableSteps(), undoSteps);
    // The saved file and the printed sheet equal the baseline, so neither includes the layer.
    QCOMPARE(saved, plainSaved);
    QCOMPARE(printed, plainPrinted);
    // What the learner saw differs from what was kept, where a missing line
    // shows in orange on white paper.
    const QPoint missing = paperPointOn(layer()->result()->missing, saved).value();
    const QColor seen = shown.pixelColor(missing);
    // Orange where the learner saw a missing line: red above 200 and blue below 120.
    QVERIFY2(seen.red() > 200 && seen.blue() < 120, qPrintable(seen.name()));
    // The same point is paper in the baseline too.
    QCOMPARE(plainSaved.pixelColor(missing).lightness() >= 245, true);
}

void TestCoachWindow::badStepFileTurnsTheCoachOff_data()
{
    // Each row leaves lesson 1's step file missing, broken, or replaced by another lesson's.
    QTest::addColumn<QByteArray>("file");  // empty: none installed
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("{\"format\": [1, 2");
    QFile other(stepFile(2));
    QVERIFY(other.open(QIODevice::ReadOnly));
    // Lesson 2's real step file, which is valid but is not lesson 1's.
    QTest::newRow("another lesson's") << other.readAll();
}

void TestCoachWindow::badStepFileTurnsTheCoachOff()
{
    QFETCH(QByteArray, file);
    // The copy installed by init is always removed, and only a non-empty row writes a replacement.
    QFile::remove(QDir(mBundle->resources()).filePath(QStringLiteral("steps/lesson-01.json")));
    if (!file.isEmpty())
        QVERIFY(mBundle->write(QStringLiteral("steps/lesson-01.json"), file));
    CoachWarnings warnings;
    LessonPageWindow* w = open(1);
    // Exactly one coach warning at opening, whatever the fault.
    QCOMPARE(warnings.count(), 1);

    // Runs the menu's enabling pass, so the enabled states reflect the window.
    mMenuBar->runEnablingPass();
    QVERIFY(!mMenuBar->isEnabled(QStringLiteral("ToolsCheckMyDrawing")));
    QVERIFY(!mMenuBar->isEnabled(QStringLiteral("ToolsShowStepLines")));
    QVERIFY(!checkButton()->isEnabled());
    QCOMPARE(checkButton()->toolTip(), LessonCoach::unavailableText());
    QCOMPARE(QAccessible::queryAccessibleInterface(checkButton())->text(QAccessible::Description),
             LessonCoach::unavailableText());
    // The commands do nothing, even when they arrive anyway.
    w->_ToolsCheckMyDrawing_Action();
    w->_ToolsShowStepLines_Action();
    // No answer layer shows after either direct call.
    QVERIFY(!layer()->isVisible());
    // The tip still shows the window's usual text.
    QCOMPARE(tip()->text(), LessonPageWindow::tipText());

    // Everything else works: pages, drawing, saving; the page is still named.
    testPlatform().clear();
    mMenuBar->choose(QStringLiteral("NavigationNextPage"));
    // Next Page still moves from page 1 to page 2.
    QCOMPARE(w->pages().iPageNumber, 2);
    // Even without a step file, lesson 1 runs from page 1 to page 6, which is 6 pages, so page 2
    // is named step 2 of 6.
    QCOMPARE(QAccessible::queryAccessibleInterface(control<PageArea>(w, QStringLiteral("cvGraphic")))
                 ->text(QAccessible::Name),
             QStringLiteral("Step 2 of 6"));
    canvas()->Event_MouseDown(10, 10);
    canvas()->Event_MouseUp(60, 10);
    // A stroke still lands and can be undone.
    QVERIFY(canvas()->canUndo());
    // No further warning follows after opening.
    QCOMPARE(warnings.count(), 1);
}

void TestCoachWindow::pageSaysItsStep_data()
{
    QTest::addColumn<int>("lesson");
    QTest::newRow("wide") << 1;
    QTest::newRow("tall") << 2;
}

void TestCoachWindow::pageSaysItsStep()
{
    QFETCH(int, lesson);
    LessonPageWindow* w = open(lesson);
    const LessonSteps steps = installedSteps(lesson);
    auto* area = control<PageArea>(w, QStringLiteral("cvGraphic"));
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(area);
    const int count = int(steps.pages().size());
    // Walks every step page in order, with one Next per step.
    for (int step = 1; step <= count; ++step) {
        const StepPage& expected = steps.pages()[size_t(step - 1)];
        // The window's page must be the step's page.
        QCOMPARE(w->pages().iPageNumber, expected.page);
        QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Step %1 of %2").arg(step).arg(count));
        QVERIFY(!expected.text.isEmpty());
        QCOMPARE(page->text(QAccessible::Description), expected.text);
        // No Next after the last step.
        if (step == count)
            break;
        w->mNext();
    }
}

DOODLE_TEST_MAIN(TestCoachWindow)
#include "tst_coachwindow.moc"
