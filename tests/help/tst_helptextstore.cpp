/*
 * Tests HelpTextStore through folders the tests create. A store reads each file at most once and
 * keeps the result, a miss included. It decodes bytes as UTF-8 or Latin-1 and breaks overlong
 * lines, refuses with a warning what is too big or not a plain file, and can read from the
 * installed bundle. Two more checks hold the shipped help texts to UTF-8 and to the shortcuts the
 * menus really have. A store is given a function that yields its folder, which lets a test count
 * how often the folder is asked for.
 */
#include "FakeBundle.h"
#include "HelpTextStore.h"
#include "HelpTopics.h"
#include "MenuBar.h"
#include "TestMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the whole byte array was written, so a short write fails the calling QVERIFY.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// What the store gives, a file it would not read told apart from an empty one.
const QString kNotRead = QStringLiteral("(not read)");

QString textOf(HelpTextStore& store, const char* name)
{
    // Maps a miss, an empty optional, to kNotRead, so a refused or missing file never compares
    // equal to an empty text.
    return store.text(QString::fromLatin1(name)).value_or(kNotRead);
}

QStringList shippedFiles()
{
    // The start file followed by each topic's file: the set the program ships.
    QStringList names{QString::fromLatin1(kHelpStartFile)};
    for (const HelpTopic& topic : kHelpTopics)
        names << QString::fromLatin1(topic.fileName);
    return names;
}

}  // namespace

class TestHelpTextStore : public QObject {
    Q_OBJECT
private slots:
    void readsEachFileOnce();
    void missingFileStaysEmpty();
    void decodes_data();
    void decodes();
    void refusesWhatIsNoHelpText_data();
    void refusesWhatIsNoHelpText();
    void readsFromTheBundle();
    void shippedTextsAreUtf8();
    void shortcutsMatchTheMenus();
};

void TestHelpTextStore::readsEachFileOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ReadMeFirst6.txt"));
    QVERIFY(writeFile(path, "first"));
    int asked = 0;
    // The lambda counts how often the store asks where its folder is; asked stays 1 because only
    // the first text() call goes to disk.
    HelpTextStore store([&] {
        ++asked;
        return dir.path();
    });

    QCOMPARE(textOf(store, "ReadMeFirst6.txt"), QStringLiteral("first"));
    // Changed and then deleted on disk: the store keeps what it read.
    QVERIFY(writeFile(path, "second"));
    QCOMPARE(textOf(store, "ReadMeFirst6.txt"), QStringLiteral("first"));
    QVERIFY(QFile::remove(path));
    QCOMPARE(textOf(store, "ReadMeFirst6.txt"), QStringLiteral("first"));
    // One folder lookup for three reads: the later answers come from what the store kept.
    QCOMPARE(asked, 1);
}

void TestHelpTextStore::missingFileStaysEmpty()
{
    QTemporaryDir dir;
    HelpTextStore store([&] { return dir.path(); });
    // The miss is remembered, so the file written just below is never looked for.
    QCOMPARE(textOf(store, "ReadMeFirst7.txt"), kNotRead);

    // Installed later in the run: not tried again.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("ReadMeFirst7.txt")), "late"));
    QCOMPARE(textOf(store, "ReadMeFirst7.txt"), kNotRead);
    // Other files are unaffected.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("ReadMeFirst6.txt")), "here"));
    QCOMPARE(textOf(store, "ReadMeFirst6.txt"), QStringLiteral("here"));

    // No folder at all (no resource folder found): empty, no crash.
    HelpTextStore nowhere([] { return QString(); });
    // An empty folder path yields a miss, as a missing file does.
    QCOMPARE(textOf(nowhere, "ReadMeFirst0.txt"), kNotRead);
}

void TestHelpTextStore::decodes_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Pen and Line") << QStringLiteral("Pen and Line");
    QTest::newRow("utf-8") << QByteArray("Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
                                         "e \xe2\x80\x93 \xc2\xa9 \xe2\x98\xba")
                           << QStringLiteral("Crème brûlée – © ☺");
    QTest::newRow("utf-8 with byte order mark") << QByteArray("\xef\xbb\xbf"
                                                              "\xc3\xb8ye")
                                                << QStringLiteral("øye");
    // Carriage returns before line feeds are dropped, so each line ends in a single line feed.
    QTest::newRow("windows line ends") << QByteArray("one\r\ntwo\r\n") << QStringLiteral("one\ntwo\n");
    // Saved by an editor in Latin-1: still readable, never replacement marks.
    QTest::newRow("latin-1") << QByteArray("caf\xe9 \xe0 la cr\xe8me") << QStringLiteral("café à la crème");
    // Neither a Latin-1 letter at the end nor a lone high byte forms valid UTF-8, so both are
    // expected back as Latin-1.
    QTest::newRow("latin-1, a letter last") << QByteArray("Merci, caf\xe9") << QStringLiteral("Merci, café");
    QTest::newRow("latin-1, one letter") << QByteArray("\xd9") << QStringLiteral("Ù");
    QTest::newRow("empty file") << QByteArray() << QString();
    // Ten characters past the limit: the line is expected broken after exactly kMaxLineLength
    // characters, the ten left over forming their own line before the file's own break.
    const QByteArray longLine(HelpTextStore::kMaxLineLength + 10, 'x');
    QTest::newRow("endless line") << longLine + "\nend"
                                  << QString(HelpTextStore::kMaxLineLength, QLatin1Char('x'))
                                         + QStringLiteral("\nxxxxxxxxxx\nend");
    // A line break lands after whole characters, even those of two halves.
    QString smiles = QStringLiteral("x");
    // Each emoji is a surrogate pair, two QChars, and after the leading x the pairs sit at 1–2,
    // 3–4 and so on. For an even limit such as 80, a break at 80 would split the pair at 79–80, so
    // the break is expected at 79, one character early.
    for (int i = 0; i < HelpTextStore::kMaxLineLength / 2 + 1; ++i)
        smiles += QStringLiteral("\U0001F600");
    QString broken = smiles;
    broken.insert(HelpTextStore::kMaxLineLength - 1, QLatin1Char('\n'));
    QTest::newRow("endless line of emoji") << smiles.toUtf8() << broken;
    // clang-format on
}

