// Saving when the disk will not have it: a missing or vanished folder, one
// the learner may not write in, a read-only or full disk, a file size
// limit, a name that is no file's. Each time the learner is told once,
// naming the file and the reason, and a drawing saved there before
// survives byte for byte. Saves that may go ahead go to the right file,
// however long its name or wherever a link leads, and a save killed half
// way leaves nothing that the next one does not remove.
#include "DrawingFile.h"
#include "FileSystemFaults.h"
#include "SketchCanv.h"
#include "TestMain.h"
#include "WholeFileWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>

namespace {

enum class Fault {
    FolderMissing,
    FolderDeletedAfterDialog,
    NoWritePermission,
    ReadOnlyDisk,
    FileWhereFolderShouldBe,
    FileSizeLimit,
    FullDisk,
    NameTooLong,
    Folder,
    Pipe,
    Socket,
    Device,
    LinkToDevice,
    LinkToNothing,
};

const QByteArray kOldDrawing = "the drawing saved last time";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lowers the file size limit as a full disk would stop the write, even for
// root; a write past it fails rather than killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &mSaved);
        mHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = mSaved;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &mSaved);
        std::signal(SIGXFSZ, mHandler);
    }

private:
    rlimit mSaved{};
    void (*mHandler)(int) = nullptr;
};

// A canvas with `strokes` lines across it.
std::unique_ptr<SketchCanv> drawing(int strokes)
{
    auto canvas = std::make_unique<SketchCanv>();
    canvas->setGeometry(0, 0, 400, 300);
    canvas->Event_Open();
    for (int i = 0; i < strokes; ++i) {
        canvas->Event_MouseDown(i * 10, 0);
        canvas->Event_MouseDrag(399 - i * 7, 299);
        canvas->Event_MouseUp(0, 0);
    }
    return canvas;
}

// What lies at `path` itself (a link is not followed); 0 for nothing.
mode_t kindAt(const QString& path)
{
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// A pipe, a listening socket or a device node (like /dev/null) at `path`.
bool makeNode(const QString& path, Fault kind)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == Fault::Pipe)
        return mkfifo(name.constData(), 0600) == 0;
    if (kind == Fault::Device)
        return mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // The socket itself may go: its name stays in the folder.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return bound;
}

}  // namespace

Q_DECLARE_METATYPE(Fault)

class TestSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void init() { testPlatform().clear(); }
    void failedSaveSaysWhyAndKeepsTheOldFile_data();
    void failedSaveSaysWhyAndKeepsTheOldFile();
    void savesTheFileMeant_data();
    void savesTheFileMeant();
    void killedSaveIsCleanedUpByTheNext_data();
    void killedSaveIsCleanedUpByTheNext();
    void removesOnlyItsOwnStaleTemporaries();
};

