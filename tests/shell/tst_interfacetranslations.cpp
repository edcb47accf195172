// The interface's translations as the program loads them: a language's
// file is taken only when it is a regular file within the cap, so a
// damaged or tampered installation never blocks start-up or fills memory;
// the language is then left out and the next one, or English, speaks.
#include "InterfaceTranslations.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

class TestInterfaceTranslations : public QObject {
    Q_OBJECT
private slots:
    void onlyAGoodFileSpeaks_data();
    void onlyAGoodFileSpeaks();
};

void TestInterfaceTranslations::onlyAGoodFileSpeaks_data()
{
    QTest::addColumn<QString>("germanFile");
    QTest::addColumn<QStringList>("loaded");
    QTest::newRow("installed") << "copy" << QStringList{"de", "fr"};
    QTest::newRow("a pipe") << "fifo" << QStringList{"fr"};
    QTest::newRow("a link to an endless device") << "zero" << QStringList{"fr"};
    QTest::newRow("past the cap") << "huge" << QStringList{"fr"};
    QTest::newRow("not a translation") << "junk" << QStringList{"fr"};
    // One changed byte once took Qt's own reader out of bounds.
    QTest::newRow("one byte changed") << "changed" << QStringList{"fr"};
}

void TestInterfaceTranslations::onlyAGoodFileSpeaks()
{
    QFETCH(QString, germanFile);
    QFETCH(QStringList, loaded);
    const QDir installed(QStringLiteral(DOODLE_RESOURCES_DIR));
    QTemporaryDir resources;
    QDir folder(resources.path());
    for (const char* language : {"de.lproj", "fr.lproj"})
        QVERIFY(folder.mkpath(QString::fromLatin1(language)));
    QVERIFY(
        QFile::copy(installed.filePath("fr.lproj/doodlewise.qm"), folder.filePath("fr.lproj/doodlewise.qm")));

    const QString german = folder.filePath("de.lproj/doodlewise.qm");
    if (germanFile == "copy" || germanFile == "changed") {
        QVERIFY(QFile::copy(installed.filePath("de.lproj/doodlewise.qm"), german));
        if (germanFile == "changed") {
            QFile file(german);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(file.size() / 2));
            char byte = 0;
            QVERIFY(file.getChar(&byte));
            QVERIFY(file.seek(file.size() / 2));
            QVERIFY(file.putChar(char(byte ^ 0x40)));
        }
    } else if (germanFile == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(german).constData(), 0600), 0);
    } else if (germanFile == "zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), german));
    } else {
        QFile file(german);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (germanFile == "huge")
            QVERIFY(file.resize(InterfaceTranslations::kMaxFileBytes + 1));
        else
            file.write("not a translation at all");
    }

    const InterfaceTranslations translations(folder.path(), {"de", "fr"}, QString());
    QCOMPARE(translations.loaded(), loaded);
    // The first language loaded speaks: Save is no longer English.
    QVERIFY(QCoreApplication::translate("MenuBar", "Save") != QLatin1String("Save"));
}

DOODLE_TEST_MAIN(TestInterfaceTranslations)
#include "tst_interfacetranslations.moc"
