// Where saves and printed files go: the Pictures folder at first (the home
// folder when it will not do), then the folder of the run's last save; and
// names that never take one already there.
#include "SaveFolder.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Set in main to a temporary home before any test runs; every case where no better folder exists
// expects this path back.
QString gHome;

// Creates an empty file, returning false if it cannot be opened for writing.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

}  // namespace

class TestSaveFolder : public QObject {
    Q_OBJECT
private slots:
    // First: before any save of the run.
    void firstSaveOpensInPicturesOrHome();
    void usableFolder_data();
    void usableFolder();
    void freeName_data();
    void freeName();
    void laterSavesOpenWhereTheLastWent();
};

void TestSaveFolder::firstSaveOpensInPicturesOrHome()
{
    const QString pictures = QDir(gHome).filePath(QStringLiteral("Pictures"));
    // Slots run in declaration order, so this runs before any remember call; with no Pictures
    // folder yet, current() falls back to home.
    QCOMPARE(SaveFolder::current(), gHome);  // no Pictures folder yet
    QVERIFY(QDir().mkpath(pictures));
    QCOMPARE(SaveFolder::current(), pictures);
    // The suggestion is the current folder joined with the name and extension, since nothing is
    // there yet to clash with.
    QCOMPARE(SaveFolder::suggestion(QStringLiteral("Lesson 28"), QStringLiteral(".jpg")),
             QDir(pictures).filePath(QStringLiteral("Lesson 28.jpg")));
    QVERIFY(QDir(pictures).removeRecursively());
    // Pictures is replaced by a link to a path that does not exist, and a dangling link counts as
    // unusable.
    QVERIFY(QFile::link(QDir(gHome).filePath(QStringLiteral("gone")), pictures));
    QCOMPARE(SaveFolder::current(), gHome);
    // The link is removed so that later tests again see home with no Pictures folder.
    QVERIFY(QFile::remove(pictures));
}

void TestSaveFolder::usableFolder_data()
{
    QTest::addColumn<QString>("pictures");  // what to make, in a temporary folder
    QTest::addColumn<bool>("used");
    QTest::newRow("a folder") << "folder" << true;
    QTest::newRow("a link to a folder") << "link to folder" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("a dangling link") << "dangling link" << false;
    QTest::newRow("a file") << "file" << false;
    QTest::newRow("unwritable") << "unwritable" << false;
    QTest::newRow("none given") << "" << false;
}

void TestSaveFolder::usableFolder()
{
    QFETCH(QString, pictures);
    QFETCH(bool, used);
    QTemporaryDir dir;
    // The "none given" row passes a null path, which must also fall back to home.
    const QString path = pictures.isEmpty() ? QString() : dir.filePath(QStringLiteral("Pictures"));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    // This folder is always created so the "link to folder" row has a real target.
    QVERIFY(QDir().mkpath(folder));
    if (pictures == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (pictures == QLatin1String("link to folder"))
        QVERIFY(QFile::link(folder, path));
    else if (pictures == QLatin1String("dangling link"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nothing")), path));
    else if (pictures == QLatin1String("file"))
        QVERIFY(touch(path));
    else if (pictures == QLatin1String("unwritable")) {
        // Root can write even where permission bits forbid it, so this row would prove nothing
        // under root.
        if (geteuid() == 0)
            QSKIP("root may write in any folder");
        QVERIFY(QDir().mkpath(path));
        // Read and search permissions are kept but write is removed, so the folder exists yet
        // cannot take a save.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
    }
    // The expected result is the candidate itself when it is usable, and the fallback home
    // otherwise.
    QCOMPARE(SaveFolder::usable(path, gHome), used ? path : gHome);
}

void TestSaveFolder::freeName_data()
{
    QTest::addColumn<QStringList>("there");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("empty folder") << QStringList{} << "Lesson 28.jpg";
    QTest::newRow("taken once") << QStringList{"Lesson 28.jpg"} << "Lesson 28 (2).jpg";
    QTest::newRow("taken twice") << QStringList{"Lesson 28.jpg", "Lesson 28 (2).jpg"} << "Lesson 28 (3).jpg";
    QTest::newRow("only a later one") << QStringList{"Lesson 28 (2).jpg"} << "Lesson 28.jpg";
    // A "link:" prefix makes a dangling link and "dir:" makes a folder; both must still count as
    // taking the name.
    QTest::newRow("a dangling link") << QStringList{"link:Lesson 28.jpg"} << "Lesson 28 (2).jpg";
    QTest::newRow("a folder of that name") << QStringList{"dir:Lesson 28.jpg"} << "Lesson 28 (2).jpg";
    // Names that only begin or end like "Lesson 28" do not count as taken.
    QTest::newRow("another lesson") << QStringList{"Lesson 2.jpg", "Lesson 280.jpg"} << "Lesson 28.jpg";
}

void TestSaveFolder::freeName()
{
    QFETCH(QStringList, there);
    QFETCH(QString, suggested);
    QTemporaryDir dir;
    for (const QString& item : there) {
        if (item.startsWith(QLatin1String("link:")))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(item.mid(5))));
        else if (item.startsWith(QLatin1String("dir:")))
            QVERIFY(QDir().mkpath(dir.filePath(item.mid(4))));
        else
            QVERIFY(touch(dir.filePath(item)));
    }
    QCOMPARE(SaveFolder::freeName(dir.path(), QStringLiteral("Lesson 28"), QStringLiteral(".jpg")),
             suggested);
}

void TestSaveFolder::laterSavesOpenWhereTheLastWent()
{
    QTemporaryDir first;
    QTemporaryDir second;
    // remember takes a file path, and current() becomes the folder that holds it.
    SaveFolder::remember(first.filePath(QStringLiteral("Lesson 3.jpg")));
    QCOMPARE(SaveFolder::current(), first.path());
    SaveFolder::remember(second.filePath(QStringLiteral("mine.jpg")));
    QCOMPARE(SaveFolder::current(), second.path());
    // A folder that has gone since is as if never used.
    QVERIFY(second.remove());
    // Pictures was removed earlier, so with the last folder gone the fallback is home.
    QCOMPARE(SaveFolder::current(), gHome);
}

int main(int argc, char** argv)
{
    // A home folder of its own, set before Qt first asks where Pictures is.
    QTemporaryDir home;
    gHome = home.path();
    // HOME must change before QApplication exists, because the test expects Pictures to be looked
    // up under this temporary folder.
    qputenv("HOME", QFile::encodeName(gHome));
    // Unsetting this makes the user-folder settings come from under the temporary home rather than
    // from another configuration folder.
    qunsetenv("XDG_CONFIG_HOME");
    return runDoodleTests<QApplication, TestSaveFolder>(argc, argv);
}

#include "tst_savefolder.moc"
