// The tool row and the File and Tools commands of a page window, driven the
// way the learner drives them: buttons, the colour strip and the menu bar.
#include "ColourStrip.h"
#include "Controls.h"
#include "FakeBundle.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "PackFixture.h"
#include "PenCursor.h"
#include "SketchCanv.h"
#include "StartedGlobals.h"
#include "StripSwatches.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Looks a push button up among the window's controls by its object name, such as "modeButn[1]" or
// "bbEraser", so each test can press it as the learner would.
QPushButton* button(const QWidget* window, const char* name)
{
    return control<QPushButton>(window, QString::fromLatin1(name));
}

// Records the presses that reach a widget.
class PressSpy : public QObject {
public:
    // Counts every mouse press that reaches the watched object.
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A press adds one and any other event adds nothing.
        presses += event->type() == QEvent::MouseButtonPress;
        // Returning false passes every event on, so the spy never changes what the widget itself
        // receives.
        return false;
    }
};

// A strip whose cells show the strip's own colours, in order.
QImage namedStrip()
{
    // Starts from a white strip and paints the cell area, x 2 to 120 and y 2 to 24, as
    // StripSwatches colours split evenly over 119 pixels: x = 2 gives colour 0, and x = 120 gives
    // (118 * count()) / 119, which is count() - 1 for any count() up to 119.
    QImage strip = stripPicture(Qt::white);
    for (int y = 2; y < 25; ++y)
        for (int x = 2; x < 121; ++x)
            strip.setPixelColor(x, y, StripSwatches::colour((x - 2) * StripSwatches::count() / 119));
    return strip;
}

bool showsFocusFrame(QWidget* control)
{
    // The grab is taken from the control alone, so pixel column 0 is the control's own left edge.
    const QImage shot = control->grab().toImage();
    // The orange at the middle of the left edge is what these tests take as the focus frame; any
    // other colour there means no frame.
    return shot.pixelColor(0, shot.height() / 2) == QColor(255, 160, 0);
}

}  // namespace

// Drives a page window through its buttons, colour strip, keys and the shared menu bar, checking
// the canvas, the pen, the enabled menu items and the sounds recorded by the test platform.
class TestPageCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void toolRowDrivesTheCanvas_data();
    void toolRowDrivesTheCanvas();
    void colourStripTakesThePress();
    void colourStripShowsItsLabel();
    void clearFromButtonAndMenu();
    void saveAndPrintFromTheMenu();
    void aLearnerTakesBackAndRedoesOverPageTurns();
    void penShowsOnTheCanvasAndTheStrip();
    void tabVisitsTheButtonRowInOrder();
    void penSizeFromKeysAndMenu();
    void colourStripFromTheKeyboard();

private:
    LessonPageWindow* open(int lesson);
    QString enabledTools() const;
    QString enabledEditItems() const;

    // A fresh bundle for each test, made in init and dropped in cleanup.
    std::unique_ptr<FakeBundle> mBundle;
    // One menu bar serves every test; it is made once in initTestCase.
    std::unique_ptr<MenuBar> mMenuBar;
    // A guarded pointer, so it reads as null once the window is deleted and the menu bar's
    // frontmost provider then returns no window.
    QPointer<LessonPageWindow> mWindow;
};

void TestPageCommands::initTestCase()
{
    // The menu bar is installed before any window opens, so commands chosen in any test reach it.
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
    // Menu commands go to whichever window the current test has open.
    mMenuBar->setFrontmostProvider([this]() -> QWidget* { return mWindow.data(); });
}

void TestPageCommands::init()
{
    // The globals and the recording platform are reset before each test, so no state from an
    // earlier test leaks into the next.
    useStartedGlobals();
    testPlatform() = RecordingPlatform();
    mBundle = std::make_unique<FakeBundle>();
    QVERIFY(PackFixture::writePages(mBundle->packPath(), 1, 283));
    // The bundle's strip picture is painted with (200, 40, 40), the colour a release inside the
    // strip is expected to pick in colourStripTakesThePress.
    QVERIFY(mBundle->write(QStringLiteral("pallette.bmp"), bmpBytes(stripPicture(QColor(200, 40, 40)))));
}

void TestPageCommands::cleanup()
{
    // Deletes the window left by the test; when none was opened the pointer is null and deleting
    // it does nothing.
    delete mWindow.data();
    mBundle.reset();
}

