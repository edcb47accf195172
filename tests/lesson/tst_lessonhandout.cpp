// The teacher's handout: the lesson's page pictures in order, as many to a
// sheet as stay legible, each labelled with its step, each sheet headed
// with the lesson's name; tested by the sheets it paints.
#include "LessonCatalogue.h"
#include "LessonHandout.h"
#include "PrintJob.h"
#include "SaveFolder.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {

constexpr int kScale = RecordingPlatform::kSheetScale;  // image pixels per sheet unit
const QSize kWideBox(982, 341);
const QSize kTallBox(488, 706);
const QSizeF kLetter(612, 792);
const QSizeF kA4(595, 842);

QColor stepColour(int step)
{
    return QColor::fromHsv(step * 60 % 360, 200, 200).toRgb();
}

QList<QImage> pages(int count, QSize box)
{
    QList<QImage> list;
    for (int i = 0; i < count; ++i) {
        QImage page(box, QImage::Format_RGB32);
        page.fill(stepColour(i));
        list << page;
    }
    return list;
}

QImage render(const LessonHandout& handout, QSizeF area, int sheet)
{
    QImage image((area * kScale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    handout.paint(painter, area, sheet);
    return image;
}

QRgb at(const QImage& sheet, QPointF units)
{
    return sheet.pixel((units * kScale).toPoint());
}

int darkIn(const QImage& sheet, QRectF units)
{
    const QRect r = QRectF(units.topLeft() * kScale, units.size() * kScale).toRect() & sheet.rect();
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(sheet.pixel(x, y)) < 60;
    return dark;
}

}  // namespace

class TestLessonHandout : public QObject {
    Q_OBJECT
private slots:
    void init() { testPlatform().clear(); }
    void asManyToASheetAsStayLegible_data();
    void asManyToASheetAsStayLegible();
    void picturesInOrderWithStepsAndHeading();
    void largerPictureIsCutAtThePageArea();
    void printsNamedAfterTheLesson();
};

void TestLessonHandout::asManyToASheetAsStayLegible_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // clang-format off
    QTest::newRow("wide, Letter") << kWideBox << kLetter << 1 << 3;
    QTest::newRow("tall, Letter") << kTallBox << kLetter << 2 << 1;
    QTest::newRow("wide, A4") << kWideBox << kA4 << 1 << 3;
    QTest::newRow("tall, A4") << kTallBox << kA4 << 2 << 1;
    // Within a PDF's margins of 10 points, and a printer's of half an inch.
    QTest::newRow("wide, A4 in PDF margins") << kWideBox << QSizeF(575, 822) << 1 << 3;
    QTest::newRow("tall, A4 in PDF margins") << kTallBox << QSizeF(575, 822) << 2 << 1;
    QTest::newRow("wide, Letter in printer margins") << kWideBox << QSizeF(540, 720) << 1 << 3;
    QTest::newRow("wide, landscape Letter") << kWideBox << QSizeF(792, 612) << 1 << 2;
    QTest::newRow("tall, landscape Letter") << kTallBox << QSizeF(792, 612) << 2 << 1;
    // Too narrow for even one at a legible size: as many as fit at that size.
    QTest::newRow("wide, narrow strip") << kWideBox << QSizeF(300, 792) << 1 << 4;
    // clang-format on
}

void TestLessonHandout::asManyToASheetAsStayLegible()
{
    QFETCH(QSize, box);
    QFETCH(QSizeF, area);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const LessonHandout::Grid grid = LessonHandout::gridFor(box, area);
    QCOMPARE(grid.columns, columns);
    QCOMPARE(grid.rows, rows);
    // Every picture lies within the sheet, none over another.
    QRectF previous;
    for (int slot = 0; slot < grid.perSheet(); ++slot) {
        const QRectF r = LessonHandout::pictureRect(grid, box, area, slot);
        QVERIFY2(QRectF(QPointF(), area).contains(r), qPrintable(QString::number(slot)));
        QVERIFY(!r.intersects(previous));
        previous = r;
    }
}

