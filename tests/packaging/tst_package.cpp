// The Debian packages as `make package` makes them, built afresh into a
// temporary folder: the program in English and one package per language;
// their sizes, their dependencies, what they install with which
// permissions, and lintian's verdict.
#include "ProductConfig.h"
#include "RunProgram.h"
#include "TestMain.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

// initTestCase builds every package once into mDir; the later slots read mPackage and mListing and
// need no build of their own.
class TestPackage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void smallEnoughToDownload_data();
    void smallEnoughToDownload();
    void languagesApart_data();
    void languagesApart();
    void dependenciesFromTheLibraries();
    void contents_data();
    void contents();
    void everyEntryForEveryone();
    void lintianFindsNothingWrong();

private:
    // The language list drives the data rows, the package names and lintian's arguments.
    static QStringList languages()
    {
        return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
    }
    // For "de" and version V this gives "doodlewise-l10n-de_V_all.deb" inside the temporary
    // folder.
    QString languagePackage(const QString& language) const
    {
        return mDir.filePath(
            QStringLiteral("doodlewise-l10n-%1_%2_all.deb").arg(language, QStringLiteral(DOODLE_VERSION)));
    }

    QTemporaryDir mDir;
    QString mPackage;
    // The tar-style listing of the main package, one entry per line: mode, owner, size, date and
    // path.
    QString mListing;
};

void TestPackage::initTestCase()
{
    // A skip in initTestCase skips every test function of this class.
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (tools/install-deps.sh installs dpkg-dev)")
                                 .arg(QLatin1String(tool))));
    QVERIFY(mDir.isValid());
    // -B sends the built packages into the temporary folder instead of the build tree.
    const Run pack =
        run(QStringLiteral(DOODLE_CPACK), {QStringLiteral("--config"), QStringLiteral(DOODLE_CPACK_CONFIG),
                                           QStringLiteral("-B"), mDir.path()});
    QVERIFY2(pack.status == 0, qPrintable(pack.output));
    // Only the main package is checked here; each language package is checked in its own rows.
    mPackage = mDir.filePath(QStringLiteral("doodlewise_%1_amd64.deb").arg(QStringLiteral(DOODLE_VERSION)));
    QVERIFY2(QFileInfo(mPackage).isFile(), qPrintable(pack.output));
    const Run listing = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), mPackage});
    QCOMPARE(listing.status, 0);
    mListing = listing.output;
}

void TestPackage::smallEnoughToDownload_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<qint64>("most");
    // 15 MiB is 15728640 bytes; each language package may have at most 7340032.
    QTest::newRow("doodlewise") << mPackage << qint64(15) * 1024 * 1024;
    for (const QString& language : languages())
        QTest::newRow(qPrintable(language)) << languagePackage(language) << qint64(7) * 1024 * 1024;
}

void TestPackage::smallEnoughToDownload()
{
    QFETCH(QString, package);
    QFETCH(qint64, most);
    QVERIFY2(QFileInfo(package).isFile(), qPrintable(package));
    QVERIFY2(QFileInfo(package).size() <= most,
             qPrintable(QStringLiteral("%1 bytes").arg(QFileInfo(package).size())));
}

void TestPackage::languagesApart_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestPackage::languagesApart()
{
    // A language's folder is in its own package, which needs the program,
    // and in no other.
    QFETCH(QString, language);
    const QString package = languagePackage(language);
    const Run depends =
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package, QStringLiteral("Depends")});
    QCOMPARE(depends.status, 0);
    // Each language package must pin the program at exactly this version.
    QVERIFY2(depends.output.contains(QStringLiteral("doodlewise (= %1)").arg(QStringLiteral(DOODLE_VERSION))),
             qPrintable(depends.output));
    const Run listing = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), package});
    QCOMPARE(listing.status, 0);
    const QString folder =
        QStringLiteral("./usr/lib/doodlewise/Doodlewise.app/Contents/Resources/%1.lproj/").arg(language);
    // A leading space and a trailing newline make each path match a whole listing field, not the
    // start of a longer name.
    for (const QString& file : {QStringLiteral("ZLKResources"), QStringLiteral("doodlewise.qm"),
                                QStringLiteral("steps/lesson-28.json")})
        QVERIFY2(listing.output.contains(QLatin1Char(' ') + folder + file + QLatin1Char('\n')),
                 qPrintable(listing.output));
    // No path of the main package may lie inside this language's folder.
    QVERIFY2(!mListing.contains(QStringLiteral("/%1.lproj/").arg(language)), qPrintable(mListing));
}