void TestSaveFaults::failedSaveSaysWhyAndKeepsTheOldFile_data()
{
    // clang-format off
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("name");    // what the learner chose in the dialog
    QTest::addColumn<int>("strokes");     // a busy drawing makes a file too big for one write
    QTest::addColumn<QString>("reason");  // what the system says, passed on to the learner
    QTest::newRow("folder missing")            << Fault::FolderMissing            << "Lesson 3.jpg" << 1  << "No such file or directory";
    QTest::newRow("folder deleted after the dialog")
                                               << Fault::FolderDeletedAfterDialog << "Lesson 3.jpg" << 1  << "No such file or directory";
    QTest::newRow("no write permission")       << Fault::NoWritePermission        << "Lesson 4.jpg" << 1  << "Permission denied";
    QTest::newRow("non-ASCII name, no write permission")
                                               << Fault::NoWritePermission        << "Zeichnung für Oma – 猫.jpg" << 1 << "Permission denied";
    QTest::newRow("read-only disk")            << Fault::ReadOnlyDisk             << "Lesson 5.jpg" << 1  << "Read-only file system";
    QTest::newRow("file where the folder should be")
                                               << Fault::FileWhereFolderShouldBe  << "Lesson 6.jpg" << 1  << "Not a directory";
    // One stroke makes a file small enough to sit in the write buffer until
    // the very end; forty make one that fails on the way.
    QTest::newRow("file size limit, one stroke")   << Fault::FileSizeLimit    << "Lesson 9.jpg" << 1  << "File too large";
    QTest::newRow("file size limit, busy drawing") << Fault::FileSizeLimit    << "Lesson 9.jpg" << 40 << "File too large";
    QTest::newRow("full disk, one stroke")     << Fault::FullDisk                 << "Lesson 9.jpg" << 1  << "No space left on device";
    QTest::newRow("full disk, non-ASCII name") << Fault::FullDisk                 << "Ünïcødé ✏.jpg" << 40 << "No space left on device";
    QTest::newRow("name longer than a disk allows")
                                               << Fault::NameTooLong              << QString(128, u'é') + ".jpg" << 1 << "File name too long";
    // What the name belongs to is no file: left as it is, and said what it is.
    QTest::newRow("a folder")                  << Fault::Folder                   << "Lesson 3.jpg" << 1  << "it is a folder, not a file";
    QTest::newRow("a pipe")                    << Fault::Pipe                     << "Lesson 3.jpg" << 1  << "it is a pipe, not a file";
    QTest::newRow("a socket")                  << Fault::Socket                   << "Lesson 3.jpg" << 1  << "it is a socket, not a file";
    QTest::newRow("a device")                  << Fault::Device                   << "Lesson 3.jpg" << 1  << "it is a device, not a file";
    QTest::newRow("a link to a device")        << Fault::LinkToDevice             << "Lesson 3.jpg" << 1  << "it is a link to a device, not to a file";
    // Saved, it would land somewhere the learner never chose, unasked.
    QTest::newRow("a link to nothing")         << Fault::LinkToNothing            << "Lesson 3.jpg" << 1  << "it is a link to something that is not there";
    // clang-format on
}

void TestSaveFaults::failedSaveSaysWhyAndKeepsTheOldFile()
{
    using namespace FileSystemFaults;
    QFETCH(Fault, fault);
    QFETCH(QString, name);
    QFETCH(int, strokes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("drawings"));
    QVERIFY(QDir().mkpath(folder));
    QString path = QDir(folder).filePath(name);
    bool oldFileStays = true;
    std::function<void()> undo;
    auto undoAtEnd = qScopeGuard([&] {
        if (undo)
            undo();
    });
    std::optional<PermissionBitsBind> bitsBind;
    std::optional<FileSizeLimit> sizeLimit;

    // The disk as the fault leaves it, a drawing saved there before.
    switch (fault) {
    case Fault::FolderMissing:
        path = dir.filePath(QStringLiteral("gone/") + name);
        oldFileStays = false;
        break;
    case Fault::FileWhereFolderShouldBe:
        QVERIFY(writeFile(dir.filePath(QStringLiteral("notes")), "a file, not a folder"));
        path = dir.filePath(QStringLiteral("notes/") + name);
        oldFileStays = false;
        break;
    case Fault::FolderDeletedAfterDialog:
        testPlatform().whenSaveAnswered = [&] { QVERIFY(QDir(folder).removeRecursively()); };
        oldFileStays = false;
        break;
    case Fault::FullDisk:
        if (!mountTiny(folder, 16))
            QSKIP("Mounting a small file system here needs root with the right to mount");
        undo = [&] { unmount(folder); };
        break;
    case Fault::NameTooLong:
        oldFileStays = false;
        break;
    case Fault::Folder:
        QVERIFY(QDir().mkpath(path));
        oldFileStays = false;
        break;
    case Fault::Pipe:
    case Fault::Socket:
    case Fault::Device:
        if (!makeNode(path, fault))
            QSKIP("Making a device node here needs root");
        oldFileStays = false;
        break;
    case Fault::LinkToDevice: {
        // A device of the test's own: should the save go wrong as root, it
        // replaces that one and not the system's. Without root, the
        // system's /dev/null is safe from it.
        QString device = dir.filePath(QStringLiteral("node"));
        if (!makeNode(device, Fault::Device)) {
            if (geteuid() == 0)
                QSKIP("Making a device node here needs the right to do so");
            device = QStringLiteral("/dev/null");
        }
        QVERIFY(QFile::link(device, path));
        oldFileStays = false;
        break;
    }
    case Fault::LinkToNothing:
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere/Lesson 3.jpg")), path));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
        oldFileStays = false;
        break;
    default:
        break;
    }
    if (oldFileStays)
        QVERIFY(writeFile(path, kOldDrawing));
    switch (fault) {
    case Fault::NoWritePermission:
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                  | QFile::ExeOther));
        undo = [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); };
        // As root the bits alone would not stop the write.
        bitsBind.emplace();
        break;
    case Fault::ReadOnlyDisk:
        if (!mountReadOnly(folder))
            QSKIP("Mounting a folder read-only here needs root with the right to mount");
        undo = [&] { unmount(folder); };
        break;
    case Fault::FullDisk:
        QVERIFY(fill(QDir(folder).filePath(QStringLiteral("filler"))));
        break;
    default:
        break;
    }
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const mode_t kindBefore = kindAt(path);
    const bool leadsSomewhereBefore = QFileInfo::exists(path);

    testPlatform().saveAnswer = path;
    const std::unique_ptr<SketchCanv> canvas = drawing(strokes);
    if (fault == Fault::FileSizeLimit)
        sizeLimit.emplace(2000);
    canvas->mSave();
    sizeLimit.reset();
    bitsBind.reset();

    // Told once, with the file's own name and the system's reason.
    const QStringList messages = testPlatform().messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QLatin1Char('"') + name + QLatin1Char('"')),
             qPrintable(messages.first()));
    QVERIFY2(messages.first().contains(reason), qPrintable(messages.first()));
    QCOMPARE(testPlatform().beeps(), 0);
    // What was there is there still, and nothing half-written beside it.
    if (oldFileStays)
        QCOMPARE(readFile(path), kOldDrawing);
    QCOMPARE(kindAt(path), kindBefore);
    QCOMPARE(QFileInfo::exists(path), leadsSomewhereBefore);
    if (QFileInfo(folder).isDir())
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
}

