/*
 * Checks the resource pack reader and PageLoader below the window: entry names, pages from stored
 * and deflated zips read from disk or memory, packs that are missing or not zips, the mode of a
 * written pack, entries refused for bad headers, checksums, streams or stated sizes, palette pages
 * and the limit on directory entries. bmpHeader forges BMP headers field by field and
 * packOfEntries builds packs of many entries, while HandMadePack sets each zip field by hand so
 * that damage can be placed exactly. Most tests write into mDir, one temporary folder shared by
 * every test in the run, so files of the same name are overwritten from row to row. Where it
 * matters, the same bytes are also read through ResourcePack::inMemory and must give the same
 * outcome and words.
 */
#include "HandMadePack.h"
#include "PackFixture.h"
#include "PageLoader.h"
#include "PeakMemory.h"
#include "ResourcePack.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

using PackFixture::pageColour;

namespace {

// The 54 header bytes of a BMP as a damaged or hostile pack might hold them.
QByteArray bmpHeader(int width, int height, int bits, int compression, int colours = 0)
{
    QByteArray b;
    // Writes each value little-endian, lowest byte first, as BMP fields are laid out.
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char(v >> (8 * i)));
    };
    auto u16 = [&](quint16 v) {
        b.append(char(v));
        b.append(char(v >> 8));
    };
    // Four bytes per palette colour: the given count, or 2 to the power of bits when it is 0;
    // eight bits with no count gives 1024 bytes, 300 colours give 1200.
    const int palette = bits <= 8 ? 4 * (colours ? colours : 1 << bits) : 0;
    // The standard 54 bytes follow: a 14-byte file header with the size and reserved fields left
    // 0, then a 40-byte info header.
    b.append("BM");
    u32(0);
    u32(0);
    // Pixel data starts right after the header and palette.
    u32(quint32(54 + palette));
    u32(40);
    u32(quint32(width));
    u32(quint32(height));
    u16(1);
    u16(quint16(bits));
    // 0 is uncompressed; the run-length row passes 1.
    u32(quint32(compression));
    u32(0);
    // Horizontal and vertical resolution, then colours used and colours important.
    u32(2835);
    u32(2835);
    u32(quint32(colours));
    u32(0);
    return b + QByteArray(palette, '\0');
}

// Page 1 and then `count` - 1 empty entries.
QByteArray packOfEntries(int count)
{
    // Only page 1 carries a picture; the others are empty filler so the directory grows.
    std::vector<HandMadePack::Entry> entries{HandMadePack::entry("1.bmp", PackFixture::pagePicture(1), 0)};
    for (int i = 1; i < count; ++i)
        entries.push_back(HandMadePack::entry("x" + QByteArray::number(i), QByteArray(), 0));
    return HandMadePack::zip(entries);
}

}  // namespace
using Outcome = PageLoader::Outcome;

class TestResourcePack : public QObject {
    Q_OBJECT
private slots:
    void entryNames_data();
    void entryNames();
    void readsThePageAsked_data();
    void readsThePageAsked();
    void unusablePacks_data();
    void unusablePacks();
    void writtenPackIsReadableByAllAndReplacedInPlace();
    void unusableEntries_data();
    void unusableEntries();
    void entryBytesUnchanged();
    void damagedEntries_data();
    void damagedEntries();
    void eightBitPages();
    void directoryOfTooManyEntries_data();
    void directoryOfTooManyEntries();

private:
    QString path(const QString& name) const { return QDir(mDir.path()).filePath(name); }
    // Lives as long as the test object, so every test in this file writes into the same folder.
    QTemporaryDir mDir;
};

void TestResourcePack::entryNames_data()
{
    // clang-format off
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    // Names carry no leading zeros, so page 45 is "45.bmp".
    QTest::newRow("first") << 1 << "1.bmp";
    QTest::newRow("two digits, no leading zero") << 45 << "45.bmp";
    QTest::newRow("last") << 283 << "283.bmp";
    // clang-format on
}

void TestResourcePack::entryNames()
{
    QFETCH(int, page);
    QFETCH(QString, name);
    QCOMPARE(PageLoader::entryName(page), name);
}

