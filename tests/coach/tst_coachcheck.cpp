// The check on a small lesson of known strokes: what is compared, where it
// is found, what the answer says, the overlay's data and the log line.
#include "CoachCheck.h"
#include "CoachLog.h"
#include "TestMain.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace {

// The page size, which is also the canvas size, of a wide layout.
const QSize kPage(982, 341);

QPolygonF circle(QPointF c, double r)
{
    QPolygonF p;
    // 73 points with the last equal to the first, so the circle closes.
    for (int i = 0; i <= 72; ++i) {
        const double a = 2 * std::numbers::pi * i / 72;
        p.append(c + QPointF(r * std::cos(a), r * std::sin(a)));
    }
    return p;
}

QPolygonF box(const QRectF& r)
{
    return QPolygonF{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()};
}

// Lesson 3 (pages 13 to 17): a head with a guide through it; then a roof
// over it and a door in it; later steps add a line each. The guide is
// rubbed out on page 15.
LessonSteps smallLesson()
{
    const StepStroke head{1, false, false, QStringLiteral("the head"), {circle({500, 190}, 100)}};
    StepStroke guide{1, true, false, {}, {QPolygonF{{500, 60}, {500, 320}}}};
    const StepStroke roof{2, false, false, {}, {QPolygonF{{300, 110}, {500, 15}, {700, 110}}}};
    const StepStroke door{2, false, false, QStringLiteral("the door"), {box({485, 215, 30, 40})}};
    std::vector<StepPage> pages;
    for (int step = 1; step <= 5; ++step) {
        // Pages 13 to 17 hold steps 1 to 5; every page starts with the head.
        StepPage page{12 + step, step, QStringLiteral("Step %1.").arg(step), {head}};
        // The guide is rubbed out from step 3, that is from page 15 on.
        guide.rubbedOut = step >= 3;
        page.strokes.push_back(guide);
        if (step >= 2) {
            page.strokes.push_back(roof);
            page.strokes.push_back(door);
        }
        // Step s adds a short line starting at x = 320 + 40 s; step 3 runs from (440, 300) to
        // (460, 330).
        for (int s = 3; s <= step; ++s)
            page.strokes.push_back(
                {s, false, false, {}, {QPolygonF{{320.0 + 40 * s, 300}, {340.0 + 40 * s, 330}}}});
        pages.push_back(page);
    }
    return LessonSteps(3, kPage, pages);
}

QImage blank(QSize size = kPage)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The page's strokes drawn as a learner would, moved by `a`, leaving out
// the named ones (and, unless asked, the guides rubbed out).
QImage drawn(const StepPage& page, const Alignment& a = {}, const QStringList& leftOut = {},
             bool keepRubbedOut = false, QColor ink = Qt::black)
{
    QImage image = blank();
    QPainter p(&image);
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const StepStroke& s : page.strokes) {
        if ((s.rubbedOut && !keepRubbedOut) || leftOut.contains(s.name)
            || (s.name.isEmpty() && leftOut.contains(QString::number(s.step))))
            continue;
        for (const QPolygonF& line : s.lines) {
            QPolygonF moved;
            for (const QPointF& q : line)
                moved.append(a.toCanvas(q));
            p.drawPolyline(moved);
        }
    }
    return image;
}

CheckResult check(const QImage& drawing, const LessonSteps& steps, int page,
                  std::optional<Alignment> fixed = std::nullopt)
{
    const std::optional<CheckResult> r = CoachCheck::run(drawing, steps, page, fixed);
    // A page outside the lesson stops the whole test run.
    if (!r)
        qFatal("page %d is not the lesson's", page);
    return *r;
}

}  // namespace

Q_DECLARE_METATYPE(Alignment)

class TestCoachCheck : public QObject {
    Q_OBJECT

