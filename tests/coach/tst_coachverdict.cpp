// Stars and sentences from the check's measures, and the pictures the
// coach paints over the canvas, by their pixels.
#include "CoachCheck.h"
#include "CoachPainter.h"
#include "CoachVerdict.h"
#include "TestMain.h"

#include <QPainter>

using Measures = CoachVerdict::Measures;
// Registers Measures with Qt's meta-type system, so that QTest::addColumn and QFETCH can carry a
// whole set of measures as one data column.
Q_DECLARE_METATYPE(Measures)

namespace {

// Every fraction is at 1 and the distance is 0.2; the "all of it" row holds this to three stars
// and the plain sentence.
Measures perfect()
{
    Measures m;
    m.currentClose = m.earlierClose = m.inkClose = m.currentFound = m.earlierFound = m.inkOnLines = 1;
    m.distance = 0.2;
    return m;
}

// Starts from perfect() and applies one change, so each row differs from three stars only by the
// measure it names.
template <class Change> Measures perfectBut(Change change)
{
    Measures m = perfect();
    change(m);
    return m;
}

QImage white()
{
    // RGB32 has no alpha channel, so whatever is painted is blended into the white and read back
    // as plain RGB.
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// `colour` laid over white as the painter blends it.
QRgb overWhite(const QColor& colour)
{
    // Each channel is a·c + (1−a)·255, rounded; for example, alpha 0.5 over a channel of 0 gives
    // 127.5, which rounds to 128.
    const double a = colour.alphaF();
    auto mix = [a](int c) { return int(std::lround(a * c + (1 - a) * 255)); };
    return qRgb(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

bool near(QRgb a, QRgb b)
{
    // Allows 2 per channel for the painter's own rounding when it blends, which overWhite cannot
    // match exactly.
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
           && std::abs(qBlue(a) - qBlue(b)) <= 2;
}

}  // namespace

class TestCoachVerdict : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a set of measures, the stars they must earn and the exact sentence for those
    // stars.
    void starsAndSentence_data()
    {
        QTest::addColumn<Measures>("measures");
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("sentence");
        // nothingDrawn outweighs measures that are otherwise perfect: 0 stars.
        QTest::newRow("nothing drawn")
            << perfectBut([](Measures& m) { m.nothingDrawn = true; }) << 0 << "Draw the step first.";
        QTest::newRow("all of it") << perfect() << 3 << "Three stars! Your lines match the page.";
        QTest::newRow("all of it, the step named")
            << perfectBut([](Measures& m) { m.currentName = QStringLiteral("the roof"); }) << 3
            << "Three stars! You drew the roof just right.";
        // A missing stroke's name alone holds the result at two stars, even with every fraction at
        // 1.
        QTest::newRow("a stroke left out keeps the third star away")
            << perfectBut([](Measures& m) { m.missingName = QStringLiteral("the door"); }) << 2
            << "Nearly: the door is missing.";
        QTest::newRow("lines beside the page's") << perfectBut([](Measures& m) { m.inkClose = 0.7; }) << 2
                                                 << "Nearly: some of your lines are not on the page.";
        QTest::newRow("a little off all over") << perfectBut([](Measures& m) { m.distance = 1.2; }) << 2
                                               << "Nearly: follow the lines on the page more closely.";
        // Both earlier-step fractions at 0.5 drop the result to one star.
        QTest::newRow("an earlier step's lines missing")
            << perfectBut([](Measures& m) { m.earlierClose = m.earlierFound = 0.5; }) << 1
            << "Try again: follow the shape on the page.";
        QTest::newRow("the step not drawn, a place") << perfectBut([](Measures& m) {
            m.currentClose = m.currentFound = 0.2;
            m.missingPlace = QStringLiteral("at the top");
        }) << 1 << "Try again: a line at the top is missing.";
        QTest::newRow("much of the ink off the lines")
            << perfectBut([](Measures& m) { m.inkClose = m.inkOnLines = 0.7; }) << 1
            << "Try again: follow the shape on the page.";
    }
    // The sentence is asked for with the expected stars, not the computed ones, so a wrong
    // sentence is reported on its own.
    void starsAndSentence()
    {
        QFETCH(Measures, measures);
        QFETCH(int, stars);
        QFETCH(QString, sentence);
        QCOMPARE(CoachVerdict::stars(measures), stars);
        QCOMPARE(CoachVerdict::sentence(measures, stars), sentence);
    }

    // Found, missing and earlier lines lie at y 10, 50 and 90. Found and missing must show their
    // exact colours, while earlier is held to its blend with white. The paper points, 20 pixels
    // between the lines and 10 past their ends, must stay pure white.
    void theAnswerIsPaintedFoundMissingAndEarlier()
    {
        CheckResult r;
        r.found = {QPolygonF{{10, 10}, {100, 10}}};
        r.missing = {QPolygonF{{10, 50}, {100, 50}}};
        r.earlier = {QPolygonF{{10, 90}, {100, 90}}};
        QImage image = white();
        QPainter p(&image);
        CoachPainter::paintResult(p, r);
        p.end();
        QCOMPARE(image.pixel(55, 10), CoachPainter::kFound.rgb());
        QCOMPARE(image.pixel(55, 50), CoachPainter::kMissing.rgb());
        QVERIFY(near(image.pixel(55, 90), overWhite(CoachPainter::kEarlier)));
        for (const QPoint& paper : {QPoint(55, 30), QPoint(55, 70), QPoint(110, 10), QPoint(55, 110)})
            QCOMPARE(image.pixel(paper), qRgb(255, 255, 255));
    }

    void theTracingAidShowsThePageWithoutRubbedOutGuides()
    {
        StepPage page{13, 2, QStringLiteral("Step 2."), {}};
        // Step 1 is a guide that is rubbed out, so nothing may show at y 30.
        page.strokes.push_back({1, true, true, {}, {QPolygonF{{10, 30}, {100, 30}}}});
        // Step 1 is a guide still in place, so it is drawn in the tracing colour.
        page.strokes.push_back({1, true, false, {}, {QPolygonF{{10, 60}, {100, 60}}}});
        // Step 2 is the page's own stroke; it is not a guide, and it is drawn faintly too.
        page.strokes.push_back({2, false, false, {}, {QPolygonF{{10, 90}, {100, 90}}}});
        QImage image = white();
        QPainter p(&image);
        CoachPainter::paintTracingAid(p, page);
        p.end();
        QCOMPARE(image.pixel(55, 30), qRgb(255, 255, 255));
        QVERIFY(near(image.pixel(55, 60), overWhite(CoachPainter::kTracing)));
        QVERIFY(near(image.pixel(55, 90), overWhite(CoachPainter::kTracing)));
        // Faint: far lighter than the learner's black.
        QVERIFY(qGray(image.pixel(55, 90)) > 150);
    }
};

DOODLE_TEST_MAIN(TestCoachVerdict)
#include "tst_coachverdict.moc"