void TestLessonHandout::picturesInOrderWithStepsAndHeading()
{
    const LessonHandout handout(QStringLiteral("Lesson 28: Buildings"), 28, pages(5, kWideBox), kWideBox,
                                QStringLiteral("Geneva"));
    QCOMPARE(handout.sheetCount(kLetter), 2);
    const LessonHandout::Grid grid = LessonHandout::gridFor(kWideBox, kLetter);
    for (int sheet = 0; sheet < 2; ++sheet) {
        const QImage image = render(handout, kLetter, sheet);
        // The heading, on every sheet, and the credit line at the foot.
        QVERIFY(darkIn(image, QRectF(0, 6, 150, 16)) > 40);
        QVERIFY(darkIn(image, QRectF(0, kLetter.height() - 16, 150, 12)) > 20);
        for (int slot = 0; slot < 3; ++slot) {
            const QRectF r = LessonHandout::pictureRect(grid, kWideBox, kLetter, slot);
            const int step = sheet * 3 + slot;
            if (step < 5) {
                QCOMPARE(at(image, r.center()), stepColour(step).rgb());
                QCOMPARE(at(image, r.topLeft() + QPointF(3, 3)), stepColour(step).rgb());
                QCOMPARE(at(image, r.bottomRight() - QPointF(3, 3)), stepColour(step).rgb());
                // "Step n of 5" in the band above it.
                QVERIFY(darkIn(image, QRectF(r.left(), r.top() - LessonHandout::kLabel, 80, 14)) > 20);
            } else {
                // The last sheet holds only what is left.
                QCOMPARE(darkIn(image, r.adjusted(-2, -LessonHandout::kLabel, 2, 2)), 0);
            }
        }
    }
    // The step labels differ by their number: "Step 1 of 5" is not "Step 2 of 5".
    const QImage first = render(handout, kLetter, 0);
    const auto label = [&](int slot) {
        const QRectF r = LessonHandout::pictureRect(grid, kWideBox, kLetter, slot);
        return first.copy(
            QRectF(QPointF(r.left(), r.top() - LessonHandout::kLabel) * kScale, QSizeF(80, 14) * kScale)
                .toRect());
    };
    QVERIFY(label(0) != label(1));
}

void TestLessonHandout::largerPictureIsCutAtThePageArea()
{
    // A picture wider and taller than the page area: its part outside the
    // area is black, and none of it reaches the sheet.
    QImage big(kTallBox + QSize(200, 100), QImage::Format_RGB32);
    big.fill(Qt::black);
    QPainter(&big).fillRect(QRect(QPoint(), kTallBox), stepColour(0));
    QList<QImage> list{big, QImage()};  // the second could not be read
    const LessonHandout handout(QStringLiteral("Lesson 45: The eye"), 45, list, kTallBox,
                                QStringLiteral("Geneva"));
    const QImage image = render(handout, kLetter, 0);
    const LessonHandout::Grid grid = LessonHandout::gridFor(kTallBox, kLetter);
    const QRectF first = LessonHandout::pictureRect(grid, kTallBox, kLetter, 0);
    QCOMPARE(darkIn(image, first.adjusted(2, 2, -2, -2)), 0);
    QCOMPARE(at(image, first.bottomRight() - QPointF(2, 2)), stepColour(0).rgb());
    // An unreadable page leaves its place white, still labelled.
    const QRectF second = LessonHandout::pictureRect(grid, kTallBox, kLetter, 1);
    QCOMPARE(darkIn(image, second.adjusted(2, 2, -2, -2)), 0);
    QVERIFY(darkIn(image, QRectF(second.left(), second.top() - LessonHandout::kLabel, 80, 14)) > 20);
}

void TestLessonHandout::printsNamedAfterTheLesson()
{
    QTemporaryDir folder;
    SaveFolder::remember(folder.filePath(QStringLiteral("earlier.jpg")));
    QFile taken(folder.filePath(QStringLiteral("Lesson 28 steps.pdf")));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    const LessonHandout handout(LessonCatalogue::title(LessonCatalogue::lookup(28)), 28, pages(5, kWideBox),
                                kWideBox, QStringLiteral("Geneva"));
    handout.print();
    RecordingPlatform& seam = testPlatform();
    QCOMPARE(seam.events, (QStringList{"pagesetup", "print"}));
    QCOMPARE(seam.printedDocuments, QStringList{"Doodlewise - Lesson 28 steps"});
    QCOMPARE(seam.printFiles, QStringList{folder.filePath(QStringLiteral("Lesson 28 steps (2).pdf"))});
    QCOMPARE(seam.sheets.size(), 2);
    QCOMPARE(seam.sheets.at(1), render(handout, seam.sheetSize, 1));
}

DOODLE_TEST_MAIN(TestLessonHandout)
#include "tst_lessonhandout.moc"
