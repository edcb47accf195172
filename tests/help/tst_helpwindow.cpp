/*
 * Tests the Help window against help texts installed in a fake bundle and read through a store
 * that has read nothing yet. It covers the links' captions, colours and fonts, the read-only text
 * area, which text each link or reopening shows, and how missing, refused and changed files
 * appear. It also covers the web link and the hover cursors. Each test makes its own HelpFixture
 * first, since the window reads through the store the fixture registers with setHelpTexts.
 * testPlatform() records what the window asks of the platform, such as opening a web page.
 */
#include "FakeBundle.h"
#include "HelpTextStore.h"
#include "HelpTopics.h"
#include "HelpWindow.h"
#include "LinkLabel.h"
#include "ProductTexts.h"
#include "StartedGlobals.h"
#include "TestMain.h"

#include <QEnterEvent>
#include <QFile>
#include <QRegularExpression>
#include <QTextEdit>

#include <sys/stat.h>

namespace {

// A bundle holding the texts a test writes, and a store that has read nothing.
struct HelpFixture {
    // Declared before store, so the bundle is built first and destroyed last.
    FakeBundle bundle;
    // Uses the folder lookup the program uses, so it sees whatever write puts in the bundle.
    HelpTextStore store{&HelpTextStore::installedFolder};

    HelpFixture()
    {
        // Registers this store as the one windows read from; the destructor closes windows before
        // clearing it, so no open window is left reading a store about to be destroyed.
        setHelpTexts(&store);
        useStartedGlobals();
        // Empties the recorded platform events so each test sees only its own.
        testPlatform().clear();
    }
    ~HelpFixture()
    {
        closeAll();
        setHelpTexts(nullptr);
    }
    void write(const char* name, const QByteArray& text) const
    {
        QVERIFY(bundle.write(QString::fromLatin1(name), text));
    }
    static void closeAll()
    {
        // Only the first help window found is closed; wHelp reuses an open window, so the tests
        // hold at most one.
        if (HelpWindow* open = findOpen())
            open->close();
        // Delivers the deferred deletes now, so the next wHelp finds no old window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static HelpWindow* findOpen()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<HelpWindow*>(w))
                return help;
        return nullptr;
    }
};

// The open help window, or a new one as the application opens it.
HelpWindow* wHelp()
{
    // Reusing the open window matters: a new one starts again on the start text, as
    // startTextOnEveryOpen checks.
    if (HelpWindow* open = HelpFixture::findOpen())
        return open;
    auto* help = new HelpWindow;
    help->show();
    return help;
}

LinkLabel* link(HelpWindow* window, const char* name)
{
    return window->findChild<LinkLabel*>(QString::fromLatin1(name));
}

// Press on the label, release wherever `release` is (in the label's coordinates).
void click(LinkLabel* label, QPoint release = QPoint(5, 5))
{
    // The press is always inside the label at (5, 5); only the release point varies.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(label, Qt::LeftButton, {}, release);
}

QString shown(HelpWindow* window)
{
    // The plain text, so comparisons ignore formatting.
    return window->EditField1->toPlainText();
}

}  // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void textArea();
    void startTextOnEveryOpen();
    void topicReplacesText();
    void releaseAnywhereShowsTopic();
    void missingTextsSaySo();
    void changedFileKeepsOldText();
    void nonAsciiShowsCorrectly();
    void webLinkOpensThePage();
    void hoverCursors();
};

void TestHelpWindow::layout_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    // The web link is red and centred, each topic link blue and left aligned, as the checks below
    // expect.
    QTest::newRow("web") << "StaticText1" << webAddress() << QColor(255, 0, 0);
    for (const HelpTopic& t : kHelpTopics)
        QTest::newRow(t.control) << QString::fromLatin1(t.control) << QString::fromLatin1(t.caption)
                                 << QColor(0, 0, 255);
    // clang-format on
}

void TestHelpWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    HelpFixture fixture;
    HelpWindow* window = wHelp();
    QCOMPARE(window->windowTitle(), QStringLiteral("Help"));
    QCOMPARE(window->content()->size(), QSize(700, 500));

    auto* label = window->findChild<LinkLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), window->content());
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QVERIFY(label->font().underline());
    QCOMPARE(label->font().family(), QStringLiteral("Geneva"));
    QCOMPARE(label->font().pixelSize(), 12);
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
             name == QLatin1String("StaticText1") ? Qt::AlignHCenter : Qt::AlignLeft);
}

void TestHelpWindow::textArea()
{
    HelpFixture fixture;
    fixture.write("ReadMeFirst0.txt", "start");
    HelpWindow* window = wHelp();
    QTextEdit* area = window->EditField1;
    QVERIFY(area->isReadOnly());
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->font().family(), QStringLiteral("Geneva"));
    QCOMPARE(area->font().pixelSize(), 12);

    // Black on white, in the window and the area alike.
    window->show();
    const QImage image = window->content()->grab().toImage();
    // One pixel in the text area and one elsewhere in the window, both expected white.
    QCOMPARE(image.pixelColor(100, 400), QColor(Qt::white));
    QCOMPARE(image.pixelColor(300, 300), QColor(Qt::white));
}

void TestHelpWindow::startTextOnEveryOpen()
{
    HelpFixture fixture;
    fixture.write("ReadMeFirst0.txt", "Welcome");
    fixture.write("ReadMeFirstMac3.txt", "New things");
    HelpWindow* window = wHelp();
    QCOMPARE(shown(window), QStringLiteral("Welcome"));

    click(link(window, "StaticText4"));
    QCOMPARE(shown(window), QStringLiteral("New things"));
    // After closing, a new window shows the start text again, not the last topic shown.
    HelpFixture::closeAll();
    QCOMPARE(shown(wHelp()), QStringLiteral("Welcome"));
}

void TestHelpWindow::topicReplacesText()
{
    HelpFixture fixture;
    for (const HelpTopic& t : kHelpTopics)
        fixture.write(t.fileName, QByteArray("Text of ") + t.control);
    HelpWindow* window = wHelp();

    for (const HelpTopic& t : kHelpTopics) {
        click(link(window, t.control));
        QCOMPARE(shown(window), QStringLiteral("Text of ") + QString::fromLatin1(t.control));
    }
    // Clicking the same link twice leaves its text in place.
    click(link(window, "StaticText5"));
    click(link(window, "StaticText5"));
    QCOMPARE(shown(window), QStringLiteral("Text of StaticText5"));
}