void TestSaveFaults::savesTheFileMeant_data()
{
    // clang-format off
    QTest::addColumn<QString>("chosen");   // what the dialog gives, in the folder
    QTest::addColumn<QString>("written");  // the file that must hold the drawing
    QTest::addColumn<QString>("link");     // where `chosen` leads; empty: no link
    QTest::addColumn<bool>("existing");    // a drawing was saved to `written` before
    // About 125 accented letters: no room left for a temporary name beside it.
    const QString longName = QString(123, u'é') + QStringLiteral(".jpg");
    const QString longestName = QString(125, u'é') + QStringLiteral("x.jpg");
    QTest::newRow("new file")                 << "Lesson 3.jpg" << "Lesson 3.jpg" << "" << false;
    QTest::newRow("over an older drawing")    << "Lesson 3.jpg" << "Lesson 3.jpg" << "" << true;
    QTest::newRow("250-byte name, over an older drawing") << longName << longName << "" << true;
    QTest::newRow("255-byte name, new file")  << longestName << longestName << "" << false;
    QTest::newRow("link to a drawing in another folder")
                                              << "Lesson 3.jpg" << "../kept/real.jpg" << "../kept/real.jpg" << true;
    QTest::newRow("link to a link to a drawing")
                                              << "Lesson 3.jpg" << "../kept/real.jpg" << "middle.jpg" << true;
    // clang-format on
}

