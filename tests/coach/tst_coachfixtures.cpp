// The coach against learners' drawings made from the installed step files,
// on every page of every lesson: the whole table of what each kind of
// drawing gets, per layout, held against what each kind must get.
//
// COACH_PAGE_STRIDE=n checks every n-th page only (the sanitizer build);
// COACH_PAGES=n,m checks those pages only; COACH_FIXTURE_ROWS=file writes a
// line per drawing and check there; COACH_FIXTURE_PICTURES=folder keeps a
// picture of each drawing that does not hold, with the coach's answer over it.
#include "CoachCheck.h"
#include "CoachFixtures.h"
#include "CoachPainter.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QLineF>
#include <QPainter>
#include <QTextStream>

#include <array>
#include <map>

using namespace CoachFixtures;

namespace {

struct Row {
    std::array<int, 4> stars{};  // how many drawings got 0, 1, 2, 3 stars
    int drawings = 0;
    int held = 0;  // drawings that got what the kind must get
};

using Table = std::map<Kind, Row>;

// What a drawing of each kind must get.
bool holds(Kind kind, const CheckResult& r)
{
    switch (kind) {
    case Kind::Trace:
    case Kind::Small:
    case Kind::Large:
        return r.stars == 3;
    case Kind::Wobbly:
        return r.stars >= 2;
    case Kind::Previous:
        return r.stars == 1 && (!r.measures.missingName.isEmpty() || !r.measures.missingPlace.isEmpty());
    case Kind::Scribble:
        return r.stars == 1;
    case Kind::Nothing:
        return r.stars == 0 && r.sentence == QLatin1String("Draw the step first.");
    }
    return false;
}

// The share of pages on which it must hold.
double bar(Kind kind)
{
    switch (kind) {
    case Kind::Trace:
    case Kind::Nothing:
        return 1.0;
    case Kind::Small:
    case Kind::Large:
        return 0.97;
    case Kind::Wobbly:
        return 0.90;
    case Kind::Previous:
        return 0.95;
    case Kind::Scribble:
        return 0.99;
    }
    return 1.0;
}

// The drawing as the canvas shows it, the coach's answer over it.
void savePicture(const QString& folder, const QImage& drawing, const CheckResult& r, Kind kind)
{
    QImage shown = drawing.scaled(drawing.size() / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&shown);
    CoachPainter::paintResult(p, r);
    p.setPen(Qt::blue);
    p.drawText(QRect(QPoint(4, 4), shown.size()), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("%1 stars: %2").arg(r.stars).arg(r.sentence));
    p.end();
    QDir().mkpath(folder);
    shown.save(QDir(folder).filePath(
        QStringLiteral("%1-%2.png")
            .arg(r.page)
            .arg(QString::fromLatin1(nameOf(kind)).replace(QLatin1Char(' '), QLatin1Char('-')))));
}

QString tableText(const QString& title, const Table& table)
{
    QString text = QStringLiteral("%1\n  %2  0 stars  1 star  2 stars  3 stars  holds\n")
                       .arg(title)
                       .arg(QStringLiteral("drawing"), -20);
    for (const auto& [kind, row] : table)
        text += QStringLiteral("  %1  %2  %3  %4  %5  %6/%7 (%8 %)\n")
                    .arg(QLatin1String(nameOf(kind)), -20)
                    .arg(row.stars[0], 7)
                    .arg(row.stars[1], 6)
                    .arg(row.stars[2], 7)
                    .arg(row.stars[3], 7)
                    .arg(row.held)
                    .arg(row.drawings)
                    .arg(row.drawings ? 100.0 * row.held / row.drawings : 100.0, 0, 'f', 1);
    return text;
}

}  // namespace

class TestCoachFixtures : public QObject {
    Q_OBJECT

    std::map<LessonEntry::Layout, Table> m_tables;
    Table m_all;
    QFile m_rowsFile;
    QTextStream m_rows;
    QList<int> m_only;
    int m_stride = 1;

private slots:
    void initTestCase();
    // One lesson a row, so that each row is timed on its own.
    void everyPageOfTheLesson_data();
    void everyPageOfTheLesson();
    void theTableHolds();
};