void TestHelpWindow::releaseAnywhereShowsTopic()
{
    HelpFixture fixture;
    fixture.write("ReadMeFirst7.txt", "Terms");
    fixture.write("ReadMeFirst0.txt", "Welcome");
    HelpWindow* window = wHelp();
    // Nothing happens until the button comes up, here far from the link.
    QTest::mousePress(link(window, "StaticText8"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(shown(window), QStringLiteral("Welcome"));
    // The release at (400, 300) is far outside the label yet still counts, because the press began
    // on it.
    QTest::mouseRelease(link(window, "StaticText8"), Qt::LeftButton, {}, QPoint(400, 300));
    QCOMPARE(shown(window), QStringLiteral("Terms"));

    // A release alone, with no press on the link, does nothing.
    fixture.write("ReadMeFirst6.txt", "Support");
    // ReadMeFirst6.txt now exists, so the unchanged text shows the release was ignored rather than
    // the file missing.
    QTest::mouseRelease(link(window, "StaticText7"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(shown(window), QStringLiteral("Terms"));
}

void TestHelpWindow::missingTextsSaySo()
{
    const QString notRead = QStringLiteral("This help text could not be read.");
    HelpFixture fixture;
    fixture.write("ReadMeFirstMac1.txt", "General");
    HelpWindow* window = wHelp();  // no start text installed: opens all the same
    QVERIFY(window);
    // A text that cannot be read is replaced by this fixed notice.
    QCOMPARE(shown(window), notRead);

    click(link(window, "StaticText2"));
    QCOMPARE(shown(window), QStringLiteral("General"));
    click(link(window, "StaticText9"));  // missing
    QCOMPARE(shown(window), notRead);
    // A missing text calls on the platform for nothing.
    QVERIFY(testPlatform().events.isEmpty());

    // Installed later in the run: still not read, also in a new window.
    fixture.write("ReadMeFirstMac8.txt", "Titles");
    fixture.write("ReadMeFirst0.txt", "Welcome");
    // The store keeps its earlier miss, so the file written since is not read.
    click(link(window, "StaticText9"));
    QCOMPARE(shown(window), notRead);
    HelpFixture::closeAll();
    // A new window also gets the start file's earlier miss, though the file now exists.
    QCOMPARE(shown(wHelp()), notRead);

    // Refused, as a pipe is: the same words. An empty text is shown empty.
    QCOMPARE(mkfifo(QFile::encodeName(fixture.bundle.resources() + QStringLiteral("/ReadMeFirstMac3.txt"))
                        .constData(),
                    0600),
             0);
    // An empty file is read, as empty text, unlike a refused one.
    fixture.write("ReadMeFirst7.txt", "");
    // The store's warning for the pipe must appear, ending with its reason.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ReadMeFirstMac3.txt: a pipe$")));
    click(link(wHelp(), "StaticText4"));
    QCOMPARE(shown(wHelp()), notRead);
    click(link(wHelp(), "StaticText8"));
    // The empty text shows as empty, not as the notice.
    QCOMPARE(shown(wHelp()), QString());
}

void TestHelpWindow::changedFileKeepsOldText()
{
    HelpFixture fixture;
    fixture.write("ReadMeFirst0.txt", "Old welcome");
    fixture.write("ReadMeFirstMac4.txt", "Old answers");
    HelpWindow* window = wHelp();
    // Reads ReadMeFirstMac4.txt into the store before the files change; the start file was read
    // when the window opened.
    click(link(window, "StaticText5"));

    fixture.write("ReadMeFirst0.txt", "New welcome");
    fixture.write("ReadMeFirstMac4.txt", "New answers");
    click(link(window, "StaticText5"));
    // Both texts stay as first read, in this window and in the reopened one below.
    QCOMPARE(shown(window), QStringLiteral("Old answers"));
    HelpFixture::closeAll();
    window = wHelp();
    QCOMPARE(shown(window), QStringLiteral("Old welcome"));
    click(link(window, "StaticText5"));
    QCOMPARE(shown(window), QStringLiteral("Old answers"));
}

void TestHelpWindow::nonAsciiShowsCorrectly()
{
    HelpFixture fixture;
    // The dash, smiley and quotes lie outside Latin-1, so showing them right needs the UTF-8
    // reading.
    const QString start = QStringLiteral("Willkommen – bienvenue à Doodlewise © ø ☺\nZweite Zeile…");
    const QString topic = QStringLiteral("Größe ändern: „+“ und „–“");
    fixture.write("ReadMeFirst0.txt", start.toUtf8());
    fixture.write("ReadMeFirstMac2.txt", topic.toUtf8());
    HelpWindow* window = wHelp();
    QCOMPARE(shown(window), start);
    click(link(window, "StaticText3"));
    QCOMPARE(shown(window), topic);
}

void TestHelpWindow::webLinkOpensThePage()
{
    HelpFixture fixture;
    HelpWindow* window = wHelp();
    window->show();
    // Released far up and to the left of the label, the click still opens the page.
    click(window->StaticText1, QPoint(-300, -10));
    // The request is recorded as "url:" plus the address, and the help window stays open.
    QCOMPARE(testPlatform().events, QStringList{QStringLiteral("url:") + webAddress()});
    QVERIFY(window->isVisible());
}

void TestHelpWindow::hoverCursors()
{
    HelpFixture fixture;
    HelpWindow* window = wHelp();
    for (LinkLabel* label : window->findChildren<LinkLabel*>()) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(label, &enter);
        // Each link shows a pointing hand while the pointer is over it and the arrow once it
        // leaves.
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(label, &leave);
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    }
    // The loop above covered eight links, so a link added or lost changes this count.
    QCOMPARE(window->findChildren<LinkLabel*>().size(), 8);
}

DOODLE_TEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
