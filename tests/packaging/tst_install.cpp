// The install as a user gets it: `cmake --install` into a fresh prefix under
// a strict umask, then the installed tree on its own. The program's own
// lookups (resource folder, pack, pictures, sounds, help texts, a lesson
// page) are run in this process with the seam's executable path pointed at
// the installed program, as the launcher resolves it; the launcher itself is
// started from the menu entry's command to show that the installed program
// loads and keeps running.
#include "BackdropCanvas.h"
#include "Controls.h"
#include "DocumentWindow.h"
#include "HelpTextStore.h"
#include "HelpTopics.h"
#include "IndexWindow.h"
#include "Installation.h"
#include "LessonCatalogue.h"
#include "LessonPageWindow.h"
#include "Media.h"
#include "MenuBar.h"
#include "PageArea.h"
#include "ProductConfig.h"
#include "RunProgram.h"
#include "StartedGlobals.h"
#include "TestMain.h"

#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Used as the base name of the desktop entry, the metadata, the icon files and the entry's Icon
// key, so any file named after another string makes several tests fail at once.
const QString kId = QStringLiteral(DOODLE_APP_ID);
// The bundle folder relative to the prefix; the launcher link points into it and the resource
// folder lies under its Contents.
const QString kBundle = QStringLiteral("lib/doodlewise/Doodlewise.app");

// The keys of a desktop entry's main group. (QSettings would take the ';'
// between categories for a comment.)
QMap<QString, QString> desktopEntry(const QString& path)
{
    // Stays empty when the file cannot be opened, so the callers' value() lookups give empty
    // strings and their comparisons fail instead of crashing.
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    // False until a group header is seen, so lines before any header are ignored. Each header line
    // turns it on only when it is exactly "[Desktop Entry]" and off for every other group.
    bool inMain = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inMain = line == QLatin1String("[Desktop Entry]");
        else if (inMain && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0).trimmed(),
                        line.section(QLatin1Char('='), 1).trimmed());
    }
    // Split at the first '=' only, so "Exec=doodlewise --x=1" gives the key "Exec" and the value
    // "doodlewise --x=1". A repeated key replaces the earlier one.
    return keys;
}

}  // namespace

// initTestCase installs once, and every later slot reads the same prefix through installed().
class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void installTree_data();
    void installTree();
    void readableByEveryone();
    void programStrippedAndFreeOfTheBuildTree();
    void iconsAtTheirSizes();
    void desktopFilesAgree();
    void validators_data();
    void validators();
    void menuCommandStartsTheProgram();
    void programFindsItsInstalledFiles();
    void indexShowsItsPictures();
    void lessonPageFromTheInstalledPack_data();
    void lessonPageFromTheInstalledPack();

private:
    // Only joins the strings; it does not check whether the path exists.
    QString installed(const QString& relative) const { return mPrefix + QLatin1Char('/') + relative; }

    // Removed with the test object, so the installed prefix lives exactly as long as the test
    // case.
    QTemporaryDir mDir;
    QString mPrefix;
    QString mInstallLog;
    // Owned here so the menu bar handed to installMenuBar stays alive for every slot, not just
    // initTestCase.
    std::unique_ptr<MenuBar> mMenuBar;
};

void TestInstall::initTestCase()
{
    QVERIFY(mDir.isValid());
    // The prefix folder does not exist yet; the install creates it.
    mPrefix = mDir.filePath(QStringLiteral("prefix"));
    // A user who keeps everything private still installs for everybody.
    const mode_t previous = ::umask(077);
    // The umask is restored before the QVERIFY below can return early, so the rest of this process
    // never creates files under the strict mask.
    const Run install =
        run(QStringLiteral(DOODLE_CMAKE), {QStringLiteral("--install"), QStringLiteral(DOODLE_BUILD_DIR),
                                           QStringLiteral("--prefix"), mPrefix});
    ::umask(previous);
    QVERIFY2(install.status == 0, qPrintable(install.output));
    mInstallLog = install.output;

    // canonicalFilePath follows bin/doodlewise to the program inside the bundle, as the launcher
    // does; the lookups in programFindsItsInstalledFiles derive the resource folder from this
    // path. It is empty if the install left no such file.
    testPlatform().executable = QFileInfo(installed(QStringLiteral("bin/doodlewise"))).canonicalFilePath();
    mMenuBar = std::make_unique<MenuBar>();
    installMenuBar(mMenuBar.get());
}