LessonPageWindow* TestPageCommands::open(int lesson)
{
    // The lesson number is set before the window is built.
    mGlobals.iLessonNumber = lesson;
    mWindow = new LessonPageWindow(LessonCatalogue::lookup(lesson).layout);
    mWindow->Event_Open();
    mWindow->show();
    // Clearing the recording here keeps the sounds and events of opening the window out of what
    // each test compares.
    testPlatform().clear();
    return mWindow;
}

QString TestPageCommands::enabledTools() const
{
    // The enabling pass runs first so the items reflect the window's current state. The result has
    // one digit per item in the order Pen, Line, Oval; the chosen tool's own item is disabled, so
    // "011" means the pen is in use.
    mMenuBar->runEnablingPass();
    QString tools;
    for (const char* item : {"ToolsPen", "ToolsLine", "ToolsOval"})
        tools += mMenuBar->isEnabled(QString::fromLatin1(item)) ? '1' : '0';
    return tools;
}

QString TestPageCommands::enabledEditItems() const
{
    // Same as enabledTools for Undo and Redo: "10" means only Undo is enabled, "01" only Redo.
    mMenuBar->runEnablingPass();
    QString items;
    for (const char* item : {"EditUndo", "EditRedo"})
        items += mMenuBar->isEnabled(QString::fromLatin1(item)) ? '1' : '0';
    return items;
}

void TestPageCommands::toolRowDrivesTheCanvas_data()
{
    // clang-format off
    QTest::addColumn<int>("lesson");
    // Lesson 28 opens a wide layout and lesson 7 a tall one, so the tool row is checked in both.
    QTest::newRow("wide") << 28;
    QTest::newRow("tall") << 7;
    // clang-format on
}

void TestPageCommands::toolRowDrivesTheCanvas()
{
    QFETCH(int, lesson);
    LessonPageWindow* w = open(lesson);
    auto* canvas = control<SketchCanv>(w, "cvDraw");
    // A new window starts on the pen, the first mode button.
    QVERIFY(button(w, "modeButn[0]")->isChecked());
    QCOMPARE(enabledTools(), QStringLiteral("011"));

    QTest::mouseClick(button(w, "modeButn[1]"), Qt::LeftButton);
    QCOMPARE(canvas->iMode, Tool::Line);
    QVERIFY(!button(w, "modeButn[0]")->isChecked() && button(w, "modeButn[1]")->isChecked());
    // Line chosen: its item goes grey and Pen and Oval come back.
    QCOMPARE(enabledTools(), QStringLiteral("101"));

    // The eraser is the pen in white, not a tool of its own.
    QTest::mouseClick(button(w, "bbEraser"), Qt::LeftButton);
    QCOMPARE(canvas->iMode, Tool::Pen);
    QCOMPARE(canvas->pen.c, QColor(Qt::white));
    QVERIFY(button(w, "bbEraser")->isChecked());
    QCOMPARE(enabledTools(), QStringLiteral("011"));  // the eraser counts as the pen

    // Choosing from the menu changes the tool while the eraser stays checked, and both buttons
    // show as checked.
    mMenuBar->choose(QStringLiteral("ToolsOval"));  // the eraser stays on
    QCOMPARE(canvas->iMode, Tool::Oval);
    QVERIFY(button(w, "bbEraser")->isChecked() && button(w, "modeButn[2]")->isChecked());
    QCOMPARE(enabledTools(), QStringLiteral("110"));

    // A click on a mode button ends the eraser and brings black back.
    QTest::mouseClick(button(w, "modeButn[1]"), Qt::LeftButton);
    QCOMPARE(canvas->pen.c, QColor(Qt::black));
    QVERIFY(!button(w, "bbEraser")->isChecked());

    // The size moves in steps of 2 from 2: two presses of Bigger give 6, and one of Smaller brings
    // it back to 4.
    QTest::mouseClick(button(w, "bbBigger"), Qt::LeftButton);
    QTest::mouseClick(button(w, "bbBigger"), Qt::LeftButton);
    QTest::mouseClick(button(w, "bbSmaller"), Qt::LeftButton);
    QCOMPARE(canvas->pen.iPenSize.pixels(), 4);

    // Four Blops, one each for modeButn[1], the eraser, Tools > Oval and modeButn[1] again, then
    // one sound per size change: CongaHi for bigger and CongaLow for smaller.
    QCOMPARE(testPlatform().sounds(),
             QStringList({"SelectBlop:50", "SelectBlop:50", "SelectBlop:50", "SelectBlop:50",
                          "SelectCongaHi:50", "SelectCongaHi:50", "SelectCongaLow:50"}));
}