    LessonSteps m_steps = smallLesson();

private slots:
    void nothingOrADotIsNothingDrawn()
    {
        CheckResult r = check(blank(), m_steps, 14);
        QCOMPARE(r.stars, 0);
        QCOMPARE(r.sentence, QStringLiteral("Draw the step first."));
        QVERIFY(r.found.empty() && r.missing.empty() && r.earlier.empty());
        QImage dot = blank();
        dot.setPixel(40, 40, qRgb(0, 0, 0));
        QCOMPARE(check(dot, m_steps, 14).stars, 0);
        // Page 12 lies before the lesson's pages 13..17, so there is no result at all.
        QVERIFY(!CoachCheck::run(blank(), m_steps, 12));
    }

    void aCopyAnywhereAtAnySizeIsFoundWhereItIs_data()
    {
        QTest::addColumn<Alignment>("where");
        QTest::addColumn<bool>("buffer");  // the canvas's buffer at three times its size
        QTest::newRow("in place") << Alignment{} << false;
        QTest::newRow("in place, the buffer") << Alignment{} << true;
        QTest::newRow("small, top left") << Alignment{0.6, {-150, -5}} << false;
        QTest::newRow("small, far right") << Alignment{0.55, {530, 40}} << true;
        QTest::newRow("large, cut by the canvas") << Alignment{1.4, {-180, -30}} << false;
    }
    void aCopyAnywhereAtAnySizeIsFoundWhereItIs()
    {
        QFETCH(Alignment, where);
        QFETCH(bool, buffer);
        QImage drawing = drawn(*m_steps.page(14), where);
        if (buffer)
            drawing = drawing.scaled(drawing.size() * 3);
        const CheckResult r = check(drawing, m_steps, 14);
        QCOMPARE(r.stars, 3);
        QCOMPARE(r.sentence, QStringLiteral("Three stars! You drew the door just right."));
        // The found scale must be within 2 % of the one drawn, and the offset within 4 pixels.
        QVERIFY2(std::abs(r.alignment.scale / where.scale - 1) < 0.02,
                 qPrintable(QString::number(r.alignment.scale)));
        QVERIFY(QLineF(r.alignment.offset, where.offset).length() < 4);
        QVERIFY(r.missing.empty() && !r.found.empty());
        // The overlay's lines lie where the learner drew them.
        const QPointF doorCorner = where.toCanvas({485, 215});
        const bool onTheDoor = std::any_of(r.found.begin(), r.found.end(), [&](const QPolygonF& line) {
            return std::any_of(line.begin(), line.end(),
                               [&](QPointF p) { return QLineF(p, doorCorner).length() < 1.5; });
        });
        QVERIFY(onTheDoor);
    }

    void aStrayDotFarAwayChangesNothing()
    {
        const Alignment where{0.6, {300, 80}};
        QImage drawing = drawn(*m_steps.page(14), where);
        // An inked 6 x 6 square near the bottom-right corner, far from the copy placed at 0.6
        // scale.
        QPainter(&drawing).fillRect(QRect(970, 330, 6, 6), Qt::black);
        const CheckResult r = check(drawing, m_steps, 14);
        QCOMPARE(r.stars, 3);
        QVERIFY(std::abs(r.alignment.scale - 0.6) < 0.01);
    }

    void inkOfAnyColourCounts()
    {
        // A light yellow pen still has to count as ink.
        QCOMPARE(check(drawn(*m_steps.page(14), {}, {}, false, QColor(0xff, 0xe0, 0x40)), m_steps, 14).stars,
                 3);
    }