void TestInstall::cleanup()
{
    // Runs after each test function, so the windows created with new in the index and lesson tests
    // do not carry over into the next row.
    DocumentWindow::deleteAll();
}

void TestInstall::installTree_data()
{
    QTest::addColumn<QString>("path");
    // clang-format off
    for (const QString& path : {
             // Each path becomes a data row named after itself, so a failure names the missing
             // file.
             kBundle + QStringLiteral("/Contents/MacOS/Doodlewise"),
             kBundle + QStringLiteral("/Contents/MacOS/libdoodle_devices.so"),
             kBundle + QStringLiteral("/Contents/Resources/ZLKResources"),
             kBundle + QStringLiteral("/Contents/Resources/steps/lesson-28.json"),
             QStringLiteral("share/applications/%1.desktop").arg(kId),
             QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId),
             QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kId),
             QStringLiteral("share/man/man1/doodlewise.1.gz"),
             QStringLiteral("share/doc/doodlewise/copyright"),
             QStringLiteral("share/doc/doodlewise/changelog.gz")})
        QTest::newRow(qPrintable(path)) << path;
    // clang-format on
}

void TestInstall::installTree()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
}

void TestInstall::readableByEveryone()
{
    // Counts entries that were actually checked, so the check after the loop can tell an empty or
    // failed walk from a passing one.
    int seen = 0;
    QDirIterator it(mPrefix, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // Links are skipped because QFileInfo reports the permissions of their targets; the one
        // link is checked on its own below.
        if (entry.isSymLink())
            continue;
        ++seen;
        const QFile::Permissions p = entry.permissions();
        // A folder needs read and execute for others to be listed and entered; a file needs read
        // for group and others. A 0600 file left by the strict umask fails on ReadOther.
        const bool ok = entry.isDir() ? (p & QFile::ReadOther) && (p & QFile::ExeOther)
                                      : (p & QFile::ReadOther) && (p & QFile::ReadGroup);
        QVERIFY2(ok, qPrintable(QStringLiteral("%1 is not for every user").arg(entry.filePath())));
    }
    QVERIFY(seen > 50);
    // The launcher is a relative link, so the prefix can move as a whole.
    const QByteArray launcher = QFile::encodeName(installed(QStringLiteral("bin/doodlewise")));
    // readlink writes no terminating NUL; the zeroed buffer and the length minus one keep one in
    // place.
    char target[4096] = {};
    QVERIFY(::readlink(launcher.constData(), target, sizeof target - 1) > 0);
    // Resolved from bin/, "../lib/doodlewise/…" lands in the bundle under the same prefix wherever
    // that prefix is moved.
    QCOMPARE(QString::fromLocal8Bit(target),
             QStringLiteral("../") + kBundle + QStringLiteral("/Contents/MacOS/Doodlewise"));
}

void TestInstall::programStrippedAndFreeOfTheBuildTree()
{
    const QString program = installed(kBundle + QStringLiteral("/Contents/MacOS/Doodlewise"));
    const Run sections =
        run(QStringLiteral("readelf"), {QStringLiteral("-S"), QStringLiteral("-W"), program});
    // Any nonzero status skips, including -1 from run when readelf cannot be started.
    if (sections.status != 0)
        QSKIP("readelf (binutils) is not installed");
    // -S lists the section headers and -W keeps long names unshortened, so any .debug_ section
    // shows up in full.
    QVERIFY2(!sections.output.contains(QLatin1String(".debug_")),
             "the installed program carries debug information");
    QVERIFY2(!sections.output.contains(QLatin1String(".symtab")),
             "the installed program carries its symbol table");
    const Run dynamic = run(QStringLiteral("readelf"), {QStringLiteral("-d"), program});
    // The dynamic section holds the library search paths, so a build-tree path there would make
    // the installed program depend on the build folder.
    QVERIFY(!dynamic.output.contains(QStringLiteral(DOODLE_BUILD_DIR)));
    // The build tree keeps the symbols for debugging.
    const Run built = run(QStringLiteral("readelf"),
                          {QStringLiteral("-S"), QStringLiteral("-W"), QStringLiteral(DOODLE_BUILT_PROGRAM)});
    // Shows that the symbols are removed by the install step and not by the build.
    QVERIFY(built.output.contains(QLatin1String(".symtab")));
}