void TestHelpTextStore::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("t.txt")), bytes));
    // A fresh store per row, so each row's bytes are read from its own file.
    HelpTextStore store([&] { return dir.path(); });
    QCOMPARE(textOf(store, "t.txt"), text);
}

void TestHelpTextStore::refusesWhatIsNoHelpText_data()
{
    // clang-format off
    QTest::addColumn<QString>("kind");
    QTest::newRow("just too big") << QStringLiteral("big");
    QTest::newRow("link to an endless device") << QStringLiteral("device");
    QTest::newRow("pipe") << QStringLiteral("fifo");
    QTest::newRow("folder") << QStringLiteral("folder");
    // clang-format on
}

void TestHelpTextStore::refusesWhatIsNoHelpText()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ReadMeFirst6.txt"));
    // Each kind makes the file something other than a plain text within the limit: one byte too
    // many, a link to a device with no end, a pipe, or a folder.
    if (kind == QLatin1String("big"))
        QVERIFY(writeFile(path, QByteArray(HelpTextStore::kMaxFileBytes + 1, 'a')));
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(path));
    HelpTextStore store([&] { return dir.path(); });
    // The refusal must log a warning naming the file; ignoreMessage fails the test if that warning
    // never appears.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Refused to read .*/ReadMeFirst6.txt: ")));
    QCOMPARE(textOf(store, "ReadMeFirst6.txt"), kNotRead);

    // A text of the largest size is still read whole.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("ReadMeFirst7.txt")),
                      QByteArray(HelpTextStore::kMaxFileBytes - 1, 'a') + '\n'));
    // kMaxFileBytes − 1 letters plus a line end come to exactly kMaxFileBytes bytes, one under the
    // refused size, and every letter must come back.
    QCOMPARE(textOf(store, "ReadMeFirst7.txt").count(QLatin1Char('a')), HelpTextStore::kMaxFileBytes - 1);
}

void TestHelpTextStore::readsFromTheBundle()
{
    FakeBundle bundle;
    QVERIFY(bundle.write(QStringLiteral("ReadMeFirst0.txt"), "from the bundle"));
    // The store uses the folder lookup the program itself uses, which here finds the fake bundle.
    HelpTextStore store(&HelpTextStore::installedFolder);
    QCOMPARE(textOf(store, "ReadMeFirst0.txt"), QStringLiteral("from the bundle"));
}

void TestHelpTextStore::shippedTextsAreUtf8()
{
    for (const QString& name : shippedFiles()) {
        // Reads the help texts from the source folder, not an installed copy, with a strict
        // decoder whose hasError reports any invalid byte.
        QFile file(QDir(QStringLiteral(DOODLE_HELP_TEXT_DIR)).filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        QVERIFY2(!utf8.hasError(), qPrintable(name));
        // More than 200 characters after trimming guards against a file that is empty or cut
        // short.
        QVERIFY2(text.trimmed().size() > 200, qPrintable(name));
        QVERIFY2(!text.contains(QChar::ReplacementCharacter), qPrintable(name));
    }
}

void TestHelpTextStore::shortcutsMatchTheMenus()
{
    // The shortcut list in "General Information" must say what the menus do.
    HelpTextStore store([] { return QStringLiteral(DOODLE_HELP_TEXT_DIR); });
    // The General Information text, split into lines to match each shortcut against.
    const QStringList lines = textOf(store, "ReadMeFirstMac1.txt").split(u'\n');
    MenuBar bar;
    int listed = 0;
    for (const QString& name : bar.itemNames()) {
        const QAction* item = bar.item(name);
        if (item->shortcut().isEmpty())
            continue;
        // PortableText gives a fixed spelling such as Ctrl+S, the form the help text is matched
        // in.
        const QString keys = item->shortcut().toString(QKeySequence::PortableText);
        // Ampersands marking mnemonics are removed so the caption matches the plain wording in the
        // text.
        const QString caption = QString(item->text()).remove(u'&');
        bool found = false;
        // A line matches when it starts with the keys, is followed by a blank or its end, and
        // names the item; so Ctrl+S does not match a line for Ctrl+Shift+S.
        for (const QString& line : lines)
            found = found
                    || (line.startsWith(keys) && line.mid(keys.size(), 1).trimmed().isEmpty()
                        && line.contains(caption));
        QVERIFY2(found, qPrintable(keys + QStringLiteral(" ") + caption));
        ++listed;
    }
    // The number of menu items with shortcuts, so a shortcut added to or dropped from the menus
    // changes this count.
    QCOMPARE(listed, 17);
}

DOODLE_TEST_MAIN(TestHelpTextStore)
#include "tst_helptextstore.moc"
