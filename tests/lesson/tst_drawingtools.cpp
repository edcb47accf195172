/*
 * Drives a DrawingToolState bound to a Canvas's mode and pen through scripted clicks on the mode
 * toggles, the Tools menu, the eraser, the pen-size buttons and the colour strip. After each
 * script it checks the canvas's mode and pen colour, the tool flags, the pressed toggles and the
 * sounds that testPlatform() recorded. Data rows encode each script as short step strings that
 * actions() parses. StripCells::cellOf is tested on its own, against a strip picture repainted
 * into three known cells.
 */
#include "DrawingToolState.h"
#include "StripCells.h"
#include "TestMain.h"
#include "TestPictures.h"

namespace {

// What of the canvas the tool bar drives, with its start values.
struct Canvas {
    // These start values are what startState expects: the pen flag set and toggle 0 pressed.
    Tool iMode = Tool::Pen;
    Pen pen;
};

}  // namespace

class TestDrawingTools : public QObject {
    Q_OBJECT
private slots:
    // Clears recorded events and sounds before every test function, so each row counts only the
    // sounds of its own steps.
    void init() { testPlatform().clear(); }
    void startState();
    void actions_data();
    void actions();
    void penSizeLimits();
    void colourStripEdges_data();
    void colourStripEdges();
    void cellOfTheChosenColour_data();
    void cellOfTheChosenColour();
};

void TestDrawingTools::startState()
{
    Canvas canvas;
    // The tests read canvas.iMode and canvas.pen after acting on tools, so the state must change
    // these two fields themselves.
    DrawingToolState tools(canvas.iMode, canvas.pen);
    tools.mSetVariables();
    QVERIFY(tools.bPenTool && !tools.bLineTool && !tools.bOvalTool);
    QCOMPARE(tools.modePressed, (std::array<bool, 3>{true, false, false}));
    QVERIFY(!tools.bEraserSelected);
    // Neither construction nor mSetVariables may record an event or a sound.
    QVERIFY(testPlatform().events.isEmpty());
}

// Each row is a sequence of actions: "tN+" / "tN-" a click on toggle N
// leaving it pressed / released, "mN" Tools menu item N, "e" the eraser,
// "red" a red picked from the strip.
void TestDrawingTools::actions_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("eraser");
    // Three digits in pen, line, oval order, built the same way in actions().
    QTest::addColumn<QString>("flags");    // pen, line, oval flags
    QTest::addColumn<QString>("pressed");  // modeButn 0..2

    QTest::newRow("line toggle") << QStringList{"t1+"} << 1 << QColor(Qt::black) << false << "010" << "010";
    QTest::newRow("line then pen") << QStringList{"t1+", "t0+"} << 0 << QColor(Qt::black) << false << "100" << "100";
    QTest::newRow("pressed pen clicked again") << QStringList{"t0-"} << 0 << QColor(Qt::black) << false << "100" << "000";
    // The eraser turns the colour white but leaves the mode at pen, with all three toggles
    // released.
    QTest::newRow("eraser") << QStringList{"e"} << 0 << QColor(Qt::white) << true << "100" << "000";
    QTest::newRow("eraser then line toggle restores black")
        << QStringList{"e", "t1+"} << 1 << QColor(Qt::black) << false << "010" << "010";
    // A second eraser click does not overwrite the saved red with white, so the later toggle still
    // brings red back.
    QTest::newRow("eraser twice keeps the saved colour")
        << QStringList{"red", "e", "e", "t1+"} << 1 << QColor(Qt::red) << false << "010" << "010";
    // A colour picked while the eraser is on is not kept: the toggle restores black, the colour
    // from before the eraser.
    QTest::newRow("eraser, colour, toggle drops the picked colour")
        << QStringList{"e", "red", "t0+"} << 0 << QColor(Qt::black) << false << "100" << "100";
    // Choosing a tool from the Tools menu leaves the eraser on and the colour white.
    QTest::newRow("eraser then Tools Oval draws white")
        << QStringList{"e", "m2"} << 2 << QColor(Qt::white) << true << "001" << "001";
    QTest::newRow("eraser, Tools Oval, toggle restores")
        << QStringList{"red", "e", "m2", "t2+"} << 2 << QColor(Qt::red) << false << "001" << "001";
    QTest::newRow("menu line") << QStringList{"m1"} << 1 << QColor(Qt::black) << false << "010" << "010";
    // clang-format on
}