void TestInstall::iconsAtTheirSizes()
{
    // Every size the theme has, drawn in the program's colours: the page's
    // cream and the pencil's yellow show even at 16 pixels.
    const QStringList sizes = QStringLiteral(DOODLE_ICON_SIZES).split(QLatin1Char(','));
    // The size list comes from the build configuration as comma-separated numbers; both the
    // smallest and the largest size must be among them.
    QVERIFY(sizes.contains(QLatin1String("16")) && sizes.contains(QLatin1String("256")));
    for (const QString& text : sizes) {
        const int size = text.toInt();
        const QString file =
            installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kId));
        const QImage icon(file);
        QVERIFY2(!icon.isNull(), qPrintable(file));
        QCOMPARE(icon.size(), QSize(size, size));
        // The top-left corner must be fully transparent, so the icon is drawn on a clear
        // background.
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
        bool cream = false;
        bool yellow = false;
        // Each flag turns on at the first matching pixel and stays on. For example, (250, 240,
        // 225) counts as cream and (230, 190, 100) as yellow.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QColor c = icon.pixelColor(x, y);
                cream |= c.red() > 240 && c.green() > 235 && c.blue() > 220;
                yellow |= c.red() > 220 && c.green() > 180 && c.blue() < 120;
            }
        QVERIFY2(cream && yellow, qPrintable(file));
    }
}

void TestInstall::desktopFilesAgree()
{
    // The menu entry, the metadata, the icon and the running program all use
    // one name.
    const auto entry = desktopEntry(installed(QStringLiteral("share/applications/%1.desktop").arg(kId)));
    // Icon must be the bare id, with no path or extension, so the icon theme finds the hicolor
    // files named after it.
    QCOMPARE(entry.value(QStringLiteral("Icon")), kId);
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("doodlewise"));
    // A trailing ';' yields an empty last element, which does not affect contains().
    const QStringList categories = entry.value(QStringLiteral("Categories")).split(QLatin1Char(';'));
    QVERIFY2(categories.contains(QLatin1String("Education")) && categories.contains(QLatin1String("Art")),
             qPrintable(categories.join(QLatin1Char(';'))));

    QFile metainfo(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId)));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(metainfo.readAll());
    // Plain substring checks, so a different spacing or attribute order inside these tags also
    // fails.
    QVERIFY(xml.contains(QStringLiteral("<id>%1</id>").arg(kId)));
    QVERIFY(xml.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(kId)));
    // Only the start of the tag is matched, so further attributes such as a date may follow the
    // version.
    QVERIFY(xml.contains(QStringLiteral("<release version=\"%1\"").arg(QStringLiteral(DOODLE_VERSION))));
}

void TestInstall::validators_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    // clang-format off
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringList()
                                   << QStringLiteral("share/applications/%1.desktop").arg(kId);
    // --no-net keeps appstreamcli from making network checks, so the result does not depend on a
    // connection.
    QTest::newRow("metadata") << QStringLiteral("appstreamcli") << QStringList{QStringLiteral("validate"),
                                                                               QStringLiteral("--no-net")}
                              << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId);
    // clang-format on
}

void TestInstall::validators()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    // Searches the PATH; a missing tool skips its row instead of failing.
    if (QStandardPaths::findExecutable(validator).isEmpty())
        QSKIP(
            qPrintable(validator + QStringLiteral(" is not installed (tools/install-deps.sh installs it)")));
    // The file is appended to the local copy fetched for this row, so the data table is unchanged.
    const Run check = run(validator, arguments << installed(file));
    QVERIFY2(check.status == 0, qPrintable(check.output));
    // desktop-file-validate also warns with status 0.
    QVERIFY2(!check.output.contains(QLatin1String("warning"), Qt::CaseInsensitive), qPrintable(check.output));
}