void TestPageCommands::colourStripTakesThePress()
{
    LessonPageWindow* w = open(1);
    auto* strip = control<ColourStrip>(w, "cvPenColor");
    auto* canvas = control<SketchCanv>(w, "cvDraw");
    // Watches the window's content behind the strip, to show that the strip's presses never go
    // past it.
    PressSpy behind;
    w->content()->installEventFilter(&behind);
    // Through the window, as the learner's mouse does it.
    const auto press = [&](QPoint inStrip) {
        // Presses go through the window, so Qt's own dispatch chooses the widget; strip points are
        // first mapped to window coordinates.
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, strip->mapTo(w, inStrip));
    };
    const auto release = [&](QPoint inStrip) {
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, strip->mapTo(w, inStrip));
    };

    press(QPoint(60, 12));
    // Released outside the strip, the press picks nothing and makes no sound.
    release(QPoint(300, -40));  // dragged away: nothing picked
    QCOMPARE(canvas->pen.c, QColor(Qt::black));
    press(QPoint(1, 12));
    // The colour comes from where the button is released, not from where it was pressed.
    release(QPoint(60, 12));  // the press point is not used
    QCOMPARE(canvas->pen.c, QColor(200, 40, 40));
    // Only the completed pick sounds; the one dragged away is silent.
    QCOMPARE(testPlatform().sounds(), QStringList({"SelectWhite:100"}));
    // The strip kept both presses to itself.
    QCOMPARE(behind.presses, 0);
}

void TestPageCommands::colourStripShowsItsLabel()
{
    LessonPageWindow* w = open(1);
    auto* label = control<QLabel>(w, "stPenColor");
    auto* strip = control<ColourStrip>(w, "cvPenColor");
    // The label starts hidden and shows only while the pointer is over the strip.
    QVERIFY(label->isHidden());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(strip, &enter);
    QVERIFY(!label->isHidden());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(strip, &leave);
    QVERIFY(label->isHidden());
}

void TestPageCommands::clearFromButtonAndMenu()
{
    LessonPageWindow* w = open(3);
    auto* canvas = control<SketchCanv>(w, "cvDraw");
    // The buffer is blackened by hand so that a white pixel afterwards can only come from Clear.
    canvas->mBigBuf.fill(Qt::black);
    QTest::mouseClick(button(w, "bbClear"), Qt::LeftButton);
    QCOMPARE(canvas->mBigBuf.pixelColor(100, 100), QColor(Qt::white));

    canvas->mBigBuf.fill(Qt::black);
    mMenuBar->choose(QStringLiteral("FileClearDrawingSpace"));
    // A second point, far from the first, checks the menu path clears more than one spot.
    QCOMPARE(canvas->mBigBuf.pixelColor(2000, 900), QColor(Qt::white));
    // One SawSlur per clear, from the button and from the menu alike.
    QCOMPARE(testPlatform().sounds(), QStringList({"SelectSawSlur:90", "SelectSawSlur:90"}));
}

void TestPageCommands::saveAndPrintFromTheMenu()
{
    LessonPageWindow* w = open(12);
    RecordingPlatform& seam = testPlatform();
    mMenuBar->choose(QStringLiteral("FileSave"));  // the learner cancels
    // Save suggests a file named after the lesson; when the dialog is cancelled the platform
    // beeps.
    QCOMPARE(seam.events, QStringList({"save:Lesson 12.jpg", "beep"}));

    seam.clear();
    mMenuBar->choose(QStringLiteral("FilePrint"));
    // Page setup comes before printing, and the page prints on one sheet with the window still
    // open.
    QCOMPARE(seam.events, QStringList({"pagesetup", "print"}));
    QCOMPARE(seam.sheets.size(), 1);
    QVERIFY(w->isVisible());
}