    void whatIsMissingIsNamed_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("leftOut");
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("sentence");
        // Dropping both the door and the roof leaves page 14's step 2 undone.
        QTest::newRow("the step not done")
            << 14 << QStringList{"the door", "2"} << 1 << "Try again: the door is missing.";
        QTest::newRow("a named stroke left out")
            << 14 << QStringList{"the door"} << 2 << "Nearly: the door is missing.";
        // The roof lies between y 15 and 110, near the top of the page.
        QTest::newRow("an unnamed stroke left out")
            << 14 << QStringList{"2"} << 1 << "Try again: a line at the top is missing.";
        // Step 3's line lies at y 300..330, near the bottom.
        QTest::newRow("a small unnamed step not done")
            << 15 << QStringList{"3"} << 1 << "Try again: a line at the bottom is missing.";
        QTest::newRow("an earlier step left out")
            << 14 << QStringList{"the head"} << 1 << "Try again: follow the shape on the page.";
    }
    void whatIsMissingIsNamed()
    {
        QFETCH(int, page);
        QFETCH(QStringList, leftOut);
        QFETCH(int, stars);
        QFETCH(QString, sentence);
        const CheckResult r = check(drawn(*m_steps.page(page), {}, leftOut), m_steps, page);
        // On failure the message carries the log line and every measure, not just the sentence.
        QVERIFY2(r.sentence == sentence, qPrintable(CoachCheck::logLine(r) + QStringLiteral(" ") + r.sentence
                                                    + QStringLiteral(" %1 %2 %3 %4 %5 %6")
                                                          .arg(r.measures.currentClose)
                                                          .arg(r.measures.earlierClose)
                                                          .arg(r.measures.inkClose)
                                                          .arg(r.measures.currentFound)
                                                          .arg(r.measures.earlierFound)
                                                          .arg(r.measures.inkOnLines)));
        QCOMPARE(r.stars, stars);
    }

    void theOverlayShowsTheMissingStrokeWhereItGoes()
    {
        const Alignment where{0.8, {120, 40}};
        const CheckResult r = check(drawn(*m_steps.page(14), where, {"the door"}), m_steps, 14);
        // The door's corners, where the learner would draw them, are on a missing line.
        for (const QPointF corner : {QPointF(485, 215), QPointF(515, 255)}) {
            const QPointF at = where.toCanvas(corner);
            QVERIFY(std::any_of(r.missing.begin(), r.missing.end(), [&](const QPolygonF& line) {
                return std::any_of(line.begin(), line.end(),
                                   [&](QPointF p) { return QLineF(p, at).length() < 1.5; });
            }));
        }
        // The head is an earlier step's; the guide was not rubbed out yet on page 14.
        QCOMPARE(int(r.earlier.size()), 2);
    }

    void guidesLeftOnThePageNeverCostStars()
    {
        // Page 16 rubs the guide out; a learner who left it gets the same.
        const CheckResult kept = check(drawn(*m_steps.page(16), {}, {}, true), m_steps, 16);
        const CheckResult rubbed = check(drawn(*m_steps.page(16)), m_steps, 16);
        QCOMPARE(kept.stars, 3);
        QCOMPARE(rubbed.stars, 3);
        QCOMPARE(kept.earlier.size(), rubbed.earlier.size());
    }

    void theStepLinesShownMeanNoSearch()
    {
        // With the tracing aid on, the learner's frame is the page's: a
        // careful copy elsewhere is not where the lines are.
        const CheckResult traced = check(drawn(*m_steps.page(14)), m_steps, 14, Alignment{});
        QCOMPARE(traced.stars, 3);
        QCOMPARE(traced.alignment.scale, 1.0);
        QCOMPARE(traced.alignment.offset, QPointF());
        // The same careful drawing shifted 150 pixels right scores 1 star, because no search moves
        // the frame.
        const CheckResult moved = check(drawn(*m_steps.page(14), {1, {150, 0}}), m_steps, 14, Alignment{});
        QCOMPARE(moved.stars, 1);
    }

    void eachCheckWritesOneLogLine()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("doodlewise.coach.info=true"));
        // Expects a single info line with the page, the stars, the distance, a scale near 0.6, the
        // offset and the time taken.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral(
                                            "^page 14: 3 stars, distance 0\\.\\d\\d %, scale 0\\.6\\d\\d, "
                                            "offset -?\\d+\\.\\d -?\\d+\\.\\d, \\d+\\.\\d ms$")));
        check(drawn(*m_steps.page(14), {0.6, {100, 50}}), m_steps, 14);
        // An empty rule set puts the coach category back to its defaults, which the checks below
        // rely on.
        QLoggingCategory::setFilterRules(QString());
        // Off by default; a refused step file is a warning, which is on.
        QVERIFY(!lcCoach().isInfoEnabled());
        QVERIFY(lcCoach().isWarningEnabled());
    }
};

DOODLE_TEST_MAIN(TestCoachCheck)
#include "tst_coachcheck.moc"
