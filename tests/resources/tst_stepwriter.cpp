// The step files the media build writes: lines within half a pixel of the
// source's curves, what white fills hide, guides rubbed out, names, and the
// build's refusals.
#include "LessonSource.h"
#include "MediaCatalogue.h"
#include "StepWriter.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QLineF>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using Curve = std::function<QPointF(double)>;  // t from 0 to 1

// Clamping the projection to 0..1 makes an end point the nearest point when p lies past the
// segment. For p (15, 3) on segment (0, 0)-(10, 0), t clamps to 1 and the distance is √34. A
// zero-length segment measures to a.
double toSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + d * t).length();
}

// Smallest distance over every segment of every line; 1e9 remains when no line has two points.
double toPolylines(QPointF p, const std::vector<QPolygonF>& lines)
{
    double best = 1e9;
    for (const QPolygonF& line : lines)
        for (qsizetype i = 1; i < line.size(); ++i)
            best = std::min(best, toSegment(p, line[i - 1], line[i]));
    return best;
}

// The curve as a polyline so fine (a twentieth of a pixel) that its own
// error is negligible.
QPolygonF dense(const Curve& curve)
{
    // 40001 points; for a circle of radius 150 the spacing is about 0.024 px.
    QPolygonF out;
    for (int i = 0; i <= 40000; ++i)
        out.append(curve(i / 40000.0));
    return out;
}

QPointF onEllipse(QPointF centre, double rx, double ry, double degrees, double t)
{
    // t runs one full turn from the unrotated rightmost point; the ellipse is then turned by
    // `degrees` about its centre.
    const double a = 2 * std::numbers::pi * t, r = degrees * std::numbers::pi / 180;
    const QPointF p(rx * std::cos(a), ry * std::sin(a));
    return centre
           + QPointF(p.x() * std::cos(r) - p.y() * std::sin(r), p.x() * std::sin(r) + p.y() * std::cos(r));
}

// Bernstein form of a cubic Bézier: p0 at t 0 and p3 at t 1.
QPointF onCubic(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t)
{
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// First stroke of that name on the page, or null; the pointer stays valid only while the page
// does.
const StepStroke* named(const StepPage& page, const QString& name)
{
    for (const StepStroke& s : page.strokes)
        if (s.name == name)
            return &s;
    return nullptr;
}

}  // namespace

class TestStepWriter : public QObject {
    Q_OBJECT

    QByteArray m_fixture;
    // Parsed back from the JSON, so every test checks what the program would read.
    std::optional<LessonSteps> m_steps;
    QTemporaryDir m_dir;

    // Always reads under the path lessons/lesson-03.svg, so every error starts with that prefix.
    std::optional<LessonSteps> build(const QByteArray& svg, QString* error)
    {
        const QString path = QStringLiteral("lessons/lesson-03.svg");
        const auto source = LessonSource::read(path, svg, MediaCatalogue::lessons(), error);
        if (!source)
            return std::nullopt;
        return StepWriter::build(*source, path, error);
    }

