// Sounds and printing come from a module beside the program, loaded when
// first used: the program itself does not link their libraries, and a
// missing module costs the sounds and the printing, not the program.
#include "DeviceModule.h"
#include "OutputDevices.h"
#include "TestMain.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

class TestDeviceModule : public QObject {
    Q_OBJECT
private slots:
    void loadsFromBesideTheProgram();
    void missingModuleIsReportedNotFatal();
    void programLinksNeitherSoundNorPrinting_data();
    void programLinksNeitherSoundNorPrinting();
};

void TestDeviceModule::loadsFromBesideTheProgram()
{
    QString error;
    std::unique_ptr<OutputDevices> devices(DeviceModule::load(QStringLiteral(DOODLE_EXECUTABLE_DIR), &error));
    QVERIFY2(devices, qPrintable(error));
}

void TestDeviceModule::missingModuleIsReportedNotFatal()
{
    QTemporaryDir empty;
    QString error;
    QVERIFY(!DeviceModule::load(empty.path(), &error));
    QVERIFY2(error.contains(QLatin1String("libdoodle_devices.so")), qPrintable(error));
    // Something that is not our module, under its name.
    QFile stranger(DeviceModule::path(empty.path()));
    QVERIFY(stranger.open(QIODevice::WriteOnly));
    stranger.write("not a library");
    stranger.close();
    QVERIFY(!DeviceModule::load(empty.path(), &error));
    QVERIFY(DeviceModule::printingUnavailableText().contains(QLatin1String("install Doodlewise again")));
}

void TestDeviceModule::programLinksNeitherSoundNorPrinting_data()
{
    QTest::addColumn<QString>("library");
    QTest::newRow("multimedia") << QStringLiteral("libQt6Multimedia");
    QTest::newRow("print support") << QStringLiteral("libQt6PrintSupport");
}

void TestDeviceModule::programLinksNeitherSoundNorPrinting()
{
    QFETCH(QString, library);
    if (QStandardPaths::findExecutable(QStringLiteral("readelf")).isEmpty())
        QSKIP("readelf (binutils) is not installed");
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(DOODLE_PROGRAM)});
    QVERIFY(readelf.waitForFinished());
    const QString needed = QString::fromLocal8Bit(readelf.readAllStandardOutput());
    QVERIFY(needed.contains(QLatin1String("libQt6Widgets")));
    QVERIFY2(!needed.contains(library), qPrintable(needed));
    // The module is where they are.
    readelf.start(QStringLiteral("readelf"),
                  {QStringLiteral("-d"), DeviceModule::path(QStringLiteral(DOODLE_EXECUTABLE_DIR))});
    QVERIFY(readelf.waitForFinished());
    QVERIFY(QString::fromLocal8Bit(readelf.readAllStandardOutput()).contains(library));
}

DOODLE_TEST_MAIN(TestDeviceModule)
#include "tst_devicemodule.moc"
