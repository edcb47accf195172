// Installed files are read whole when they are what they should be, and
// refused, with one warning saying which and why, when they are not:
// without hanging on a pipe, without reading a device and without holding
// more than the cap of a file that is too big, however big it says it is.
#include "InstalledFile.h"
#include "PeakMemory.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Setup { File, Link, LinkToDevice, Pipe, Folder, Sparse, Missing, DanglingLink, SaysNothing };

constexpr qint64 kCap = 1000;
constexpr qint64 kFourGiB = qint64(4) << 30;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

Q_DECLARE_METATYPE(Setup)

class TestInstalledFile : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
};

void TestInstalledFile::reads_data()
{
    // clang-format off
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("content");   // written to the file, or what a link leads to
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<bool>("read");            // whole, or refused
    QTest::addColumn<QString>("warning");      // what the log says; empty: nothing
    const QByteArray most(kCap, 'a');
    QTest::newRow("a file")              << Setup::File << QByteArray("BM and so on") << kCap << true << "";
    QTest::newRow("an empty file")       << Setup::File << QByteArray("") << kCap << true << "";
    QTest::newRow("as big as allowed")   << Setup::File << most << kCap << true << "";
    QTest::newRow("one byte too big")    << Setup::File << most + 'a' << kCap << false
                                         << "1001 bytes or more, where at most 1000 are expected";
    QTest::newRow("link to a file")      << Setup::Link << QByteArray("linked") << kCap << true << "";
    QTest::newRow("link to /dev/zero")   << Setup::LinkToDevice << QByteArray() << kCap << false << "a device";
    QTest::newRow("pipe")                << Setup::Pipe << QByteArray() << kCap << false << "a pipe";
    QTest::newRow("folder")              << Setup::Folder << QByteArray() << kCap << false << "a folder";
    QTest::newRow("4 GiB, nearly all holes") << Setup::Sparse << QByteArray() << kCap << false
                                         << "4294967296 bytes or more, where at most 1000 are expected";
    // Not there is no refusal: nothing to warn about.
    QTest::newRow("missing")             << Setup::Missing << QByteArray() << kCap << false << "";
    QTest::newRow("dangling link")       << Setup::DanglingLink << QByteArray() << kCap << false << "";
    // A file can hold more than its size said: the cap still holds.
    QTest::newRow("says it is empty, holds more") << Setup::SaysNothing << QByteArray() << qint64(16) << false
                                         << "17 bytes or more, where at most 16 are expected";
    QTest::newRow("says it is empty, holds a little") << Setup::SaysNothing << QByteArray() << kCap << true << "";
    // clang-format on
}

void TestInstalledFile::reads()
{
    QFETCH(Setup, setup);
    QFETCH(QByteArray, content);
    QFETCH(qint64, cap);
    QFETCH(bool, read);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("L1-Dog.bmp"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.bmp"));
    switch (setup) {
    case Setup::File:
        QVERIFY(writeFile(path, content));
        break;
    case Setup::Link:
        QVERIFY(writeFile(elsewhere, content));
        QVERIFY(QFile::link(elsewhere, path));
        break;
    case Setup::LinkToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Setup::Pipe:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Setup::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Setup::Sparse:
        QVERIFY(writeFile(path, "BM"));
        QCOMPARE(truncate(QFile::encodeName(path).constData(), kFourGiB), 0);
        break;
    case Setup::Missing:
        break;
    case Setup::DanglingLink:
        QVERIFY(QFile::link(elsewhere, path));
        break;
    case Setup::SaysNothing:
        // The kernel's files say 0 bytes and hold a line of text.
        path = QStringLiteral("/proc/self/stat");
        QFile status(path);
        QVERIFY(status.open(QIODevice::ReadOnly));
        content = status.readAll();
        QVERIFY(content.size() > 16 && content.size() < kCap);
        break;
    }

    if (warning.isEmpty())
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    else
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused to read %1: %2$")
                                                                  .arg(QRegularExpression::escape(path),
                                                                       QRegularExpression::escape(warning))));
    const qint64 peakBefore = peakMemory();
    const std::optional<QByteArray> bytes = InstalledFile::read(path, cap);
    QCOMPARE(bytes.has_value(), read);
    if (read && setup != Setup::SaysNothing)
        QCOMPARE(*bytes, content);
    if (read && setup == Setup::SaysNothing)
        QVERIFY(bytes->startsWith(QByteArray::number(getpid()) + " ("));
    // Nothing near the size of what was refused was ever held.
    QVERIFY(peakMemory() - peakBefore < 16 * 1024 * 1024);
}

DOODLE_TEST_MAIN(TestInstalledFile)
#include "tst_installedfile.moc"