void TestResourcePack::readsThePageAsked_data()
{
    // clang-format off
    QTest::addColumn<PackStorage>("storage");
    QTest::newRow("stored") << PackStorage::Stored;
    QTest::newRow("deflated") << PackStorage::Deflated;
    // clang-format on
}

void TestResourcePack::readsThePageAsked()
{
    QFETCH(PackStorage, storage);
    const QString pack = path(QStringLiteral("pages.zip"));
    // "045.bmp" sits beside "45.bmp" in another colour: only the right name may match.
    std::vector<PackEntry> entries;
    for (int page : {1, 45, 283})
        entries.push_back({PageLoader::entryName(page), PackFixture::pagePicture(page)});
    entries.push_back({QStringLiteral("045.bmp"), PackFixture::pagePicture(7)});
    QVERIFY(writePack(pack, entries, storage));

    QFile file(pack);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The same pack held in memory reads the same.
    const ResourcePack inMemory = ResourcePack::inMemory(file.readAll());
    for (int page : {1, 45, 283}) {
        for (const PageLoader::Result& result :
             {PageLoader::fetch(pack, page), PageLoader::fetch(inMemory, page)}) {
            QCOMPARE(result.outcome, Outcome::Loaded);
            // Fixture pages are 24 by 12 pixels.
            QCOMPARE(result.picture.size(), QSize(24, 12));
            QCOMPARE(result.picture.pixelColor(5, 5), pageColour(page));
        }
    }
}

void TestResourcePack::unusablePacks_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("content");  // empty name: nothing there
    QTest::addColumn<bool>("directory");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("damaged");  // what the log says of it: damaged rather than unreadable

    QByteArray zip;
    {
        // A larger 200 by 200 page, from which the cut rows below are taken.
        const QString pack = path(QStringLiteral("whole.zip"));
        writePack(pack, {{QStringLiteral("1.bmp"), PackFixture::pagePicture(1, QSize(200, 200))}},
                  PackStorage::Stored);
        QFile file(pack);
        file.open(QIODevice::ReadOnly);
        zip = file.readAll();
    }
    // 4096 bytes from a generator seeded with 42, the same on every run.
    QByteArray noise(4096, Qt::Uninitialized);
    QRandomGenerator generator(42);
    for (char& c : noise)
        c = char(generator.bounded(256));

    // A null content means no file is made; the empty row uses an empty but non-null array and so
    // writes a zero-byte file.
    QTest::newRow("no file") << QByteArray() << false << Outcome::PackMissing << false;
    QTest::newRow("text file") << QByteArray("these are not the pages\n") << false << Outcome::PackNotAPack
                               << true;
    QTest::newRow("random bytes") << noise << false << Outcome::PackNotAPack << true;
    QTest::newRow("truncated zip") << zip.left(zip.size() / 2) << false << Outcome::PackNotAPack << true;
    QTest::newRow("zip missing its last byte") << zip.chopped(1) << false << Outcome::PackNotAPack << true;
    QTest::newRow("empty file") << QByteArray("") << false << Outcome::PackNotAPack << true;
    // A folder is not a pack, yet its failure does not say "Not a zip archive", so it is not
    // counted as damaged.
    QTest::newRow("a folder") << QByteArray() << true << Outcome::PackNotAPack << false;
    // clang-format on
}

void TestResourcePack::unusablePacks()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);
    QFETCH(Outcome, outcome);
    QTemporaryDir dir;
    const QString pack = QDir(dir.path()).filePath(QStringLiteral("ZLKResources"));
    if (directory) {
        QVERIFY(QDir().mkpath(pack));
    } else if (!content.isNull()) {
        QFile file(pack);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QFETCH(bool, damaged);
    // Only packs that are not packs log the warning, and ignoreMessage fails the test if it does
    // not appear.
    if (outcome == Outcome::PackNotAPack)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("cannot open the resource pack")));
    const PageLoader::Result result = PageLoader::fetch(pack, 1);
    QCOMPARE(result.outcome, outcome);
    QVERIFY(result.picture.isNull());
    // failure() is empty for a missing file and has words only when the pack is not a pack.
    const QString said = ResourcePack(pack).failure();
    QCOMPARE(said.isEmpty(), outcome != Outcome::PackNotAPack);
    QVERIFY2(said.startsWith(QStringLiteral("Not a zip archive")) == damaged, qPrintable(said));
    if (damaged) {
        // Held in memory, the same bytes are refused in the same words.
        const ResourcePack inMemory = ResourcePack::inMemory(content);
        QCOMPARE(PageLoader::fetch(inMemory, 1).outcome, Outcome::PackNotAPack);
        QCOMPARE(inMemory.failure(), said);
    }
}

