// The lessons' translation files and the pages the media tool draws from
// them, on the small fixture lesson (lesson 3, pages 13 to 17).
#include "LessonTexts.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An unreadable file gives an empty array, so a missing page never equals an existing one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the media tool, waiting up to 120 seconds, and stores its stderr in errors when one is
// given. Returns the exit code, or -1 if the process did not exit normally.
int runTool(const QStringList& args, QString* errors = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral(DOODLE_MEDIA_TOOL), args);
    tool.waitForFinished(120000);
    if (errors)
        *errors = QString::fromUtf8(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

const QString kFixture = QStringLiteral(DOODLE_FIXTURES "/lesson-03.svg");
// The translation context that holds the fixture's messages.
const QString kContext = QStringLiteral("lesson-03");

}  // namespace

class TestLessonTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void updateKeepsWhatStillHolds();
    void extractedFileRoundTrips();
    void pagesFollowTheTranslation_data();
    void pagesFollowTheTranslation();

private:
    // The fixture's texts in "de", with `translations` for its steps in
    // order ("" leaves a step unfinished).
    QString writeTexts(const QStringList& translations);

    QTemporaryDir mDir;
    QString mEnglishPages;
    // The English source of each page message in extracted order; index i is step i + 1, which
    // writeTexts relies on.
    QStringList mSources;
};

// Builds the English pages once into mEnglishPages, then extracts a "de" file to extracted.ts,
// which writeTexts starts from. Only messages whose note starts with "Page " are taken as step
// texts.
void TestLessonTexts::initTestCase()
{
    QVERIFY(mDir.isValid());
    mEnglishPages = mDir.filePath(QStringLiteral("en"));
    QString errors;
    QCOMPARE(
        runTool({QStringLiteral("lesson"), kFixture, mEnglishPages, mDir.filePath(QStringLiteral("index"))},
                &errors),
        0);
    const QString extracted = mDir.filePath(QStringLiteral("extracted.ts"));
    QCOMPARE(runTool({QStringLiteral("extract"), QStringLiteral("de"), extracted, kFixture}, &errors), 0);
    QString error;
    const auto texts = LessonTexts::read(extracted, &error);
    QVERIFY2(texts, qPrintable(error));
    for (const LessonTexts::Message& m : texts->contexts.at(kContext))
        if (m.note.startsWith(QLatin1String("Page ")))
            mSources << m.source;
    QCOMPARE(mSources.size(), 5);
    QCOMPARE(mSources.first(), QStringLiteral("Draw a box and a guide line."));
}

void TestLessonTexts::updateKeepsWhatStillHolds()
{
    LessonTexts texts;
    // Three finished German messages, noted step 1 to step 3.
    texts.contexts[kContext] = {
        {QStringLiteral("Draw a line."),
         QStringLiteral("Zeichne eine Linie."),
         true,
         {},
         QStringLiteral("step 1")},
        {QStringLiteral("Draw a dot."),
         QStringLiteral("Zeichne einen Punkt."),
         true,
         {},
         QStringLiteral("step 2")},
        {QStringLiteral("Gone."), QStringLiteral("Weg."), true, {}, QStringLiteral("step 3")},
    };
    // Against these: step 1 is unchanged, step 2 is reworded, step 3 is dropped and step 4 is new.
    texts.update(kContext,
                 {QStringLiteral("Draw a line."), QStringLiteral("Draw a red dot."), QStringLiteral("New.")},
                 {QStringLiteral("step 1"), QStringLiteral("step 2"), QStringLiteral("step 4")});

    const auto& messages = texts.contexts.at(kContext);
    QCOMPARE(messages.size(), size_t(3));
    // Unchanged: still finished.
    QCOMPARE(texts.translate(kContext, QStringLiteral("Draw a line.")),
             QStringLiteral("Zeichne eine Linie."));
    // Reworded: the old translation is kept to start from, but unfinished, so
    // the page stays English until a translator has looked.
    QCOMPARE(messages[1].translation, QStringLiteral("Zeichne einen Punkt."));
    QVERIFY(!messages[1].finished);
    QCOMPARE(messages[1].oldSource, QStringLiteral("Draw a dot."));
    // An unfinished message translates to its English source.
    QCOMPARE(texts.translate(kContext, QStringLiteral("Draw a red dot.")), QStringLiteral("Draw a red dot."));
    // New: empty and unfinished; the vanished step is gone.
    QVERIFY(messages[2].translation.isEmpty() && !messages[2].finished);
    // Of the two sources given, only "Draw a line." is finished, so the count is 1.
    QCOMPARE(
        texts.finishedCount(kContext, {QStringLiteral("Draw a line."), QStringLiteral("Draw a red dot.")}),
        1);
}

