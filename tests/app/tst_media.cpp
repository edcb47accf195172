/*
 * Tests how the resource folder and pack are found from the executable's path, and how pictures
 * and sounds load from a test bundle. A picture is read once and then shared, and a file that is
 * unreadable or refused gives nothing. A sound is looked for only once, and comes back empty when
 * it was missing at first, is damaged or too big, or is a device. FakeBundle gives each test a
 * resource folder of its own to write into, and wavBytes builds the sound files.
 */
#include "FakeBundle.h"
#include "Installation.h"
#include "Media.h"
#include "TestMain.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A very short PCM file: 16-bit mono unless told otherwise, with `dataClaim`
// in place of the true length of its data when given.
QByteArray wavBytes(quint16 channels = 1, quint16 bits = 16, qint64 dataClaim = -1)
{
    // 200 zero bytes: the true data length that dataClaim can misreport.
    const QByteArray samples(200, '\0');
    QByteArray wav;
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav.append(char(v >> (8 * i)));
    };
    auto u16 = [&](quint16 v) {
        wav.append(char(v));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    // The RIFF size counts what follows it: "WAVE" (4), the fmt chunk header (8), its body (16)
    // and the data header (8) make 36, plus the samples.
    u32(36 + samples.size());
    wav.append("WAVEfmt ");
    u32(16);
    // Format 1 is uncompressed PCM.
    u16(1);
    u16(channels);
    u32(22050);
    // The byte rate for the defaults is 22050*1*16/8 = 44100.
    u32(22050 * channels * bits / 8);
    // The block align is 2 for the defaults, the same as stereo 8-bit.
    u16(channels * bits / 8);
    u16(bits);
    wav.append("data");
    // A dataClaim given here lets the header promise more data than the file holds.
    u32(quint32(dataClaim < 0 ? samples.size() : dataClaim));
    wav.append(samples);
    return wav;
}

}  // namespace

class TestMedia : public QObject {
    Q_OBJECT
private slots:
    void resourceFolderBesideExecutable_data();
    void resourceFolderBesideExecutable();
    void resourceFolderOfRunningProgram();
    void pictureIsSharedAndFoundOnceInstalled();
    void unreadablePictureIsNothing();
    void refusedPictureIsNothing_data();
    void refusedPictureIsNothing();
    void soundIsLookedForOnce();
    void presentSoundIsFound();
    void damagedSoundIsSilent_data();
    void damagedSoundIsSilent();
    void soundThatIsADeviceIsSilent();
};

void TestMedia::resourceFolderBesideExecutable_data()
{
    // clang-format off
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("resources");
    QTest::addColumn<QString>("pack");
    QTest::newRow("bundle") << "/opt/Doodlewise.app/Contents/MacOS/Doodlewise"
                            << "/opt/Doodlewise.app/Contents/Resources"
                            << "/opt/Doodlewise.app/Contents/Resources/ZLKResources";
    // The pack is found by the bundle's name, so a renamed bundle misses its own.
    QTest::newRow("renamed bundle") << "/opt/Sketch.app/Contents/MacOS/Doodlewise"
                                    << "/opt/Sketch.app/Contents/Resources"
                                    << "/opt/Doodlewise.app/Contents/Resources/ZLKResources";
    // clang-format on
}

void TestMedia::resourceFolderBesideExecutable()
{
    QFETCH(QString, executable);
    QFETCH(QString, resources);
    QFETCH(QString, pack);
    QCOMPARE(Installation::resourceFolderFor(executable), resources);
    QCOMPARE(Installation::packPathFor(executable), pack);
}

void TestMedia::resourceFolderOfRunningProgram()
{
    {
        FakeBundle bundle;
        // Inside a FakeBundle, the running program's resource folder and pack are the bundle's
        // own.
        QCOMPARE(Installation::resourceFolder(), bundle.resources());
        QCOMPARE(Installation::packPath(), bundle.packPath());
    }
    // With the executable set to a path that does not exist, the resource folder is empty.
    // Clearing it afterwards keeps later tests on the usual path.
    testPlatform().executable = QStringLiteral("/nonexistent/Doodlewise.app/Contents/MacOS/Doodlewise");
    QVERIFY(Installation::resourceFolder().isEmpty());
    testPlatform().executable.clear();
}

void TestMedia::pictureIsSharedAndFoundOnceInstalled()
{
    FakeBundle bundle;
    // A missing file gives null on each call.
    QCOMPARE(pLogoSmall.get(), nullptr);
    QCOMPARE(pLogoSmall.get(), nullptr);

    // Unlike a sound, a picture missing earlier is found once written, so a miss is not
    // remembered.
    QVERIFY(bundle.write(QStringLiteral("pLogoSmall.bmp"), bmpBytes({286, 100}, Qt::blue)));
    const QPixmap* logo = pLogoSmall.get();
    QVERIFY(logo);
    QCOMPARE(logo->size(), QSize(286, 100));
    QCOMPARE(pLogoSmall.get(), logo);

    // Read once: a changed file is not read again.
    QVERIFY(bundle.write(QStringLiteral("pLogoSmall.bmp"), bmpBytes({10, 10}, Qt::red)));
    QCOMPARE(pLogoSmall.get(), logo);
    QCOMPARE(logo->size(), QSize(286, 100));
}

