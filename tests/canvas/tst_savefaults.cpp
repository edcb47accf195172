// Saving when the disk will not have it: a missing or vanished folder, one
// the learner may not write in, a read-only or full disk, a file size
// limit. Each time the learner is told once, naming the file and the
// system's reason, and a drawing saved there before survives byte for byte.
#include "FileSystemFaults.h"
#include "SketchCanv.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>

namespace {

enum class Fault {
    FolderMissing,
    FolderDeletedAfterDialog,
    NoWritePermission,
    ReadOnlyDisk,
    FileWhereFolderShouldBe,
    FileSizeLimit,
    FullDisk,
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

}  // namespace

Q_DECLARE_METATYPE(Fault)

class TestSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void init() { testPlatform().clear(); }
    void failedSaveSaysWhyAndKeepsTheOldFile_data();
    void failedSaveSaysWhyAndKeepsTheOldFile();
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

    testPlatform().saveAnswer = path;
    SketchCanv canvas;
    canvas.setGeometry(0, 0, 400, 300);
    canvas.Event_Open();
    for (int i = 0; i < strokes; ++i) {
        canvas.Event_MouseDown(i * 10, 0);
        canvas.Event_MouseDrag(399 - i * 7, 299);
        canvas.Event_MouseUp(0, 0);
    }
    if (fault == Fault::FileSizeLimit)
        sizeLimit.emplace(2000);
    canvas.mSave();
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
    else
        QVERIFY(!QFileInfo::exists(path));
    if (QFileInfo(folder).isDir())
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
}

DOODLE_TEST_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