void TestPackage::dependenciesFromTheLibraries()
{
    const Run depends =
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), mPackage, QStringLiteral("Depends")});
    QCOMPARE(depends.status, 0);
    // Versioned, as dpkg-shlibdeps writes them.
    for (const char* library : {"libc6 (>=", "libqt6widgets6 (>=", "libqt6multimedia6 (>=", "libzip4 (>="})
        QVERIFY2(depends.output.contains(QLatin1String(library)), qPrintable(depends.output));
}

void TestPackage::contents_data()
{
    // Each row is named after the last path part, so the link's row is "Doodlewise"; the link's
    // line includes "-> target", so its target is checked too.
    QTest::addColumn<QString>("entry");
    const QString id = QStringLiteral(DOODLE_APP_ID);
    // clang-format off
    for (const QString& entry : {
             QStringLiteral("./usr/bin/doodlewise -> ../lib/doodlewise/Doodlewise.app/Contents/MacOS/Doodlewise"),
             QStringLiteral("./usr/lib/doodlewise/Doodlewise.app/Contents/MacOS/libdoodle_devices.so"),
             QStringLiteral("./usr/lib/doodlewise/Doodlewise.app/Contents/Resources/ZLKResources"),
             QStringLiteral("./usr/share/applications/%1.desktop").arg(id),
             QStringLiteral("./usr/share/metainfo/%1.metainfo.xml").arg(id),
             QStringLiteral("./usr/share/icons/hicolor/16x16/apps/%1.png").arg(id),
             QStringLiteral("./usr/share/icons/hicolor/256x256/apps/%1.png").arg(id),
             QStringLiteral("./usr/share/icons/hicolor/scalable/apps/%1.svg").arg(id),
             QStringLiteral("./usr/share/doc/doodlewise/copyright")})
        QTest::newRow(qPrintable(entry.section(QLatin1Char('/'), -1))) << entry;
    // clang-format on
}

void TestPackage::contents()
{
    QFETCH(QString, entry);
    QVERIFY2(mListing.contains(QLatin1Char(' ') + entry + QLatin1Char('\n')), qPrintable(mListing));
}

void TestPackage::everyEntryForEveryone()
{
    for (const QString& line : mListing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The first field of each listing line is the mode string.
        const QString mode = line.section(QLatin1Char(' '), 0, 0);
        // Only these modes pass: 755 folders, 644 files, 755 programs and links; every entry must
        // also belong to root/root.
        const bool ok = mode == QLatin1String("drwxr-xr-x") || mode == QLatin1String("-rw-r--r--")
                        || mode == QLatin1String("-rwxr-xr-x") || mode == QLatin1String("lrwxrwxrwx");
        QVERIFY2(ok && line.contains(QLatin1String(" root/root ")), qPrintable(line));
    }
}

void TestPackage::lintianFindsNothingWrong()
{
    if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        QSKIP("lintian is not installed (tools/install-deps.sh installs it)");
    // --fail-on error,warning makes lintian exit nonzero on warnings too, across the main package
    // and all language packages together.
    QStringList args{QStringLiteral("--fail-on"), QStringLiteral("error,warning"), mPackage};
    for (const QString& language : languages())
        args << languagePackage(language);
    const Run lint = run(QStringLiteral("lintian"), args);
    QVERIFY2(lint.status == 0, qPrintable(lint.output));
}

DOODLE_TEST_MAIN(TestPackage)
#include "tst_package.moc"