void TestPageCommands::aLearnerTakesBackAndRedoesOverPageTurns()
{
    LessonPageWindow* w = open(28);
    w->activateWindow();
    // Keys are sent to the window, so it must be active before any stroke or key.
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* canvas = control<SketchCanv>(w, "cvDraw");
    QWindow* screen = w->windowHandle();
    // A stroke is a press at its first point, a move through every point, then a release at its
    // last, all through the window.
    const auto stroke = [&](const QList<QPoint>& points) {
        QTest::mousePress(screen, Qt::LeftButton, {}, canvas->mapTo(w, points.first()));
        for (const QPoint& at : points)
            QTest::mouseMove(screen, canvas->mapTo(w, at));
        QTest::mouseRelease(screen, Qt::LeftButton, {}, canvas->mapTo(w, points.last()));
    };
    const auto keys = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(w, key, modifiers);
    };
    // Snapshot of the empty drawing, for comparing after each undo and redo.
    const QImage blank = canvas->mBigBuf;
    QCOMPARE(enabledEditItems(), QStringLiteral("00"));

    stroke({{100, 100}, {200, 150}, {300, 120}});
    const QImage first = canvas->mBigBuf;
    stroke({{500, 40}, {650, 250}});
    const QImage both = canvas->mBigBuf;
    QVERIFY(first != blank && both != first);
    // Two strokes make two steps, and nothing can be redone yet.
    QCOMPARE(enabledEditItems(), QStringLiteral("10"));

    // Backspace undoes and Shift+Backspace redoes.
    keys(Qt::Key_Backspace);  // the second stroke goes
    QCOMPARE(canvas->mBigBuf, first);
    QCOMPARE(enabledEditItems(), QStringLiteral("11"));
    // Ctrl+N clears as a step of its own; it drops the undone second stroke, so Redo goes grey.
    keys(Qt::Key_N, Qt::ControlModifier);  // Clear: a step, and nothing left to redo
    QCOMPARE(canvas->mBigBuf, blank);
    QCOMPARE(enabledEditItems(), QStringLiteral("10"));
    keys(Qt::Key_Backspace);  // the first stroke comes back
    QCOMPARE(canvas->mBigBuf, first);
    QCOMPARE(enabledEditItems(), QStringLiteral("11"));
    // Redo brings back the Clear, not the second stroke, which the Clear discarded.
    keys(Qt::Key_Backspace, Qt::ShiftModifier);  // and goes with the Clear done again
    QCOMPARE(canvas->mBigBuf, blank);
    keys(Qt::Key_Backspace);
    QCOMPARE(canvas->mBigBuf, first);

    // Ctrl+X and Ctrl+Z turn the pages and leave drawing and history be.
    keys(Qt::Key_X, Qt::ControlModifier);
    // Lesson 28 opens on page 153: Ctrl+X moves to 154 and Ctrl+Z back to 153.
    QCOMPARE(w->pages().iPageNumber, 154);
    keys(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w->pages().iPageNumber, 153);
    QCOMPARE(canvas->mBigBuf, first);
    QCOMPARE(enabledEditItems(), QStringLiteral("11"));
    keys(Qt::Key_Backspace, Qt::ShiftModifier);
    QCOMPARE(canvas->mBigBuf, blank);
    keys(Qt::Key_Backspace);
    // The first undo takes back the Clear and the second takes back the first stroke, leaving
    // nothing to undo, so "01".
    keys(Qt::Key_Backspace);
    QCOMPARE(canvas->mBigBuf, blank);
    QCOMPARE(enabledEditItems(), QStringLiteral("01"));
    // What reached the screen is the drawing.
    QCOMPARE(canvas->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(10, 10),
             qRgb(255, 255, 255));
    // Redo steps forward again from the empty start to the first stroke.
    keys(Qt::Key_Backspace, Qt::ShiftModifier);
    QCOMPARE(canvas->mBigBuf, first);
}

