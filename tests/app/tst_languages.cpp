// Which languages the learner reads, and which pack the page window opens.
#include "Installation.h"
#include "Languages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void fromUiLanguages_data();
    void fromUiLanguages();
    void packOfTheFirstLanguageThatHasOne_data();
    void packOfTheFirstLanguageThatHasOne();
};

void TestLanguages::fromUiLanguages_data()
{
    QTest::addColumn<QStringList>("ui");
    QTest::addColumn<QStringList>("languages");
    // clang-format off
    QTest::newRow("one, with region") << QStringList{"de-DE"} << QStringList{"de"};
    // Cutting regions leaves "de" twice; the duplicate is dropped and the order of first
    // appearance kept.
    QTest::newRow("LANGUAGE=de:fr") << QStringList{"de", "fr", "de-DE"} << QStringList{"de", "fr"};
    // English first gives an empty list: the list ends at the first English entry.
    QTest::newRow("English first") << QStringList{"en-GB", "de"} << QStringList{};
    // Only the languages before English are kept, so "es" after it is lost.
    QTest::newRow("English between") << QStringList{"fr-CA", "en", "es"} << QStringList{"fr"};
    // The C locale names no language.
    QTest::newRow("C locale") << QStringList{"C"} << QStringList{};
    // The region is cut after an underscore or a hyphen, along with an encoding suffix or a
    // script, leaving only the language.
    QTest::newRow("underscore and script") << QStringList{"es_ES.UTF-8", "zh-Hant-TW"} << QStringList{"es", "zh"};
    QTest::newRow("none") << QStringList{} << QStringList{};
    // clang-format on
}

void TestLanguages::fromUiLanguages()
{
    QFETCH(QStringList, ui);
    QFETCH(QStringList, languages);
    QCOMPARE(Languages::fromUiLanguages(ui), languages);
}

void TestLanguages::packOfTheFirstLanguageThatHasOne_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("wanted");
    // An empty choice means the pack packPathFor finds beside the executable, not a localised one.
    QTest::addColumn<QString>("chosen");  // "" for the English pack
    // clang-format off
    QTest::newRow("German") << QStringList{"de", "fr"} << QStringList{"de"} << "de";
    // The wanted order decides: "de" comes first but has no pack, so "fr" wins.
    QTest::newRow("first that has one") << QStringList{"fr"} << QStringList{"de", "fr"} << "fr";
    QTest::newRow("none installed") << QStringList{} << QStringList{"de"} << "";
    QTest::newRow("not shipped") << QStringList{"de"} << QStringList{"ja"} << "";
    QTest::newRow("English wanted") << QStringList{"de"} << QStringList{} << "";
    // clang-format on
}

void TestLanguages::packOfTheFirstLanguageThatHasOne()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, wanted);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    // A temporary bundle layout, with the executable under Contents/MacOS and resources under
    // Contents/Resources.
    const QString executable = dir.filePath(QStringLiteral("Doodlewise.app/Contents/MacOS/Doodlewise"));
    const QString resources = dir.filePath(QStringLiteral("Doodlewise.app/Contents/Resources"));
    for (const QString& language : installed) {
        // An empty pack file in a language's folder is enough for that language to count as
        // installed.
        QVERIFY(QDir().mkpath(Languages::localisedFolder(resources, language)));
        QFile pack(
            QDir(Languages::localisedFolder(resources, language)).filePath(QStringLiteral("ZLKResources")));
        QVERIFY(pack.open(QIODevice::WriteOnly));
    }
    // The expected localised path takes the form <resources>/<language>.lproj/ZLKResources.
    const QString expected = chosen.isEmpty()
                                 ? Installation::packPathFor(executable)
                                 : QStringLiteral("%1/%2.lproj/ZLKResources").arg(resources, chosen);
    QCOMPARE(Installation::chosenPackPathFor(executable, wanted), expected);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
