// How far the interface shrinks for a screen, and when the learner is told.
#include "ScreenFit.h"
#include "TestMain.h"

namespace {

// The lesson page window with its menu bar, the program's largest.
constexpr QSize kLargest(1005, 787);
// The rows imply that this estimate takes 8 pixels across and 44 down: 1013 x 831 fits the 1005 x
// 787 window exactly.
constexpr QMargins kEstimate = ScreenFit::kFrameEstimate;

}  // namespace

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void scaleForScreen_data();
    void scaleForScreen();
};

void TestScreenFit::scaleForScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("userScaled");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("warn");
    // clang-format off
    QTest::newRow("1920 x 1080")            << QSize(1920, 1080) << kEstimate << false << 1.0  << false;
    QTest::newRow("1920 x 1080, panel")     << QSize(1920, 1053) << kEstimate << false << 1.0  << false;
    QTest::newRow("1440 x 900, panel")      << QSize(1440, 873)  << kEstimate << false << 1.0  << false;
    QTest::newRow("exactly fits")           << QSize(1013, 831)  << kEstimate << false << 1.0  << false;
    // The rows agree with a scale of the smaller of the width and height ratios, rounded down to
    // hundredths: (830 - 44) / 787 ≈ 0.9987 gives 0.99, and for 1366 x 768, (768 - 44) / 787 ≈
    // 0.9199 gives 0.91.
    QTest::newRow("one row short")          << QSize(1013, 830)  << kEstimate << false << 0.99 << false;
    QTest::newRow("1280 x 800, panel")      << QSize(1280, 773)  << kEstimate << false << 0.92 << false;
    QTest::newRow("1366 x 768")             << QSize(1366, 768)  << kEstimate << false << 0.91 << false;
    QTest::newRow("1366 x 768, panel")      << QSize(1366, 741)  << kEstimate << false << 0.88 << false;
    QTest::newRow("1366 x 768, thin frame") << QSize(1366, 768)  << QMargins(2, 2, 2, 2) << false << 0.97 << false;
    QTest::newRow("1024 x 600")             << QSize(1024, 600)  << kEstimate << false << 0.70 << false;
    // The scale is (573 - 44) / 787 ≈ 0.672, giving 0.67, which brings a warning, whereas 0.70 on
    // the taller screen does not.
    QTest::newRow("1024 x 600, panel")      << QSize(1024, 573)  << kEstimate << false << 0.67 << true;
    QTest::newRow("portrait 800 wide")      << QSize(800, 1232)  << kEstimate << false << 0.78 << false;
    // (400 - 44) / 787 ≈ 0.45 is held at the smallest scale of one half, and the learner is
    // warned.
    QTest::newRow("tiny, held at a half")   << QSize(640, 400)   << kEstimate << false << 0.5  << true;
    // The same screen that warns in the row above gives 1.0 with no warning when the user has set
    // their own factor.
    QTest::newRow("user's own factor")      << QSize(1024, 573)  << kEstimate << true  << 1.0  << false;
    QTest::newRow("no area reported")       << QSize()           << kEstimate << false << 1.0  << false;
    // clang-format on
}

void TestScreenFit::scaleForScreen()
{
    QFETCH(QSize, available);
    QFETCH(QMargins, frame);
    QFETCH(bool, userScaled);
    QFETCH(double, scale);
    QFETCH(bool, warn);
    const ScreenFit::Decision decision = ScreenFit::decide(available, frame, kLargest, userScaled);
    QCOMPARE(decision.scale, scale);
    QCOMPARE(decision.warn, warn);
    // Whatever the scale, the scaled window and its frame fit (unless held at the smallest scale).
    if (decision.scale < 1.0 && decision.scale > ScreenFit::kSmallestScale) {
        QVERIFY(kLargest.width() * decision.scale + frame.left() + frame.right() <= available.width());
        QVERIFY(kLargest.height() * decision.scale + frame.top() + frame.bottom() <= available.height());
    }
}

DOODLE_TEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