void TestResourcePack::writtenPackIsReadableByAllAndReplacedInPlace()
{
    // Built by one user, the pack must serve every learner on the machine.
    const mode_t previous = umask(022);
    QTemporaryDir dir;
    const QString pack = QDir(dir.path()).filePath(QStringLiteral("ZLKResources"));
    QVERIFY(PackFixture::writePages(pack, 1, 2));
    QVERIFY(PackFixture::writePages(pack, 5, 6));  // over the first one
    // The umask is put back before the checks below read the mode.
    umask(previous);

    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(pack).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0644));
    QCOMPARE(PageLoader::fetch(pack, 5).outcome, Outcome::Loaded);
    // Page 1 is gone, so the second write replaced the pack rather than adding to it.
    QCOMPARE(PageLoader::fetch(pack, 1).outcome, Outcome::Unusable);
    // Nothing is left behind beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("ZLKResources")});
}

void TestResourcePack::unusableEntries_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");  // of entry "1.bmp"; null: no such entry
    QTest::addColumn<PackStorage>("storage");

    // A real page 1 and a 100 by 100 one to cut from.
    QByteArray bmp = PackFixture::pagePicture(1);
    const QByteArray square = PackFixture::pagePicture(1, QSize(100, 100));
    QTest::newRow("no such entry") << QByteArray() << PackStorage::Stored;
    QTest::newRow("not a picture") << QByteArray("GIF89a, or so it says") << PackStorage::Stored;
    QTest::newRow("empty entry") << QByteArray("") << PackStorage::Stored;
    // Thirty bytes stop inside the 54-byte header.
    QTest::newRow("truncated BMP") << bmp.left(30) << PackStorage::Stored;
    // The header is whole but the last 100 bytes of pixel rows are missing.
    QTest::newRow("rows cut short") << square.chopped(100) << PackStorage::Stored;
    // Headers that promise what no page is: refused before decoding.
    QTest::newRow("4000 x 4000") << bmpHeader(4000, 4000, 8, 0) + QByteArray(4096, '\x01')
                                 << PackStorage::Deflated;
    QTest::newRow("run-length coded") << bmpHeader(100, 100, 8, 1) + QByteArray(64, '\0') << PackStorage::Stored;
    QTest::newRow("no width") << bmpHeader(0, 100, 24, 0) << PackStorage::Stored;
    // An eight-bit picture claiming 300 palette colours, more than eight bits can index.
    QTest::newRow("300 colours") << bmpHeader(10, 10, 8, 0, 300) + QByteArray(2000, '\0') << PackStorage::Stored;
    // Mostly zeros, so it packs small; its stated size is what counts.
    QTest::newRow("absurdly big") << QByteArray(PageLoader::largestEntry() + 1, '\0') << PackStorage::Deflated;
    // clang-format on
}

void TestResourcePack::unusableEntries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PackStorage, storage);
    const QString pack = path(QStringLiteral("entries.zip"));
    // Page 2 is always present and whole, so each row can show that one bad entry leaves the pack
    // usable.
    std::vector<PackEntry> entries{{QStringLiteral("2.bmp"), PackFixture::pagePicture(2)}};
    if (!bytes.isNull())
        entries.push_back({QStringLiteral("1.bmp"), bytes});
    QVERIFY(writePack(pack, entries, storage));

    QCOMPARE(PageLoader::fetch(pack, 1).outcome, Outcome::Unusable);
    // The pack itself is fine: the next page still comes.
    QCOMPARE(PageLoader::fetch(pack, 2).outcome, Outcome::Loaded);
}