void TestPageCommands::penShowsOnTheCanvasAndTheStrip()
{
    LessonPageWindow* w = open(7);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* canvas = control<SketchCanv>(w, "cvDraw");
    auto* strip = control<ColourStrip>(w, "cvPenColor");
    // Three cells: black, red and blue.
    QImage cells = stripPicture(Qt::black);
    for (int y = 2; y < 25; ++y)
        for (int x = 41; x < 121; ++x)
            cells.setPixelColor(x, y, x < 81 ? QColor(220, 0, 0) : QColor(0, 0, 220));
    strip->setBackdrop(QPixmap::fromImage(cells));
    const QRect black(2, 2, 39, 23);
    const QRect red(41, 2, 40, 23);
    const auto pointer = [&](int p, const QColor& colour) {
        // The expected pointer for a pen size and colour, at the canvas's device pixel ratio.
        return PenCursor::picture(PenSize::atMost(p), colour, canvas->devicePixelRatioF());
    };
    const auto shown = [&] {
        // The cursor's image is converted to the expected picture's format, so the comparison is
        // by pixels.
        return canvas->cursor().pixmap().toImage().convertToFormat(pointer(2, Qt::black).format());
    };
    QCOMPARE(shown(), pointer(2, Qt::black));

    QTest::mouseClick(button(w, "bbBigger"), Qt::LeftButton);
    QCOMPARE(shown(), pointer(4, Qt::black));
    QCOMPARE(strip->chosenCell(), black);
    QTest::mouseClick(button(w, "bbEraser"), Qt::LeftButton);
    QCOMPARE(shown(), pointer(4, Qt::white));
    // chosenCell is empty when the pen's colour matches no cell, as white here.
    QCOMPARE(strip->chosenCell(), QRect());  // no cell is white
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(60, 12));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(60, 12));
    // Picking a colour while erasing keeps the eraser on, and it now draws in the picked colour.
    QCOMPARE(shown(), pointer(4, QColor(220, 0, 0)));  // the eraser now draws red
    QCOMPARE(strip->chosenCell(), red);
    QTest::mouseClick(button(w, "modeButn[1]"), Qt::LeftButton);  // the eraser goes: black again
    QCOMPARE(strip->chosenCell(), black);
    QCOMPARE(shown(), pointer(4, Qt::black));

    QTest::mouseClick(button(w, "bbEraser"), Qt::LeftButton);
    // Ctrl+3 is Tools > Oval.
    QTest::keyClick(w, Qt::Key_3, Qt::ControlModifier);  // Tools > Oval keeps the eraser
    QCOMPARE(canvas->iMode, Tool::Oval);
    QCOMPARE(shown(), pointer(4, Qt::white));
    QTest::mouseClick(button(w, "bbSmaller"), Qt::LeftButton);
    QCOMPARE(shown(), pointer(2, Qt::white));
    // Ctrl+N clears the drawing but leaves the pen's size and colour alone.
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);  // Clear leaves the pen as it is
    QCOMPARE(shown(), pointer(2, Qt::white));
    QCOMPARE(strip->chosenCell(), QRect());
}

void TestPageCommands::tabVisitsTheButtonRowInOrder()
{
    LessonPageWindow* w = open(28);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Moves to page 154 so that Previous is enabled and in the tab order.
    w->mNext();  // so that Previous is enabled too
    button(w, "bbPrevious")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // Eleven tabs go round the whole row and come back to Previous, where they started.
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             QStringList({"bbNext", "bbBigger", "bbSmaller", "modeButn[0]", "modeButn[1]", "modeButn[2]",
                          "cvPenColor", "bbEraser", "bbClear", "bbIndex", "bbPrevious"}));

    // The one with the focus shows it; Space presses it.
    QVERIFY(showsFocusFrame(button(w, "bbPrevious")));
    QVERIFY(!showsFocusFrame(button(w, "bbNext")));
    // Space presses the focused Previous, back to page 153, the lesson's first page.
    QTest::keyClick(w->windowHandle(), Qt::Key_Space);
    QCOMPARE(w->pages().iPageNumber, 153);
    // On the first page Previous is disabled, and the focus moves on.
    QCOMPARE(QApplication::focusWidget(), button(w, "bbNext"));
    // A click presses without taking the focus.
    button(w, "bbIndex")->setFocus(Qt::TabFocusReason);
    // A mouse click pages forward but leaves the focus where it was.
    QTest::mouseClick(button(w, "bbNext"), Qt::LeftButton);
    QCOMPARE(w->pages().iPageNumber, 154);
    QCOMPARE(QApplication::focusWidget(), button(w, "bbIndex"));
    QVERIFY(!showsFocusFrame(button(w, "bbNext")));
}