void TestMedia::unreadablePictureIsNothing()
{
    FakeBundle bundle;
    QVERIFY(bundle.write(QStringLiteral("L17-Cat.bmp"), QByteArray("not a picture")));
    QCOMPARE(L17Cat.get(), nullptr);
    // The item keeps its name even when its file is not a picture.
    QCOMPARE(QString::fromLatin1(L17Cat.name()), QStringLiteral("L17Cat"));
}

void TestMedia::refusedPictureIsNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<QString>("reason");  // in the log
    QTest::newRow("link to /dev/zero") << "device" << "a device";
    QTest::newRow("pipe") << "pipe" << "a pipe";
    // The cap for pictures in this message is 4194304 bytes, four MiB.
    QTest::newRow("4 GiB, nearly all holes") << "sparse" << "4294967296 bytes or more, where at most 4194304 are expected";
    // clang-format on
}

void TestMedia::refusedPictureIsNothing()
{
    QFETCH(QString, spoil);
    QFETCH(QString, reason);
    // The index picture the build installed, in a bundle of the test's own.
    FakeBundle bundle;
    const QString path = bundle.resources() + QStringLiteral("/L1-Dog.bmp");
    QVERIFY(bundle.install(QStringLiteral(DOODLE_RESOURCES_DIR "/L1-Dog.bmp"), QStringLiteral("L1-Dog.bmp")));
    // The genuine file must load first, so the later failure comes from the spoiling alone.
    QVERIFY(PictureItem("L1Dog", "L1-Dog.bmp").get());

    if (spoil == QLatin1String("sparse")) {
        // Truncating to 4 GiB keeps the real bytes at the start and adds holes after them.
        QCOMPARE(truncate(QFile::encodeName(path).constData(), qint64(4) << 30), 0);
    } else {
        // The file is removed first because the link and the pipe both need its path free.
        QVERIFY(QFile::remove(path));
        if (spoil == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Refused to read %1: %2").arg(path, reason)));
    // A new item, since the one above already holds the picture it read.
    PictureItem dog("L1Dog", "L1-Dog.bmp");
    QCOMPARE(dog.get(), nullptr);
}

void TestMedia::soundIsLookedForOnce()
{
    FakeBundle bundle;
    SoundItem late("Late", "Late.wav");
    QVERIFY(late.get().isEmpty());
    QVERIFY(bundle.write(QStringLiteral("Late.wav"), wavBytes()));
    // The miss was remembered, so the sound written afterwards is never found.
    QVERIFY(late.get().isEmpty());
}

void TestMedia::presentSoundIsFound()
{
    FakeBundle bundle;
    QVERIFY(bundle.write(QStringLiteral("Blip.wav"), wavBytes()));
    SoundItem blip("Blip", "Blip.wav");
    // A found sound yields its file's path in the bundle, not its bytes.
    QCOMPARE(blip.get(), bundle.resources() + QStringLiteral("/Blip.wav"));
}

void TestMedia::damagedSoundIsSilent_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("data claims gigabytes") << wavBytes(1, 16, 0xfffffff0);
    QTest::newRow("no channels") << wavBytes(0);
    QTest::newRow("two hundred channels") << wavBytes(200);
    QTest::newRow("12-bit samples") << wavBytes(1, 12);
    // 44 header bytes plus 200 samples, less 150, leaves 94 bytes: the data chunk promises 200 but
    // holds 50.
    QTest::newRow("cut short") << wavBytes().chopped(150);
    // The first 36 bytes end right after the fmt chunk, so no data chunk follows.
    QTest::newRow("no data chunk") << wavBytes().left(36);
    QTest::newRow("not a WAV") << QByteArray("RIFX nonsense of some length");
    // A valid sound followed by a MiB of padding is refused for its size alone.
    QTest::newRow("over a megabyte") << wavBytes() + QByteArray(1024 * 1024, '\0');
    // clang-format on
}

void TestMedia::damagedSoundIsSilent()
{
    QFETCH(QByteArray, bytes);
    FakeBundle bundle;
    QVERIFY(bundle.write(QStringLiteral("Bad.wav"), bytes));
    SoundItem bad("Bad", "Bad.wav");
    QVERIFY(bad.get().isEmpty());
}

void TestMedia::soundThatIsADeviceIsSilent()
{
    FakeBundle bundle;
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), bundle.resources() + QStringLiteral("/Zero.wav")));
    SoundItem zero("Zero", "Zero.wav");
    QVERIFY(zero.get().isEmpty());
    // Stereo 8-bit is as good as mono 16-bit.
    QVERIFY(bundle.write(QStringLiteral("Stereo.wav"), wavBytes(2, 8)));
    // A good file in the same bundle still loads after the device was refused.
    SoundItem stereo("Stereo", "Stereo.wav");
    QVERIFY(!stereo.get().isEmpty());
}

DOODLE_TEST_MAIN(TestMedia)
#include "tst_media.moc"
