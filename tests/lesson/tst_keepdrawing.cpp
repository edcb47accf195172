// Leaving a lesson never loses a drawing unasked: every way the page
// window goes asks first when the drawing has changes, and the answer
// decides. Also what a save says, and where saves go within a run.
#include "Controls.h"
#include "FakeBundle.h"
#include "Globals.h"
#include "LessonHandout.h"
#include "LessonPageWindow.h"
#include "MenuBar.h"
#include "PackFixture.h"
#include "PageLoader.h"
#include "SaveFolder.h"
#include "SketchCanv.h"
#include "StartedGlobals.h"
#include "TestMain.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

// Registering SaveAnswer lets it serve as a QTest column type and in QFETCH.
Q_DECLARE_METATYPE(SaveAnswer)

namespace {

// The exact question for lesson 28; events record it after "ask:" when leaving, or after "offer:"
// when the pack is lost.
const QString kQuestion = QStringLiteral("Save your drawing before you leave Lesson 28?");

SketchCanv* canvas(const LessonPageWindow* w)
{
    // Finds the drawing canvas by its object name.
    return control<SketchCanv>(w, QStringLiteral("cvDraw"));
}

// One stroke from (50, y) to (200, y + 20). Callers vary y so that successive strokes fall on
// different pixels.
void drawStroke(SketchCanv* c, int y = 100)
{
    c->Event_MouseDown(50, y);
    c->Event_MouseDrag(200, y + 20);
    c->Event_MouseUp(200, y + 20);
}

}  // namespace

class TestKeepDrawing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void asksOnlyWhenSomethingWouldBeLost_data();
    void asksOnlyWhenSomethingWouldBeLost();
    void eachWayOfLeavingAndEachAnswer_data();
    void eachWayOfLeavingAndEachAnswer();
    void lostPackOffersToSaveFirst_data();
    void lostPackOffersToSaveFirst();
    void saveSaysWhereTheDrawingWent();
    void savesOfARunGoWhereTheLastWent();
    void printsNameThemselves();

private:
    // Deletes any previous window before making the new one.
    LessonPageWindow* open(int lesson);
    // Leaves the window `way`; true when it let itself go.
    bool leave(const QString& way);

    std::unique_ptr<FakeBundle> mBundle;
    std::unique_ptr<MenuBar> mMenuBar;
    std::unique_ptr<QTemporaryDir> mSaves;
    // A QPointer reads null once its window is destroyed, so deleting mWindow.data() again does
    // nothing.
    QPointer<LessonPageWindow> mWindow;
};

void TestKeepDrawing::initTestCase()
{
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
    // The menu bar lives for the whole run. Its frontmost provider returns the current window, so
    // menu commands reach whichever window open() made last.
    mMenuBar->setFrontmostProvider([this]() -> QWidget* { return mWindow.data(); });
}

void TestKeepDrawing::init()
{
    useStartedGlobals();
    mBundle = std::make_unique<FakeBundle>();
    // Writes pages 1 to 283 into the pack, which includes lesson 28's pages.
    QVERIFY(PackFixture::writePages(mBundle->packPath(), 1, 283));
    // The run's saves so far went here.
    mSaves = std::make_unique<QTemporaryDir>();
    // Remembering an earlier save makes mSaves the folder the first save dialog opens in, as
    // savesOfARunGoWhereTheLastWent checks.
    SaveFolder::remember(mSaves->filePath(QStringLiteral("earlier.jpg")));
    testPlatform().clear();
    // With no answer set, a save dialog that is not expected cancels.
    testPlatform().saveAnswer.clear();
}

void TestKeepDrawing::cleanup()
{
    // Deletes the window before the bundle is reset; if the window is already gone, data() is null
    // and this does nothing.
    delete mWindow.data();
    mBundle.reset();
}

LessonPageWindow* TestKeepDrawing::open(int lesson)
{
    delete mWindow.data();
    // The lesson number is set before construction, and the layout comes from the catalogue entry
    // for that lesson.
    mGlobals.iLessonNumber = lesson;
    mWindow = new LessonPageWindow(LessonCatalogue::lookup(lesson).layout);
    mWindow->Event_Open();
    mWindow->show();
    return mWindow;
}