void TestCoachFixtures::initTestCase()
{
    m_stride = std::max(1, qEnvironmentVariableIntValue("COACH_PAGE_STRIDE"));
    for (const QString& n : qEnvironmentVariable("COACH_PAGES").split(QLatin1Char(','), Qt::SkipEmptyParts))
        m_only << n.toInt();
    m_rowsFile.setFileName(qEnvironmentVariable("COACH_FIXTURE_ROWS"));
    if (!m_rowsFile.fileName().isEmpty()) {
        QVERIFY(m_rowsFile.open(QIODevice::WriteOnly | QIODevice::Text));
        m_rows.setDevice(&m_rowsFile);
    }
}

void TestCoachFixtures::everyPageOfTheLesson_data()
{
    QTest::addColumn<int>("lesson");
    for (const LessonEntry& lesson : LessonCatalogue::entries())
        QTest::addRow("lesson %d", lesson.iLessonNumber) << lesson.iLessonNumber;
}

void TestCoachFixtures::everyPageOfTheLesson()
{
    QFETCH(int, lesson);
    const LessonEntry& entry = LessonCatalogue::lookup(lesson);
    QString error;
    const std::optional<LessonSteps> steps =
        installedSteps(QStringLiteral(DOODLE_RESOURCES_DIR), entry, &error);
    QVERIFY2(steps, qPrintable(error));
    for (int page = entry.iFirstPage; page <= entry.iLastPage; ++page) {
        if (page % m_stride || (!m_only.isEmpty() && !m_only.contains(page)))
            continue;
        for (Kind kind : kKinds) {
            Alignment truth;
            const std::optional<QImage> drawing = draw(kind, *steps, page, &truth);
            if (!drawing)
                continue;
            const std::optional<CheckResult> r = CoachCheck::run(*drawing, *steps, page);
            QVERIFY(r);
            const bool held = holds(kind, *r);
            for (Row* row : {&m_tables[entry.layout][kind], &m_all[kind]}) {
                ++row->stars[size_t(r->stars)];
                ++row->drawings;
                row->held += held;
            }
            if (!held && qEnvironmentVariableIsSet("COACH_FIXTURE_PICTURES"))
                savePicture(qEnvironmentVariable("COACH_FIXTURE_PICTURES"), *drawing, *r, kind);
            if (m_rowsFile.isOpen())
                m_rows << page << '\t' << nameOf(kind) << '\t' << (held ? "holds" : "FAILS") << '\t'
                       << r->stars << '\t' << r->measures.currentClose << '\t' << r->measures.earlierClose
                       << '\t' << r->measures.inkClose << '\t' << r->measures.currentFound << '\t'
                       << r->measures.earlierFound << '\t' << r->measures.inkOnLines << '\t' << r->distance
                       << '\t' << r->alignment.scale << '\t' << truth.scale << '\t'
                       << QLineF(r->alignment.offset, truth.offset).length() << '\t' << r->milliseconds
                       << '\t' << r->sentence << Qt::endl;
        }
    }
}

void TestCoachFixtures::theTableHolds()
{
    const QString report = tableText(QStringLiteral("Wide lessons"), m_tables[LessonEntry::Layout::wWide])
                           + tableText(QStringLiteral("Tall lessons"), m_tables[LessonEntry::Layout::wTall])
                           + tableText(QStringLiteral("All lessons"), m_all);
    qInfo().noquote() << '\n' + report;
    for (const auto& [kind, row] : m_all)
        QVERIFY2(row.held >= bar(kind) * row.drawings,
                 qPrintable(QStringLiteral("%1: %2 of %3 drawings hold, fewer than %4 %")
                                .arg(QLatin1String(nameOf(kind)))
                                .arg(row.held)
                                .arg(row.drawings)
                                .arg(100 * bar(kind))));
}

DOODLE_TEST_MAIN(TestCoachFixtures)
#include "tst_coachfixtures.moc"