void TestLessonTexts::extractedFileRoundTrips()
{
    // Extracting again over a file with translations keeps them as they are.
    const QString path = writeTexts({QStringLiteral("Eins."), {}, QStringLiteral("Drei."), {}, {}});
    // Compared byte for byte after extracting over the file.
    const QByteArray before = readAll(path);
    QCOMPARE(runTool({QStringLiteral("extract"), QStringLiteral("de"), path, kFixture}), 0);
    QCOMPARE(readAll(path), before);
}

void TestLessonTexts::pagesFollowTheTranslation_data()
{
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<bool>("builds");
    QTest::addColumn<bool>("translatedPages");
    // 8 + 120 × 5 + 1 = 609 characters, which is too long for page 14, so the tool exits 1.
    const QString longText =
        QStringLiteral("Zeichne ") + QStringLiteral("sehr ").repeated(120) + QLatin1Char('.');
    // clang-format off
    QTest::newRow("every step") << QStringList{QStringLiteral("Zeichne ein Kästchen und eine Hilfslinie."), QStringLiteral("Zeichne eine Linie."),
                                               QStringLiteral("Male einen roten Punkt aus."), QStringLiteral("Vier."), QStringLiteral("Fünf.")} << true << true;
    // Only step 1 is translated, so every page must equal its English page.
    QTest::newRow("some steps") << QStringList{QStringLiteral("Eins."), {}, {}, {}, {}} << true << false;
    QTest::newRow("too long") << QStringList{QStringLiteral("Eins."), longText, {}, {}, {}} << false << false;
    // clang-format on
}

void TestLessonTexts::pagesFollowTheTranslation()
{
    QFETCH(QStringList, translations);
    QFETCH(bool, builds);
    QFETCH(bool, translatedPages);
    const QString texts = writeTexts(translations);
    // Each data row writes to its own folder, de-<tag>.
    const QString pages = mDir.filePath(QStringLiteral("de-%1").arg(QTest::currentDataTag()));
    QString errors;
    const int status = runTool(
        {QStringLiteral("translate"), QStringLiteral("de"), texts, kFixture, mEnglishPages, pages}, &errors);
    if (!builds) {
        QCOMPARE(status, 1);
        // The author learns which page, in which language.
        QVERIFY2(errors.contains(QLatin1String("de: page 14")), qPrintable(errors));
        return;
    }
    QCOMPARE(status, 0);
    for (int page = 13; page <= 17; ++page) {
        const QString file = QStringLiteral("/%1.bmp").arg(page);
        const QByteArray ours = readAll(pages + file);
        QVERIFY(!ours.isEmpty());
        // A lesson not translated through takes its English pages unchanged.
        QCOMPARE(ours != readAll(mEnglishPages + file), translatedPages);
    }
}

QString TestLessonTexts::writeTexts(const QStringList& translations)
{
    // As a translator leaves the extracted file.
    QString error;
    auto texts = LessonTexts::read(mDir.filePath(QStringLiteral("extracted.ts")), &error);
    // qFatal ends the whole run, because this helper returns a path and cannot use QVERIFY.
    if (!texts)
        qFatal("%s", qPrintable(error));
    for (LessonTexts::Message& m : texts->contexts.at(kContext)) {
        // A source not in mSources gives index -1, and value(-1) returns an empty string, so that
        // message is left unchanged.
        const QString translation = translations.value(int(mSources.indexOf(m.source)));
        // An empty translation leaves the step unfinished.
        if (mSources.contains(m.source) && !translation.isEmpty()) {
            m.translation = translation;
            m.finished = true;
        }
    }
    // Counts across calls, so each call writes a fresh texts-1.ts, texts-2.ts, and so on.
    static int count = 0;
    const QString path = mDir.filePath(QStringLiteral("texts-%1.ts").arg(++count));
    if (!texts->write(path, &error))
        qFatal("%s", qPrintable(error));
    return path;
}

QTEST_MAIN(TestLessonTexts)
#include "tst_lessontexts.moc"