bool TestKeepDrawing::leave(const QString& way)
{
    // Leaving by Index, by the menu item or by a refused close counts as a single returnToIndex
    // emission.
    QSignalSpy left(mWindow.data(), &LessonPageWindow::returnToIndex);
    if (way == QLatin1String("Index"))
        control<QPushButton>(mWindow, QStringLiteral("bbIndex"))->click();
    else if (way == QLatin1String("Return to Index"))
        mMenuBar->choose(QStringLiteral("FileReturntoIndex"));
    else if (way == QLatin1String("close")) {
        // From the window system: refused there and then, taken as Index.
        if (mWindow->close())
            return true;
        // The close was refused; processing events lets the queued Index handling run so that the
        // spy can see it.
        QCoreApplication::processEvents();
    } else if (way == QLatin1String("Quit")) {
        mMenuBar->choose(QStringLiteral("FileQuit"));
        // Quit is judged by recorded quit calls, not by the spy.
        return !testPlatform().quits().isEmpty();
    }
    return left.size() == 1;
}

void TestKeepDrawing::asksOnlyWhenSomethingWouldBeLost_data()
{
    QTest::addColumn<QString>("story");
    QTest::addColumn<bool>("asked");
    // The question comes only when the drawing differs from its last saved or clean state; for
    // example, "draw draw save undo" undoes past the save and so differs again.
    QTest::newRow("untouched") << "" << false;
    QTest::newRow("drawn") << "draw" << true;
    QTest::newRow("drawn, then cleared") << "draw clear" << false;
    QTest::newRow("drawn, then undone") << "draw undo" << false;
    QTest::newRow("drawn, undone, redone") << "draw undo redo" << true;
    QTest::newRow("saved") << "draw save" << false;
    QTest::newRow("saved, drawn again") << "draw save draw" << true;
    QTest::newRow("saved, drawn again, undone") << "draw save draw undo" << false;
    QTest::newRow("saved, undone past the save") << "draw draw save undo" << true;
}

void TestKeepDrawing::asksOnlyWhenSomethingWouldBeLost()
{
    QFETCH(QString, story);
    QFETCH(bool, asked);
    LessonPageWindow* w = open(28);
    SketchCanv* c = canvas(w);
    int strokes = 0;
    // SkipEmptyParts makes the empty story run no steps.
    for (const QString& step : story.split(u' ', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("draw"))
            drawStroke(c, 50 + 40 * strokes++);
        else if (step == QLatin1String("clear"))
            c->ClearArea();
        else if (step == QLatin1String("undo"))
            c->mUndo();
        else if (step == QLatin1String("redo"))
            c->mRedo();
        else if (step == QLatin1String("save")) {
            testPlatform().saveAnswer = mSaves->filePath(QStringLiteral("kept.jpg"));
            // mSave returns true only when the file was written.
            QVERIFY(c->mSave());
        }
    }
    // Clearing here leaves only the leaving events. Two Cancel answers keep the window open after
    // a question, so Quit can still be tried after Index.
    testPlatform().clear();
    testPlatform().saveQuestionAnswers = {SaveAnswer::Cancel, SaveAnswer::Cancel};
    for (const char* way : {"Index", "Quit"}) {
        testPlatform().events.clear();
        QCOMPARE(leave(QString::fromLatin1(way)), !asked);
        QCOMPARE(testPlatform().events.contains(QStringLiteral("ask:") + kQuestion), asked);
        if (!asked)
            break;  // gone
    }
}

void TestKeepDrawing::eachWayOfLeavingAndEachAnswer_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<QString>("chosenFile");  // the save dialog's answer: "" cancels
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("written");
    // 4 ways times 5 answers give 20 rows, named "way, answer".
    for (const char* way : {"Index", "Return to Index", "close", "Quit"}) {
        const auto row = [&](const char* answer) { return &QTest::addRow("%s, %s", way, answer); };
        *row("Save") << way << SaveAnswer::Save << "Lesson 28.jpg" << true << true;
        *row("Save, dialog cancelled") << way << SaveAnswer::Save << "" << false << false;
        *row("Save, failing") << way << SaveAnswer::Save << "no such folder/Lesson 28.jpg" << false << false;
        *row("Don't Save") << way << SaveAnswer::DontSave << "" << true << false;
        *row("Cancel") << way << SaveAnswer::Cancel << "" << false << false;
    }
}