void TestResourcePack::entryBytesUnchanged()
{
    const QString pack = path(QStringLiteral("bytes.zip"));
    const QByteArray bmp = PackFixture::pagePicture(3, QSize(982, 341));
    QVERIFY(writePack(pack, {{QStringLiteral("3.bmp"), bmp}}, PackStorage::Deflated));
    const ResourcePack open(pack);
    QCOMPARE(open.state(), ResourcePack::State::Open);
    // The second argument is the most bytes the caller will take: equal to the entry's size gives
    // its bytes unchanged, one less gives nothing, and so does a missing entry.
    QCOMPARE(open.read(QStringLiteral("3.bmp"), bmp.size()), std::optional<QByteArray>(bmp));
    QCOMPARE(open.read(QStringLiteral("3.bmp"), bmp.size() - 1), std::optional<QByteArray>());
    QCOMPARE(open.read(QStringLiteral("4.bmp"), bmp.size()), std::optional<QByteArray>());
}

void TestResourcePack::damagedEntries_data()
{
    // clang-format off
    QTest::addColumn<int>("method");
    QTest::addColumn<quint32>("crc");
    QTest::addColumn<quint32>("size");
    QTest::addColumn<QByteArray>("data");      // as it lies in the pack
    QTest::addColumn<QByteArray>("expected");  // null: refused

    const QByteArray bmp = PackFixture::pagePicture(1, QSize(100, 50));
    const quint32 size = quint32(bmp.size());
    const quint32 crc = HandMadePack::crc(bmp);
    const QByteArray stream = HandMadePack::deflated(bmp);
    // 1 + 258 × 100 = 25,801 zero bytes, what zeroBomb(100) inflates to, so that row is a bomb
    // telling its true size and CRC.
    const QByteArray zeros(1 + 258 * 100, '\0');
    // 258 MB of zeros from 1.6 MB.
    const QByteArray bomb = HandMadePack::zeroBomb(1'000'000);
    // The largest size an entry may state, used to show that stating it does not let the bomb
    // through.
    const quint32 most = quint32(PageLoader::largestEntry());

    QTest::newRow("deflated") << 8 << crc << size << stream << bmp;
    QTest::newRow("stored") << 0 << crc << size << bmp << bmp;
    QTest::newRow("the bomb's own make, told true") << 8 << HandMadePack::crc(zeros) << quint32(zeros.size())
                                                    << HandMadePack::zeroBomb(100) << zeros;
    QTest::newRow("CRC mismatch, deflated") << 8 << (crc ^ 1) << size << stream << QByteArray();
    QTest::newRow("CRC mismatch, stored") << 0 << (crc ^ 1) << size << bmp << QByteArray();
    QTest::newRow("stream cut in half") << 8 << crc << size << stream.left(stream.size() / 2) << QByteArray();
    // The stated size is 100 bytes more than the stream gives, then 100 less.
    QTest::newRow("stream ends before its size") << 8 << crc << size + 100 << stream << QByteArray();
    QTest::newRow("stream goes past its size") << 8 << crc << size - 100 << stream << QByteArray();
    QTest::newRow("bomb saying 1000 bytes") << 8 << 0u << 1000u << bomb << QByteArray();
    QTest::newRow("bomb saying the most a page may hold") << 8 << 0u << most << bomb << QByteArray();
    QTest::newRow("unknown method") << 12 << crc << size << stream << QByteArray();
    QTest::newRow("stored, saying more than it holds") << 0 << crc << size + 10 << bmp << QByteArray();
    // clang-format on
}

void TestResourcePack::damagedEntries()
{
    QFETCH(int, method);
    QFETCH(quint32, crc);
    QFETCH(quint32, size);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    const QString pack = path(QStringLiteral("damaged.zip"));
    QFile file(pack);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The first entry is built field by field as name, method, CRC, size and data, so each can be
    // wrong alone.
    file.write(HandMadePack::zip({{"1.bmp", quint16(method), crc, size, data},
                                  HandMadePack::entry("2.bmp", PackFixture::pagePicture(2))}));
    file.close();

    const ResourcePack open(pack);
    QCOMPARE(open.state(), ResourcePack::State::Open);
    // Peak memory before the read, so the growth it causes can be bounded.
    const qint64 peakBefore = peakMemory();
    const std::optional<QByteArray> read = open.read(QStringLiteral("1.bmp"), PageLoader::largestEntry());
    // However much a stream would give, no more than a page's worth is held.
    QVERIFY(peakMemory() - peakBefore < 2 * PageLoader::largestEntry());
    // A read succeeds exactly when the row expects bytes, and then they must match.
    QCOMPARE(read.has_value(), !expected.isNull());
    if (read)
        QCOMPARE(*read, expected);
    else
        QCOMPARE(PageLoader::fetch(pack, 1).outcome, Outcome::Unusable);
    // The pack itself is fine: the next page still comes.
    QCOMPARE(PageLoader::fetch(pack, 2).outcome, Outcome::Loaded);
}