void TestPageCommands::penSizeFromKeysAndMenu()
{
    LessonPageWindow* w = open(3);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* canvas = control<SketchCanv>(w, "cvDraw");
    mMenuBar->runEnablingPass();
    QVERIFY(mMenuBar->isEnabled(QStringLiteral("ToolsSmallerPen")));
    QVERIFY(mMenuBar->isEnabled(QStringLiteral("ToolsBiggerPen")));

    // ] is Bigger and [ is Smaller: 2 to 4 to 6, then [ to 4.
    QTest::keyClick(w->windowHandle(), Qt::Key_BracketRight);
    QTest::keyClick(w->windowHandle(), Qt::Key_BracketRight);
    QCOMPARE(canvas->pen.iPenSize.pixels(), 6);
    QTest::keyClick(w->windowHandle(), Qt::Key_BracketLeft);
    mMenuBar->choose(QStringLiteral("ToolsSmallerPen"));
    // The size stays at 2, its floor, but the sound still plays, which is why the list has three
    // CongaLows in a row.
    mMenuBar->choose(QStringLiteral("ToolsSmallerPen"));  // at the smallest: only the sound
    QCOMPARE(canvas->pen.iPenSize.pixels(), 2);
    mMenuBar->choose(QStringLiteral("ToolsBiggerPen"));
    QCOMPARE(canvas->pen.iPenSize.pixels(), 4);
    // The same sounds as the buttons, and the pointer follows.
    QCOMPARE(testPlatform().sounds(),
             QStringList({"SelectCongaHi:50", "SelectCongaHi:50", "SelectCongaLow:50", "SelectCongaLow:50",
                          "SelectCongaLow:50", "SelectCongaHi:50"}));
    // The pointer follows the new size, drawn in the pen's current colour.
    QCOMPARE(canvas->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             PenCursor::picture(PenSize::atMost(4), canvas->pen.c, canvas->devicePixelRatioF()));
}

void TestPageCommands::colourStripFromTheKeyboard()
{
    LessonPageWindow* w = open(3);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* strip = control<ColourStrip>(w, "cvPenColor");
    auto* canvas = control<SketchCanv>(w, "cvDraw");
    strip->setBackdrop(QPixmap::fromImage(namedStrip()));
    // Erasing first makes the pen white, so a later colour can only come from the strip; the
    // platform is cleared so the eraser's sound is not counted.
    button(w, "bbEraser")->click();
    testPlatform().clear();

    strip->setFocus(Qt::TabFocusReason);
    QCOMPARE(strip->currentIndex(), 0);
    // Right, Right, Left, Right moves the keyboard cell 0, 1, 2, 1, 2.
    QTest::keyClick(w->windowHandle(), Qt::Key_Right);
    QTest::keyClick(w->windowHandle(), Qt::Key_Right);
    QTest::keyClick(w->windowHandle(), Qt::Key_Left);
    QTest::keyClick(w->windowHandle(), Qt::Key_Right);
    QCOMPARE(strip->currentIndex(), 2);
    QCOMPARE(canvas->pen.c, QColor(Qt::white));  // moving picks nothing
    QVERIFY(testPlatform().sounds().isEmpty());
    // A black and white frame shows on the cell the keyboard is on, and on
    // no other.
    const QImage shot = strip->grab().toImage();
    const QRect cell = strip->cellOf(2);
    // A frame counts as shown when the cell's left column has more than three black and more than
    // three white pixels.
    const auto framed = [&](const QRect& c) {
        int black = 0, white = 0;
        for (int y = c.top(); y <= c.bottom(); ++y) {
            black += shot.pixelColor(c.left(), y) == Qt::black;
            white += shot.pixelColor(c.left(), y) == Qt::white;
        }
        return black > 3 && white > 3;
    };
    QVERIFY(framed(cell));
    QVERIFY(!framed(strip->cellOf(4)));

    // Space picks the keyboard cell as a click would, with the same sound.
    QTest::keyClick(w->windowHandle(), Qt::Key_Space);
    QCOMPARE(canvas->pen.c, StripSwatches::colour(2));
    QCOMPARE(testPlatform().sounds(), QStringList({"SelectWhite:100"}));
    QVERIFY(button(w, "bbEraser")->isChecked());  // as a click on the strip, the eraser stays
    QCOMPARE(strip->chosenCell(), cell);
    QCOMPARE(strip->chosenIndex(), 2);

    QTest::keyClick(w->windowHandle(), Qt::Key_End);
    // Right at the last cell stays there; Return picks it like Space.
    QTest::keyClick(w->windowHandle(), Qt::Key_Right);  // no further than the last
    QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    QCOMPARE(canvas->pen.c, StripSwatches::colour(StripSwatches::count() - 1));
    QTest::keyClick(w->windowHandle(), Qt::Key_Home);
    QCOMPARE(strip->currentIndex(), 0);
}

DOODLE_TEST_MAIN(TestPageCommands)
#include "tst_pagecommands.moc"