void TestKeepDrawing::eachWayOfLeavingAndEachAnswer()
{
    QFETCH(QString, way);
    QFETCH(SaveAnswer, answer);
    QFETCH(QString, chosenFile);
    QFETCH(bool, left);
    QFETCH(bool, written);
    LessonPageWindow* w = open(28);
    drawStroke(canvas(w));
    // Keeps a copy of the image so that a refused leave can be shown to leave the drawing
    // unchanged.
    const QImage drawing = canvas(w)->mBigBuf;
    RecordingPlatform& seam = testPlatform();
    seam.clear();
    seam.saveQuestionAnswers = {answer};
    // An empty chosenFile gives a null answer, which cancels the save dialog.
    seam.saveAnswer = chosenFile.isEmpty() ? QString() : mSaves->filePath(chosenFile);

    QCOMPARE(leave(way), left);
    // Whatever the way of leaving, the question is the first event.
    QCOMPARE(seam.events.value(0), QStringLiteral("ask:") + kQuestion);
    QCOMPARE(QFile::exists(mSaves->filePath(QStringLiteral("Lesson 28.jpg"))), written);
    if (answer == SaveAnswer::Save)
        QCOMPARE(seam.events.value(1), QStringLiteral("save:Lesson 28.jpg"));
    if (chosenFile.startsWith(QLatin1String("no such")))
        QCOMPARE(seam.messages().size(), 1);  // the save's own failure message
    else
        QVERIFY(seam.messages().isEmpty());
    // Leaving must end just as it would without the question: quit:0 for Quit, otherwise the
    // BreathDown sound.
    if (left) {
        // Then everything as before the question: the sound, the hand-over.
        if (way == QLatin1String("Quit"))
            QCOMPARE(seam.events.last(), QStringLiteral("quit:0"));
        else
            QCOMPARE(seam.events.last(), QStringLiteral("sound:BreathDown:50"));
    } else {
        // A refused leave plays no sound, does not quit, keeps the window shown and keeps the
        // drawing and its unsaved state.
        QVERIFY(seam.sounds().isEmpty() && seam.quits().isEmpty());
        QVERIFY(w->isVisible());
        QCOMPARE(canvas(w)->mBigBuf, drawing);
        QVERIFY(canvas(w)->hasUnsavedChanges());
    }
}

void TestKeepDrawing::lostPackOffersToSaveFirst_data()
{
    QTest::addColumn<QString>("lost");  // how the pack goes
    QTest::addColumn<QList<SaveAnswer>>("answers");
    QTest::addColumn<QString>("chosenFile");
    QTest::addColumn<QStringList>("between");  // what comes between the offers and the message
    const QString save = QStringLiteral("save:Lesson 28.jpg");
    // clang-format off
    QTest::newRow("702, Don't Save") << "missing" << QList<SaveAnswer>{SaveAnswer::DontSave} << ""
        << QStringList{"offer"};
    QTest::newRow("702, Escape") << "missing" << QList<SaveAnswer>{SaveAnswer::Cancel} << ""
        << QStringList{"offer"};
    QTest::newRow("702, Save") << "missing" << QList<SaveAnswer>{SaveAnswer::Save} << "Lesson 28.jpg"
        << QStringList{"offer", save};
    // A save that does not happen offers again: the drawing goes only when the learner says so.
    QTest::newRow("702, Save cancelled, then Don't Save") << "missing"
        << QList<SaveAnswer>{SaveAnswer::Save, SaveAnswer::DontSave} << ""
        << QStringList{"offer", save, "beep", "offer"};
    QTest::newRow("703, Save") << "spoiled" << QList<SaveAnswer>{SaveAnswer::Save} << "Lesson 28.jpg"
        << QStringList{"offer", save};
    // clang-format on
}