void TestDrawingTools::actions()
{
    QFETCH(QStringList, steps);
    QFETCH(int, mode);
    QFETCH(QColor, colour);
    QFETCH(bool, eraser);
    QFETCH(QString, flags);
    QFETCH(QString, pressed);

    Canvas canvas;
    DrawingToolState tools(canvas.iMode, canvas.pen);
    tools.mSetVariables();
    // (50, 10) lies inside the pickable area that colourStripEdges maps out, x 2..120 and y 2..24.
    const QImage red = stripPicture(Qt::red);
    for (const QString& step : steps) {
        // mid(1, 1) takes a single digit, so this parser reaches only toggles 0 to 9; a trailing
        // '+' means pressed.
        if (step.startsWith('t'))
            tools.modeButn_Action(step.mid(1, 1).toInt(), step.endsWith('+'));
        else if (step.startsWith('m'))
            tools.toolsMenu_Action(step.mid(1).toInt());
        else if (step == "e")
            tools.bbEraser_Action();
        else if (step == "red")
            tools.cvPenColor_MouseUp(QPoint(50, 10), red);
    }
    QCOMPARE(canvas.iMode, Tool(mode));
    QCOMPARE(canvas.pen.c, colour);
    QCOMPARE(tools.bEraserSelected, eraser);
    const QString actualFlags =
        QString("%1%2%3").arg(int(tools.bPenTool)).arg(int(tools.bLineTool)).arg(int(tools.bOvalTool));
    QCOMPARE(actualFlags, flags);
    const QString actualPressed = QString("%1%2%3")
                                      .arg(int(tools.modePressed[0]))
                                      .arg(int(tools.modePressed[1]))
                                      .arg(int(tools.modePressed[2]));
    QCOMPARE(actualPressed, pressed);

    // Every tool action sounds the blop at half volume.
    const int toolSteps =
        int(std::count_if(steps.begin(), steps.end(), [](const QString& s) { return s != "red"; }));
    QCOMPARE(testPlatform().sounds().count("SelectBlop:50"), toolSteps);
}

void TestDrawingTools::penSizeLimits()
{
    Canvas canvas;
    DrawingToolState tools(canvas.iMode, canvas.pen);
    // The pen starts at 2 pixels, so this click changes nothing, yet it still sounds.
    tools.bbSmaller_Action();  // already the smallest
    QCOMPARE(canvas.pen.iPenSize.pixels(), 2);
    // Each click adds 2 pixels, so 2 reaches 30 after 14 clicks and the other 6 clicks land on the
    // limit; 1 + 20 + 1 clicks make the 22 sounds.
    for (int i = 0; i < 20; ++i)
        tools.bbBigger_Action();
    QCOMPARE(canvas.pen.iPenSize.pixels(), 30);
    tools.bbSmaller_Action();
    QCOMPARE(canvas.pen.iPenSize.pixels(), 28);

    const QStringList sounds = testPlatform().sounds();
    QCOMPARE(sounds.size(), 22);  // every click sounds, at the limits too
    QCOMPARE(sounds.first(), QStringLiteral("SelectCongaLow:50"));
    QCOMPARE(sounds.count("SelectCongaHi:50"), 20);
    QCOMPARE(sounds.last(), QStringLiteral("SelectCongaLow:50"));
}

void TestDrawingTools::colourStripEdges_data()
{
    // clang-format off
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("picked");
    // The strip accepts only x 2..120 and y 2..24; these rows probe just outside each edge.
    QTest::newRow("x 0") << QPoint(0, 10) << false;
    QTest::newRow("x 1") << QPoint(1, 10) << false;
    QTest::newRow("x 121") << QPoint(121, 10) << false;
    QTest::newRow("y 0") << QPoint(60, 0) << false;
    QTest::newRow("y 1") << QPoint(60, 1) << false;
    QTest::newRow("y 25") << QPoint(60, 25) << false;
    QTest::newRow("dragged away") << QPoint(300, -40) << false;
    QTest::newRow("2, 2") << QPoint(2, 2) << true;
    QTest::newRow("120, 24") << QPoint(120, 24) << true;
    // clang-format on
}

void TestDrawingTools::colourStripEdges()
{
    QFETCH(QPoint, at);
    QFETCH(bool, picked);
    Canvas canvas;
    DrawingToolState tools(canvas.iMode, canvas.pen);
    // The eraser makes the pen white, so a rejected pick (still white) can be told apart from a
    // picked colour. Clearing the platform drops the eraser's blop.
    tools.bbEraser_Action();
    testPlatform().clear();

    tools.cvPenColor_MouseUp(at, stripPicture(QColor(0, 128, 255)));
    QCOMPARE(canvas.pen.c, picked ? QColor(0, 128, 255) : QColor(Qt::white));
    // A successful pick sounds SelectWhite at full volume; a miss sounds nothing.
    QCOMPARE(testPlatform().sounds(), picked ? QStringList{"SelectWhite:100"} : QStringList{});
    QVERIFY(tools.bEraserSelected);  // picking never switches the eraser off
}

void TestDrawingTools::cellOfTheChosenColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QRect>("cell");
    // clang-format off
    QTest::newRow("first cell") << QColor(Qt::black) << QRect(2, 2, 10, 23);
    QTest::newRow("narrow cell") << QColor(200, 0, 0) << QRect(12, 2, 3, 23);
    QTest::newRow("last cell, to the frame") << QColor(0, 0, 200) << QRect(15, 2, 106, 23);
    // Colours that are not cells give a null QRect.
    QTest::newRow("white: the eraser") << QColor(Qt::white) << QRect();
    QTest::newRow("the frame's colour is no cell") << QColor(Qt::darkGray) << QRect();
    // clang-format on
}

void TestDrawingTools::cellOfTheChosenColour()
{
    QFETCH(QColor, colour);
    QFETCH(QRect, cell);
    QImage strip = stripPicture(Qt::black);
    // Repaints every column from x 12 onward: x < 15 becomes red and the rest blue, leaving
    // columns 2..11 black.
    for (int y = 2; y < 25; ++y)
        for (int x = 12; x < 121; ++x)
            strip.setPixelColor(x, y, x < 15 ? QColor(200, 0, 0) : QColor(0, 0, 200));
    QCOMPARE(StripCells::cellOf(strip, colour), cell);
}

DOODLE_TEST_MAIN(TestDrawingTools)
#include "tst_drawingtools.moc"