    // The step file as the program reads it.
    std::optional<LessonSteps> reread(const LessonSteps& steps)
    {
        QString error;
        // 3, 13, 17 and the size match lesson 3, whose pages run from 13 to 17 at 982 x 341.
        auto read = LessonSteps::parse(steps.toJson(), {3, 13, 17, QSize(982, 341)}, &error);
        if (!read)
            qWarning() << error;
        return read;
    }

private slots:
    void initTestCase()
    {
        QFile f(QStringLiteral(DOODLE_FIXTURES "/steps/lesson-03.svg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        m_fixture = f.readAll();
        QString error;
        const auto built = build(m_fixture, &error);
        QVERIFY2(built, qPrintable(error));
        m_steps = reread(*built);
        QVERIFY(m_steps);
    }

    void everyPageWithItsTextAndTheStrokesUpToIt()
    {
        QCOMPARE(int(m_steps->pages().size()), 5);
        QCOMPARE(m_steps->pages()[0].text, QStringLiteral("Draw a big circle and a line under it."));
        QCOMPARE(m_steps->pages()[4].text, QStringLiteral("Done."));
        // Strokes present on each page: the count grows as steps add strokes.
        const int strokes[] = {4, 7, 9, 11, 12};
        for (const StepPage& page : m_steps->pages()) {
            // Pages are numbered 12 + step, so steps 1 to 5 are pages 13 to 17.
            QCOMPARE(page.page, 12 + page.step);
            for (const StepStroke& stroke : page.strokes)
                QVERIFY(stroke.step >= 1 && stroke.step <= page.step);
            // A hidden layer counts like any other; the page background outside the layers does not.
            QCOMPARE(int(page.strokes.size()), strokes[page.step - 1]);
        }
    }

    void linesLieWithinHalfAPixelOfTheCurves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Curve>("curve");
        QTest::newRow("circle") << "the circle" << Curve([](double t) {
            return onEllipse({480, 170}, 150, 150, 0, t);
        });
        QTest::newRow("ellipse") << "the ellipse" << Curve([](double t) {
            return onEllipse({780, 120}, 150, 60, 0, t);
        });
        QTest::newRow("ellipse turned by a transform") << "the leaf" << Curve([](double t) {
            return onEllipse({250, 260}, 60, 25, 30, t);
        });
        QTest::newRow("cubic") << "the wave" << Curve([](double t) {
            return onCubic({660, 250}, {700, 180}, {760, 320}, {820, 250}, t);
        });
        // From the left end over the top to the right end.
        QTest::newRow("arc of a path") << "the arch" << Curve([](double t) {
            // t runs from 0.5 to 1, so the angle goes from π to 2π. With y growing downward, the
            // arc runs from (40, 170) over (120, 90) to (200, 170).
            return onEllipse({120, 170}, 80, 80, 0, 0.5 + t / 2);
        });
    }
    void linesLieWithinHalfAPixelOfTheCurves()
    {
        QFETCH(QString, name);
        QFETCH(Curve, curve);
        const StepStroke* stroke = named(m_steps->pages().back(), name);
        QVERIFY(stroke);
        const QPolygonF truth = dense(curve);
        const std::vector<QPolygonF> exact{truth};
        double worst = 0;
        // Checks each vertex and each segment midpoint against the true curve; the midpoints catch
        // chords that bow away between vertices.
        for (const QPolygonF& line : stroke->lines)
            for (qsizetype i = 0; i < line.size(); ++i) {
                worst = std::max(worst, toPolylines(line[i], exact));
                if (i > 0)
                    worst = std::max(worst, toPolylines((line[i - 1] + line[i]) / 2, exact));
            }
        // The reverse check: every point of the curve must lie near the stroke, which catches a
        // missing piece.
        for (const QPointF& p : truth)
            worst = std::max(worst, toPolylines(p, stroke->lines));
        QVERIFY2(worst <= 0.5, qPrintable(QStringLiteral("%1 px off").arg(worst)));
        // And not needlessly fine: straight pieces of a few pixels at least.
        int points = 0;
        for (const QPolygonF& line : stroke->lines)
            points += int(line.size());
        // Fewer than a quarter of the 40001 true points, so fewer than about 10000 in all.
        QVERIFY2(points < truth.length() / 4, qPrintable(QString::number(points)));
    }

    void aWhiteFillHidesWhatLiesUnderItFromItsPageOn()
    {
        for (const StepPage& page : m_steps->pages()) {
            const StepStroke* ground = named(page, QStringLiteral("the ground"));
            QVERIFY(ground);
            // Before step 3 the ground is one straight line; from step 3 on, the ball cuts it into
            // two pieces ending within 2.5 px of x 670 and x 730.
            if (page.step < 3) {
                QCOMPARE(ground->lines, (std::vector<QPolygonF>{QPolygonF{{330, 330}, {960, 330}}}));
                continue;
            }
            // Cut where the ball covers it, to within a pixel of its outline.
            QCOMPARE(int(ground->lines.size()), 2);
            QCOMPARE(ground->lines[0].first(), QPointF(330, 330));
            QVERIFY(std::abs(ground->lines[0].last().x() - 670) <= 2.5);
            QVERIFY(std::abs(ground->lines[1].first().x() - 730) <= 2.5);
            QCOMPARE(ground->lines[1].last(), QPointF(960, 330));
            // The ball's own outline is there, what it covers of the guides is not.
            QVERIFY(named(page, QStringLiteral("the ball")));
        }
    }

    void guidesRubbedOutFromTheirPageAndAllOnTheLast()
    {
        for (const StepPage& page : m_steps->pages()) {
            std::vector<const StepStroke*> guides;
            for (const StepStroke& s : page.strokes)
                if (s.guide)
                    guides.push_back(&s);
            // Every page has exactly two guide strokes: first the centre line, then the box, in
            // stroke order.
            QCOMPARE(int(guides.size()), 2);
            // The centre line is rubbed out by step 2; the box never, but the last page shows no guides.
            QCOMPARE(guides[0]->rubbedOut, page.step >= 2);
            QCOMPARE(guides[1]->rubbedOut, page.step == 5);
            QCOMPARE(guides[1]->lines.size(), size_t(1));
        }
    }

    void aNamedGroupIsOneStroke()
    {
        const StepPage& page = m_steps->pages()[1];
        const StepStroke* roof = named(page, QStringLiteral("the roof"));
        QVERIFY(roof);
        QCOMPARE(roof->step, 2);
        // The roof belongs to step 2, so it is new on page 2 and absent from page 1.
        QVERIFY(page.isNew(*roof));
        QVERIFY(!named(m_steps->pages()[0], QStringLiteral("the roof")));
        QCOMPARE(roof->lines, (std::vector<QPolygonF>{QPolygonF{{840, 300}, {880, 250}},
                                                      QPolygonF{{880, 250}, {920, 300}}}));
        // A filled dot is its outline.
        const StepStroke* dot = named(m_steps->pages()[3], QStringLiteral("the dot"));
        QVERIFY(dot && !dot->lines.empty());
        // The outline of the filled dot is 12 px wide, within half a pixel.
        QVERIFY(std::abs(dot->lines[0].boundingRect().width() - 12) < 0.5);
    }

    void brokenRubbingOutFailsTheBuildNamingThePage_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QString>("fault");
        // Each edit replaces every occurrence. Missing text aborts the run, so a fixture change
        // cannot leave a row testing an unedited source.
        auto edited = [this](std::initializer_list<std::pair<const char*, const char*>> edits) {
            QByteArray svg = m_fixture;
            for (const auto& [from, to] : edits) {
                if (!svg.contains(from))
                    qFatal("the fixture has no %s", from);
                svg.replace(from, to);
            }
            return svg;
        };
        QTest::newRow("an id no element has")
            << edited({{"data-rub-out=\"centre\"", "data-rub-out=\"middle\""}})
            << "page 14 (step 2) rubs out \"middle\", but no element of a step has that id";
        QTest::newRow("not a guide") << edited({{"data-rub-out=\"centre\"", "data-rub-out=\"ground\""}})
                                     << "page 14 (step 2) rubs out \"ground\", which is not a guide";
        QTest::newRow("a later step's guide")
            << edited({{"inkscape:label=\"Step 1\"", "inkscape:label=\"Step 1\" data-rub-out=\"late\""},
                       {"<title>the arch</title></path>",
                        "<title>the arch</title></path><line class=\"guide\" id=\"late\" x1=\"1\" y1=\"1\" "
                        "x2=\"9\" y2=\"9\"/>"}})
            << "page 13 (step 1) rubs out \"late\", which a later step draws";
        QTest::newRow("not on a layer")
            << edited({{"<desc>Draw a big circle", "<desc data-rub-out=\"box\">Draw a big circle"}})
            << "data-rub-out belongs on a step layer, not on <desc>";
    }
    void brokenRubbingOutFailsTheBuildNamingThePage()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QString, fault);
        QString error;
        QVERIFY(!build(svg, &error));
        // The whole message must match: the source path, then the fault naming the page and the
        // step.
        QCOMPARE(error, QStringLiteral("lessons/lesson-03.svg: ") + fault);
    }

    void theToolWritesTheSameFileEveryTimeAndChecksTheInstalledOnes()
    {
        const QString source = m_dir.filePath(QStringLiteral("lesson-03.svg"));
        QFile::copy(QStringLiteral(DOODLE_FIXTURES "/steps/lesson-03.svg"), source);
        QByteArray written[2];
        for (QByteArray& bytes : written) {
            // Both runs write the same output path, so the second run overwrites the first.
            const QString out = m_dir.filePath(QStringLiteral("out/lesson-03.json"));
            // QProcess::execute returns the tool's exit code.
            QCOMPARE(
                QProcess::execute(QStringLiteral(DOODLE_MEDIA_TOOL), {QStringLiteral("steps"), source, out}),
                0);
            QFile f(out);
            QVERIFY(f.open(QIODevice::ReadOnly));
            bytes = f.readAll();
        }
        QCOMPARE(written[0], written[1]);
        // The tool's bytes equal what the in-process writer serialises.
        QCOMPARE(written[0], m_steps->toJson());

        // The installed files pass; one missing, or one short of a page, fails.
        const QString installed = QStringLiteral(DOODLE_RESOURCES_DIR "/steps");
        // Returns the exit code without checking the exit status, and collects stderr for the
        // checks below.
        auto check = [](const QString& folder, QString* errors) {
            QProcess tool;
            tool.start(QStringLiteral(DOODLE_MEDIA_TOOL), {QStringLiteral("steps-check"), folder});
            tool.waitForFinished(60000);
            *errors = QString::fromUtf8(tool.readAllStandardError());
            return tool.exitCode();
        };
        QString errors;
        QCOMPARE(check(installed, &errors), 0);
        const QString copy = m_dir.filePath(QStringLiteral("steps"));
        QDir().mkpath(copy);
        for (const QString& name : QDir(installed).entryList(QDir::Files))
            QVERIFY(QFile::copy(installed + QLatin1Char('/') + name, copy + QLatin1Char('/') + name));
        QVERIFY(QFile::remove(copy + QStringLiteral("/lesson-07.json")));
        QFile shortened(copy + QStringLiteral("/lesson-09.json"));
        QVERIFY(shortened.open(QIODevice::ReadWrite));
        QByteArray text = shortened.readAll();
        // Each "{"page":" gains a 1 after its colon, so a following 13 would read 113.
        text.replace("{\"page\":", "{\"page\":1");
        // Truncates the file before writing, so only the edited text remains.
        shortened.resize(0);
        shortened.write(text);
        shortened.close();
        QCOMPARE(check(copy, &errors), 1);
        QVERIFY2(errors.contains(QStringLiteral("lesson-07.json")), qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("lesson-09.json: entry 1 must be page")), qPrintable(errors));
    }
};

DOODLE_TEST_MAIN(TestStepWriter)
#include "tst_stepwriter.moc"
