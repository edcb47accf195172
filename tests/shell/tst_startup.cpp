/*
 * Checks start-up on the real application object: the globals are zero-filled before anything
 * opens it, the system-version rule decides whether Event_Open carries on or shows a message and
 * quits, packed Mac versions are checked against the Mac requirement, and the desktop identity
 * names the program and gives its icon. QtTest runs the slots in the order they are declared, so
 * globalsStartZeroFilled sees the globals before versionRule opens the application.
 */
#include "App.h"
#include "DesktopIdentity.h"
#include "Globals.h"
#include "SystemRequirement.h"
#include "TestMain.h"

// Start-up on the real application object.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void globalsStartZeroFilled();
    void versionRule_data();
    void versionRule();
    void macPackedVersions_data();
    void macPackedVersions();
    void desktopKnowsTheProgram();
};

void TestStartup::globalsStartZeroFilled()
{
    // Nothing has opened the application yet.
    QCOMPARE(mGlobals.iLessonNumber, 0);
    QCOMPARE(mGlobals.iTabPanels, 0);
    QVERIFY(mGlobals.sTheFont.isEmpty());
    QCOMPARE(mGlobals.iTheFontSize, 0);
}

void TestStartup::versionRule_data()
{
    // clang-format off
    QTest::addColumn<std::optional<SystemVersion>>("version");
    QTest::addColumn<bool>("runs");
    QTest::newRow("minimum") << std::optional(SystemVersion{3, 17, 0}) << true;
    QTest::newRow("newer") << std::optional(SystemVersion{6, 1, 0}) << true;
    QTest::newRow("just older") << std::optional(SystemVersion{3, 16, 9}) << false;
    QTest::newRow("much older") << std::optional(SystemVersion{2, 6, 32}) << false;
    // An empty optional stands for a host that reports no version, and the rule lets the program
    // run then.
    QTest::newRow("host will not say") << std::optional<SystemVersion>() << true;
    // clang-format on
}

void TestStartup::versionRule()
{
    QFETCH(std::optional<SystemVersion>, version);
    QFETCH(bool, runs);
    RecordingPlatform& seam = testPlatform();
    // Cleared first so that the events checked below are only this row's.
    seam.clear();
    seam.version = version;
    // Each row starts from fresh globals; otherwise an earlier row's open would leave
    // iLessonNumber at 1 and a refused row's check for 0 would fail.
    mGlobals = Globals{};

    App::instance()->Event_Open();

    if (runs) {
        QVERIFY(seam.events.isEmpty());
        QCOMPARE(mGlobals.iLessonNumber, 1);
    } else {
        // A refusal records exactly the message and then a quit with code 0, and the globals stay
        // as they were.
        QCOMPARE(seam.events,
                 QStringList({QStringLiteral("message:This program requires Linux 3.17 or higher."),
                              QStringLiteral("quit:0")}));
        QCOMPARE(mGlobals.iLessonNumber, 0);
        QVERIFY(mGlobals.sTheFont.isEmpty());
    }
}

void TestStartup::macPackedVersions_data()
{
    // clang-format off
    QTest::addColumn<uint>("packed");
    QTest::addColumn<bool>("runs");
    // Each packed value pairs with the version its row name gives, so 0x1039 (10.3.9) falls just
    // below the 10.4 minimum and 0x0922 (9.2.2) well below it.
    QTest::newRow("10.4.0") << 0x1040u << true;
    QTest::newRow("10.3.9") << 0x1039u << false;
    QTest::newRow("10.5.8") << 0x1058u << true;
    QTest::newRow("9.2.2") << 0x0922u << false;
    // clang-format on
}

void TestStartup::macPackedVersions()
{
    QFETCH(uint, packed);
    QFETCH(bool, runs);
    const SystemRequirement mac = SystemRequirement::macOS();
    QCOMPARE(mac.isMetBy(versionFromPackedMac(packed)), runs);
    QCOMPARE(mac.message(), QStringLiteral("This program requires Mac OS X 10.4 or higher."));
}

void TestStartup::desktopKnowsTheProgram()
{
    // Called before the checks, which read the application-wide names it sets.
    DesktopIdentity::nameProgram();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Doodlewise"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Doodlewise"));
    // The menu entry's file name, without ".desktop": docks match windows to it.
    QCOMPARE(QGuiApplication::desktopFileName(), DesktopIdentity::applicationId());
    QVERIFY(DesktopIdentity::applicationId().endsWith(QLatin1String(".Doodlewise")));

    // The window icon comes from inside the program, at every size the
    // desktop's theme has.
    const QIcon icon = DesktopIdentity::icon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        QCOMPARE(icon.pixmap(size).size(), QSize(size, size));
    }
}

DOODLE_TEST_MAIN_ON(App, TestStartup)
#include "tst_startup.moc"