void TestResourcePack::eightBitPages()
{
    // Pages may come as palette BMPs: a third of the size of 24-bit ones.
    QImage page(982, 341, QImage::Format_RGB32);
    page.fill(Qt::white);
    for (int x = 0; x < 400; ++x)
        page.setPixelColor(x, 100, Qt::black);
    const QImage indexed = page.convertToFormat(QImage::Format_Indexed8);
    const QString pack = path(QStringLiteral("indexed.zip"));
    QVERIFY(writePack(pack, {{QStringLiteral("9.bmp"), bmpBytes(indexed)}}, PackStorage::Stored));

    const PageLoader::Result result = PageLoader::fetch(pack, 9);
    QCOMPARE(result.outcome, Outcome::Loaded);
    // The loader keeps the palette format rather than converting it.
    QCOMPARE(result.picture.format(), QImage::Format_Indexed8);
    // Converted back to 32 bits, the picture matches the page it came from pixel for pixel.
    QCOMPARE(result.picture.convertToFormat(QImage::Format_RGB32), page);
}

void TestResourcePack::directoryOfTooManyEntries_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("pack");
    QTest::addColumn<QString>("failure");  // empty: it opens
    // The refusal names the count the directory claims.
    const auto tooMany = [](int listed) {
        return QStringLiteral("Not a page pack (its directory lists %1 entries, at most 2048 expected)").arg(listed);
    };
    // With a comment the end record is not the last 22 bytes: libzip finds it.
    QByteArray commented = packOfEntries(3000);
    // Drops the end record's zero comment length and puts in 7 followed by the seven bytes of
    // "comment".
    commented.chop(2);
    commented += QByteArray("\x07\x00", 2) + "comment";
    // An end record alone, its count decided on before anything else is read.
    QByteArray endRecord("PK\x05\x06", 4);
    // Four zero bytes, then both entry counts set to 0xffff, 65,535, then ten zero bytes for the
    // rest of the record.
    endRecord += QByteArray(4, '\0') + QByteArray("\xff\xff\xff\xff", 4) + QByteArray(10, '\0');
    // 2048 entries still open; one more is refused.
    QTest::newRow("as many entries as allowed") << packOfEntries(2048) << "";
    QTest::newRow("one too many")               << packOfEntries(2049) << tooMany(2049);
    QTest::newRow("too many behind a comment")  << commented << tooMany(3000);
    QTest::newRow("an end record listing 65,535 entries and nothing else") << endRecord << tooMany(65535);
    // clang-format on
}

void TestResourcePack::directoryOfTooManyEntries()
{
    QFETCH(QByteArray, pack);
    QFETCH(QString, failure);
    const QString file = path(QStringLiteral("many.zip"));
    QFile out(file);
    // Fails unless every byte is written.
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(pack) == pack.size());
    out.close();

    const ResourcePack onDisk(file);
    const ResourcePack inMemory = ResourcePack::inMemory(pack);
    // File and memory must refuse in the same words, or both open with no words.
    QCOMPARE(onDisk.failure(), failure);
    QCOMPARE(inMemory.failure(), failure);
    if (!failure.isEmpty())
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("cannot open the resource pack")));
    // Damaged: message 703 at the next page change.
    const Outcome outcome = failure.isEmpty() ? Outcome::Loaded : Outcome::PackNotAPack;
    // A directory that is refused gives the same not-a-pack outcome as a file that is no zip at
    // all.
    QCOMPARE(PageLoader::fetch(file, 1).outcome, outcome);
    QCOMPARE(PageLoader::fetch(inMemory, 1).outcome, outcome);
}

DOODLE_TEST_MAIN(TestResourcePack)
#include "tst_resourcepack.moc"