void TestSaveFaults::savesTheFileMeant()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QString, link);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QDir folder(dir.filePath(QStringLiteral("drawings")));
    QVERIFY(QDir().mkpath(folder.path()) && QDir().mkpath(dir.filePath(QStringLiteral("kept"))));
    const QString target = folder.absoluteFilePath(written);
    if (existing) {
        QVERIFY(writeFile(target, kOldDrawing));
        // Its permissions stay as they were, whatever the umask.
        QCOMPARE(chmod(QFile::encodeName(target).constData(), 0640), 0);
    }
    if (link == QLatin1String("middle.jpg"))
        QVERIFY(QFile::link(written, folder.filePath(link)));
    if (!link.isEmpty())
        QVERIFY(QFile::link(link, folder.filePath(chosen)));

    testPlatform().saveAnswer = folder.filePath(chosen);
    drawing(3)->mSave();

    QCOMPARE(testPlatform().messages(), QStringList());
    QCOMPARE(testPlatform().beeps(), 0);
    const QImage saved(target, "JPG");
    QCOMPARE(saved.size(), QSize(400, 300));
    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(target).constData(), &info), 0);
    if (existing)
        QCOMPARE(info.st_mode & 0777, mode_t(0640));
    // A link stays a link, and no temporary file is left anywhere.
    QCOMPARE(kindAt(folder.filePath(chosen)), mode_t(link.isEmpty() ? S_IFREG : S_IFLNK));
    for (const QString& name : {QStringLiteral("drawings"), QStringLiteral("kept")})
        for (const QString& entry :
             QDir(dir.filePath(name)).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QVERIFY2(!entry.startsWith(QLatin1Char('.')), qPrintable(entry));
}

void TestSaveFaults::killedSaveIsCleanedUpByTheNext_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("temporary");  // what the killed save leaves, but for six letters
    const QString longName = QString(123, u'é') + QStringLiteral(".jpg");
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(longName.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    QTest::newRow("short name") << "Lesson 28.jpg" << ".Lesson 28.jpg.doodlewise-";
    QTest::newRow("250-byte name") << longName << ".doodlewise-" + hash + "-";
    // clang-format on
}

void TestSaveFaults::killedSaveIsCleanedUpByTheNext()
{
    QFETCH(QString, name);
    QFETCH(QString, temporary);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(writeFile(path, kOldDrawing));
    const QByteArray jpeg = DrawingFile::encode(drawing(40)->mBigBuf);
    QVERIFY(jpeg.size() > 4000);

    // A save killed half way: here by the file size limit's signal, which
    // ends the process as kill -9 would, after the first kilobyte.
    const pid_t child = fork();
    if (child == 0) {
        rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        rlimit small{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        WholeFileWriter::write(path, jpeg, nullptr);
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    QCOMPARE(readFile(path), kOldDrawing);
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 2);
    const QString stale = left.at(left.at(0) == name ? 1 : 0);
    QVERIFY2(stale.startsWith(temporary) && stale.size() == temporary.size() + 6, qPrintable(stale));
    QCOMPARE(QFileInfo(dir.filePath(stale)).size(), 1000);

    // The next save to the same file takes it away.
    testPlatform().saveAnswer = path;
    drawing(1)->mSave();
    QCOMPARE(testPlatform().messages(), QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QVERIFY(readFile(path).startsWith("\xff\xd8"));
}

void TestSaveFaults::removesOnlyItsOwnStaleTemporaries()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash("Lesson 3.jpg", QCryptographicHash::Sha1).toHex().left(8));
    const QStringList stale{QStringLiteral(".Lesson 3.jpg.doodlewise-a1B2c3"),
                            ".doodlewise-" + hash + "-Zz9yX8"};
    const QStringList others{
        QStringLiteral(".Lesson 33.jpg.doodlewise-a1B2c3"),  // another drawing's
        QStringLiteral(".Lesson 3.jpg.doodlewise-a1B2c"),    // not one of ours
        QStringLiteral(".Lesson 3.jpg.doodlewise-a1B2c3~"),
        QStringLiteral(".Lesson 3.jpg.doodlewise-InUse1"),  // another save's, under way
        QStringLiteral("Lesson 3.jpg.doodlewise-a1B2c3"),
    };
    for (const QString& name : stale + others)
        QVERIFY(writeFile(folder.filePath(name), "part of a drawing"));
    QFile inUse(folder.filePath(QStringLiteral(".Lesson 3.jpg.doodlewise-InUse1")));
    QVERIFY(inUse.open(QIODevice::ReadOnly));
    QCOMPARE(flock(inUse.handle(), LOCK_EX | LOCK_NB), 0);

    testPlatform().saveAnswer = folder.filePath(QStringLiteral("Lesson 3.jpg"));
    drawing(1)->mSave();
    QCOMPARE(testPlatform().messages(), QStringList());
    QStringList expected = others;
    expected << QStringLiteral("Lesson 3.jpg");
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

DOODLE_TEST_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