void TestKeepDrawing::lostPackOffersToSaveFirst()
{
    QFETCH(QString, lost);
    QFETCH(QList<SaveAnswer>, answers);
    QFETCH(QString, chosenFile);
    QFETCH(QStringList, between);
    LessonPageWindow* w = open(28);
    drawStroke(canvas(w));
    if (lost == QLatin1String("missing"))
        QVERIFY(QFile::remove(mBundle->packPath()));
    else
        QVERIFY(mBundle->write(QStringLiteral("ZLKResources"), "plain text\n"));
    RecordingPlatform& seam = testPlatform();
    seam.clear();
    seam.saveQuestionAnswers = answers;
    seam.saveAnswer = chosenFile.isEmpty() ? QString() : mSaves->filePath(chosenFile);
    // Only a spoiled pack logs this warning; ignoring it keeps the warning from failing the test.
    if (lost != QLatin1String("missing"))
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("cannot open the resource pack")));

    // Turning to the next page needs the pack, which starts the lost-pack path.
    w->mNext();
    const QString message =
        lost == QLatin1String("missing") ? PageLoader::missingMessage() : PageLoader::notAPackMessage();
    // The events must be, in this order: the click sound, the offers and what lies between them,
    // the pack message, and quit:0.
    QStringList expected{QStringLiteral("sound:SelectCongaHi:100")};
    for (const QString& e : between)
        expected << (e == QLatin1String("offer") ? QStringLiteral("offer:") + kQuestion : e);
    expected << QStringLiteral("message:") + message << QStringLiteral("quit:0");
    QCOMPARE(seam.events, expected);
    // A file is written only in rows that choose a name.
    QCOMPARE(QFile::exists(mSaves->filePath(QStringLiteral("Lesson 28.jpg"))), !chosenFile.isEmpty());
}

void TestKeepDrawing::saveSaysWhereTheDrawingWent()
{
    LessonPageWindow* w = open(28);
    auto* tip = control<QLabel>(w, "stTip");
    auto* notice = control<QTimer>(w, "SavedNotice");
    drawStroke(canvas(w));
    // An existing Lesson 28.jpg makes the dialog suggest "Lesson 28 (2).jpg".
    QFile(mSaves->filePath(QStringLiteral("Lesson 28.jpg"))).open(QIODevice::WriteOnly);
    testPlatform().saveAnswer = mSaves->filePath(QStringLiteral("Lesson 28 (2).jpg"));

    mMenuBar->choose(QStringLiteral("FileSave"));
    QCOMPARE(testPlatform().events, QStringList{"save:Lesson 28 (2).jpg"});
    QCOMPARE(tip->text(), QStringLiteral("Saved as Lesson 28 (2).jpg"));
    QVERIFY(tip->isVisible());
    // The saved notice is a single-shot 5-second timer.
    QVERIFY(notice->isActive() && notice->isSingleShot());
    QCOMPARE(notice->interval(), 5000);
    // What a screen reader reads out as the label changes.
    QCOMPARE(QAccessible::queryAccessibleInterface(tip)->text(QAccessible::Name), tip->text());

    // The tip's own time running out meanwhile leaves the notice its seconds.
    w->Timer1_Action();
    QVERIFY(tip->isVisible());
    // When the notice ends, the tip hides and gets its usual text back.
    w->SavedNotice_Action();
    QVERIFY(!tip->isVisible());
    QCOMPARE(tip->text(), LessonPageWindow::tipText());

    // Before the tip's time is out, the tip comes back after the notice.
    w = open(28);
    tip = control<QLabel>(w, "stTip");
    testPlatform().saveAnswer = mSaves->filePath(QStringLiteral("again.jpg"));
    QVERIFY(canvas(w)->mSave());
    QCOMPARE(tip->text(), QStringLiteral("Saved as again.jpg"));
    w->SavedNotice_Action();
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->text(), LessonPageWindow::tipText());

    // A cancelled save says nothing.
    testPlatform().saveAnswer.clear();
    // A cancelled save returns false and leaves the tip text as it was.
    QVERIFY(!canvas(w)->mSave());
    QCOMPARE(tip->text(), LessonPageWindow::tipText());
}