void TestInstall::menuCommandStartsTheProgram()
{
    // The command of the menu entry, found on the PATH as a desktop finds
    // it, started away from the build tree.
    const QString command = desktopEntry(installed(QStringLiteral("share/applications/%1.desktop").arg(kId)))
                                .value(QStringLiteral("Exec"));
    // With a list of paths, findExecutable searches only those folders and not the PATH, so the
    // hit must be the installed launcher link itself.
    const QString program = QStandardPaths::findExecutable(command, {installed(QStringLiteral("bin"))});
    QCOMPARE(program, installed(QStringLiteral("bin/doodlewise")));

    QProcess process;
    // Started from the temporary folder, so a relative lookup cannot reach the build tree.
    process.setWorkingDirectory(mDir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program open its window without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    // A program that cannot load its libraries, its platform or its start-up
    // ends at once; the installed one keeps its index window open.
    const bool ended = process.waitForFinished(3000);
    const QString output = QString::fromLocal8Bit(process.readAll());
    QVERIFY2(!ended, qPrintable(QStringLiteral("ended with %1: %2").arg(process.exitCode()).arg(output)));
    process.kill();
    process.waitForFinished();
}

void TestInstall::programFindsItsInstalledFiles()
{
    const QString resources = installed(kBundle + QStringLiteral("/Contents/Resources"));
    QCOMPARE(Installation::resourceFolder(), resources);
    QCOMPARE(Installation::packPath(), resources + QStringLiteral("/ZLKResources"));
    QVERIFY(QFileInfo(Installation::packPath()).isFile());

    // Each of the three loads must give a result from the installed files; the sound's file must
    // lie directly in the resource folder.
    QVERIFY(pLogoSmall.get() && pGradientWide.get() && pallette.get());
    QCOMPARE(QFileInfo(SelectBlop.get()).absolutePath(), resources);
    // text() returns an optional; value_or turns a missing help file into an empty string, so the
    // contains() check fails instead of throwing.
    HelpTextStore help(&HelpTextStore::installedFolder);
    QVERIFY(help.text(QString::fromLatin1(kHelpStartFile))
                .value_or(QString())
                .contains(QLatin1String("Doodlewise")));
}

void TestInstall::indexShowsItsPictures()
{
    // testPlatform().clear() empties the recorded messages, so the check at the end sees only
    // those raised while this window opens.
    useStartedGlobals();
    testPlatform().clear();
    auto* index = new IndexWindow;
    index->Event_Open();
    index->show();
    // Each of the ten buttons bbLessonChoice0 to bbLessonChoice9 must have got its picture.
    for (int i = 0; i < 10; ++i)
        QVERIFY(!control<QPushButton>(index, QStringLiteral("bbLessonChoice%1").arg(i))->icon().isNull());
    QVERIFY(!control<BackdropCanvas>(index, QStringLiteral("Canvas1"))->backdrop().isNull());
    QVERIFY(!control<BackdropCanvas>(index, QStringLiteral("Canvas2"))->backdrop().isNull());
    QVERIFY(testPlatform().messages().isEmpty());
}

void TestInstall::lessonPageFromTheInstalledPack_data()
{
    QTest::addColumn<int>("lesson");
    QTest::newRow("first lesson, wide") << 1;
    // The last lesson number equals the catalogue's entry count, as lessons are numbered from 1.
    QTest::newRow("last lesson, tall") << int(LessonCatalogue::entries().size());
}

void TestInstall::lessonPageFromTheInstalledPack()
{
    QFETCH(int, lesson);
    useStartedGlobals(lesson);
    testPlatform().clear();
    // The window has no parent; cleanup deletes it after each row.
    auto* page = new LessonPageWindow(LessonCatalogue::lookup(lesson).layout);
    page->Event_Open();
    page->show();
    QVERIFY2(testPlatform().messages().isEmpty(),
             qPrintable(testPlatform().messages().join(QLatin1Char('\n'))));
    const auto* area = control<PageArea>(page, QStringLiteral("cvGraphic"));
    QVERIFY(!area->isUnreadable());
    // The backdrop must be drawn at the area's own size.
    QCOMPARE(area->backdrop().size(), area->size());
}

DOODLE_TEST_MAIN(TestInstall)
#include "tst_install.moc"