void TestKeepDrawing::savesOfARunGoWhereTheLastWent()
{
    LessonPageWindow* w = open(28);
    RecordingPlatform& seam = testPlatform();
    QTemporaryDir other;
    // The first save opens in the run's folder, the learner picks another.
    seam.saveAnswer = other.filePath(QStringLiteral("Lesson 28.jpg"));
    QVERIFY(canvas(w)->mSave());
    // The next opens there, without taking the name just used.
    seam.saveAnswer = other.filePath(QStringLiteral("Lesson 28 (2).jpg"));
    QVERIFY(canvas(w)->mSave());
    // The third dialog suggests "(3)" because "(2)" now exists; picking "(2)" again overwrites it,
    // so only two files remain.
    QVERIFY(canvas(w)->mSave());  // the learner picks the same name again: replaced
    // saveFolders records the folder each dialog opened in: first the folder from init, then the
    // folder picked last.
    QCOMPARE(seam.saveFolders, (QStringList{mSaves->path(), other.path(), other.path()}));
    QCOMPARE(seam.events,
             (QStringList{"save:Lesson 28.jpg", "save:Lesson 28 (2).jpg", "save:Lesson 28 (3).jpg"}));
    // The list is sorted by name: after "Lesson 28" comes a space in one name and a '.' in the
    // other, and the space sorts first.
    QCOMPARE(QDir(other.path()).entryList(QDir::Files), (QStringList{"Lesson 28 (2).jpg", "Lesson 28.jpg"}));
}

void TestKeepDrawing::printsNameThemselves()
{
    LessonPageWindow* w = open(28);
    RecordingPlatform& seam = testPlatform();
    // Runs the enabling pass so that isEnabled reflects the current window.
    mMenuBar->runEnablingPass();
    QVERIFY(mMenuBar->isEnabled(QStringLiteral("FilePrintSteps")));
    mMenuBar->choose(QStringLiteral("FilePrint"));
    QCOMPARE(seam.printedDocuments, QStringList{"Doodlewise - Lesson 28 practice sheet"});
    // Print output goes to the run's save folder, named after the lesson.
    QCOMPARE(seam.printFiles, QStringList{mSaves->filePath(QStringLiteral("Lesson 28 practice sheet.pdf"))});

    // The handout: lesson 28's five pages, three to a Letter sheet, in order.
    seam.clear();
    mMenuBar->choose(QStringLiteral("FilePrintSteps"));
    // Printing the steps shows page setup before printing.
    QCOMPARE(seam.events, (QStringList{"pagesetup", "print"}));
    QCOMPARE(seam.printedDocuments, QStringList{"Doodlewise - Lesson 28 steps"});
    // Five pages at three per sheet need two sheets.
    QCOMPARE(seam.sheets.size(), 2);
    // 982 by 341 is the page size passed for lesson 28's pictures.
    const LessonHandout::Grid grid = LessonHandout::gridFor(QSize(982, 341), seam.sheetSize);
    for (int step = 0; step < 5; ++step) {
        // The fixture's pages are small: their top-left corner shows.
        const QRectF r = LessonHandout::pictureRect(grid, QSize(982, 341), seam.sheetSize, step % 3);
        // A point 3 by 2 units inside the picture's top-left corner, scaled to the recorded
        // sheet's pixels.
        const QPoint at = ((r.topLeft() + QPointF(3, 2)) * RecordingPlatform::kSheetScale).toPoint();
        // Lesson 28's five steps are fixture pages 153 to 157, each painted in its own colour.
        QCOMPARE(seam.sheets.at(step / 3).pixelColor(at), PackFixture::pageColour(153 + step));
    }
    // Printing leaves the window open.
    QVERIFY(w->isVisible());
}

DOODLE_TEST_MAIN(TestKeepDrawing)
#include "tst_keepdrawing.moc"
