// Speed of the canvas on the wide layout (982 x 341, buffers 2946 x 1023):
// one freehand drag step at the largest pen, one preview step of a line
// swung across the whole width, a full repaint (also on a scaled screen) and
// a save. The stages are timed one by one; the budget lines at the end
// compare each with its floor, alternating the two in the same run.
#include "BenchCanvas.h"
#include "BlockReduction.h"
#include "Budget.h"
#include "CanvasRects.h"
#include "DeviceGrid.h"
#include "DrawingFile.h"
#include "RowExtents.h"
#include "Shape.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace {

const QSize kWide(982, 341);

// Repeated runs, so the report gives medians and the spread between runs.
#define CANVAS_BENCHMARK(fn)                                                                                 \
    BENCHMARK(fn)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true)

std::unique_ptr<BenchCanvas> wideCanvas(bool shown)
{
    auto cv = std::make_unique<BenchCanvas>();
    cv->setGeometry(0, 0, kWide.width(), kWide.height());
    cv->Event_Open();
    if (shown) {
        cv->show();
        QCoreApplication::processEvents();
    }
    return cv;
}

void scribble(SketchCanv& cv)
{
    cv.pen.iPenSize = PenSize::atMost(8);
    for (int i = 0; i < 30; ++i) {
        cv.Event_MouseDown(i * 31, 10);
        cv.Event_MouseDrag(981 - i * 17, 330);
        cv.Event_MouseDrag(i * 13, 170);
        cv.Event_MouseUp(0, 0);
    }
}

// What the event loop does between two mouse moves: every posted event,
// the canvas's repaint among them.
void paintNow()
{
    QCoreApplication::sendPostedEvents();
}

// A freehand step: short diagonal moves back and forth, as a quick hand
// makes them, at the biggest pen.
QPoint freehandPoint(int i)
{
    const int step = (i % 20) - 10;
    return {400 + 6 * step, 170 + 4 * step};
}

// The line tool's end point swings between the top and the bottom of the
// right edge, from a press at the middle of the left edge.
const QPoint kLinePress(0, 170);
QPoint linePoint(int i)
{
    return {981, i % 2 ? 320 : 20};
}

// The least any widget does to show a rectangle: Qt's repaint of it from a
// picture made beforehand.
class CopyingWidget : public QWidget {
public:
    QImage picture;
    QRect target;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.drawImage(target.topLeft(), picture);
    }
};

// Buffer drawing and the reduction of the changed rectangle, painted into a
// picture the size of the screen.
void BM_FreehandStepPen30(benchmark::State& state)
{
    auto cv = wideCanvas(false);
    cv->pen.iPenSize = PenSize::atMost(30);
    QImage screen(kWide, QImage::Format_RGB32);
    QPainter g(&screen);
    cv->Event_MouseDown(400, 170);
    int i = 0;
    for (auto _ : state) {
        const QPoint at = freehandPoint(i++);
        cv->DrawTo(at.x(), at.y(), &g);
    }
}
CANVAS_BENCHMARK(BM_FreehandStepPen30);

// The same step through the widget: invalidate, then Qt's paint event.
void BM_FreehandStepPen30Widget(benchmark::State& state)
{
    auto cv = wideCanvas(true);
    cv->pen.iPenSize = PenSize::atMost(30);
    cv->Event_MouseDown(400, 170);
    int i = 0;
    for (auto _ : state) {
        const QPoint at = freehandPoint(i++);
        cv->Event_MouseDrag(at.x(), at.y());
        paintNow();
    }
}
CANVAS_BENCHMARK(BM_FreehandStepPen30Widget);

// Each step restores the old line and shows the new one, through the widget.
void BM_PreviewStepWholeWidthLine(benchmark::State& state)
{
    auto cv = wideCanvas(true);
    scribble(*cv);
    cv->iMode = Tool::Line;
    cv->pen.iPenSize = PenSize::atMost(30);
    cv->Event_MouseDown(kLinePress.x(), kLinePress.y());
    int i = 0;
    for (auto _ : state) {
        const QPoint at = linePoint(i++);
        cv->Event_MouseDrag(at.x(), at.y());
        paintNow();
    }
    cv->Event_MouseUp(0, 0);
}
CANVAS_BENCHMARK(BM_PreviewStepWholeWidthLine);

void BM_FullRepaint(benchmark::State& state)
{
    auto cv = wideCanvas(false);
    scribble(*cv);
    QImage screen(kWide, QImage::Format_RGB32);
    QPainter g(&screen);
    const QRegion all(QRect(QPoint(0, 0), kWide));
    for (auto _ : state)
        cv->Event_Paint(g, all);
}
CANVAS_BENCHMARK(BM_FullRepaint);

// The same on a 1366 x 768 screen, where the interface shows at 0.92 and
// each device pixel is the area average of the buffer under it.
void BM_FullRepaintAt92(benchmark::State& state)
{
    auto cv = wideCanvas(false);
    scribble(*cv);
    QImage screen(kWide, QImage::Format_RGB32);
    QPainter g(&screen);
    g.translate(11 * 0.92, 373 * 0.92);
    g.scale(0.92, 0.92);
    const QRegion all(QRect(QPoint(0, 0), kWide));
    for (auto _ : state)
        cv->Event_Paint(g, all);
}
CANVAS_BENCHMARK(BM_FullRepaintAt92);

void BM_FullRepaintWidget(benchmark::State& state)
{
    auto cv = wideCanvas(true);
    scribble(*cv);
    for (auto _ : state)
        cv->repaint();
}
CANVAS_BENCHMARK(BM_FullRepaintWidget);

// The reduction alone, and the same one pixel at a time.
void BM_ReductionWhole(benchmark::State& state)
{
    auto cv = wideCanvas(false);
    scribble(*cv);
    for (auto _ : state)
        benchmark::DoNotOptimize(BlockReduction::average(cv->mBigBuf, QRect(QPoint(0, 0), kWide)));
}
CANVAS_BENCHMARK(BM_ReductionWhole);

void BM_ReductionWholePlain(benchmark::State& state)
{
    auto cv = wideCanvas(false);
    scribble(*cv);
    for (auto _ : state)
        benchmark::DoNotOptimize(BlockReduction::averagePlain(cv->mBigBuf, QRect(QPoint(0, 0), kWide)));
}
CANVAS_BENCHMARK(BM_ReductionWholePlain);

// For comparison, Qt's own averaging reduction of the buffer to screen
// size (QImage::scaled, smooth). Its pixels are close to the canvas's but
// not the same. (drawImage with SmoothPixmapTransform is no comparison: at
// an exact third it picks one pixel of each block rather than averaging.)
void BM_QtAveragingScale(benchmark::State& state)
{
    auto cv = wideCanvas(false);
    scribble(*cv);
    for (auto _ : state)
        benchmark::DoNotOptimize(cv->mBigBuf.scaled(kWide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
CANVAS_BENCHMARK(BM_QtAveragingScale);

void BM_PlainCopyOfTheBuffer(benchmark::State& state)
{
    auto cv = wideCanvas(false);
    QImage copy(cv->mBigBuf.size(), cv->mBigBuf.format());
    for (auto _ : state) {
        std::memcpy(copy.bits(), cv->mBigBuf.constBits(), std::size_t(cv->mBigBuf.sizeInBytes()));
        benchmark::ClobberMemory();
    }
}
CANVAS_BENCHMARK(BM_PlainCopyOfTheBuffer);

void BM_SaveWide(benchmark::State& state)
{
    auto cv = wideCanvas(false);
    scribble(*cv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lesson 28.jpg"));
    for (auto _ : state)
        if (!DrawingFile::write(cv->mBigBuf, path))
            state.SkipWithError("write failed");
}
CANVAS_BENCHMARK(BM_SaveWide);

void report(const char* name, const budget::Pair& pair, const char* program, const char* floor,
            double ratioLimit, double absoluteLimit = 0)
{
    budget::describe(name, pair, "us", program, floor);
    budget::print({name, "us", pair.program.median(), pair.floor.median(), ratioLimit, absoluteLimit});
}

// A whole repaint of the canvas through the widget against a plain copy of
// its 12 MB buffer.
void fullRepaintBudget()
{
    auto cv = wideCanvas(true);
    scribble(*cv);
    QImage copy(cv->mBigBuf.size(), cv->mBigBuf.format());
    const auto program = [&] {
        cv->update();
        paintNow();
    };
    const auto floor = [&] {
        std::memcpy(copy.bits(), cv->mBigBuf.constBits(), std::size_t(cv->mBigBuf.sizeInBytes()));
    };
    report("full-repaint", budget::alternate(program, floor, 41, 5), "repaint", "memcpy of the buffer", 1.0);
}

// One preview step of the swinging line through the widget against the
// least such a step must do: copy the drawing back over the pixels that
// change (the old line's and the new one's) and reduce the screen pixels
// that hold them.
void shapePreviewBudget()
{
    auto cv = wideCanvas(true);
    scribble(*cv);
    cv->iMode = Tool::Line;
    cv->pen.iPenSize = PenSize::atMost(30);
    cv->Event_MouseDown(kLinePress.x(), kLinePress.y());
    paintNow();

    // The pixels of both previews, found by drawing them once.
    RowExtents changed;
    QImage scratch = cv->mBigBuf.copy();
    for (int i = 0; i < 2; ++i)
        LineShape().draw(scratch, kLinePress, linePoint(i), cv->pen.iPenSize, qRgb(0, 0, 0), scratch.rect(),
                         &changed);
    std::vector<QRect> screenRows;  // one span a control row, in control pixels
    changed.forEachRow([&](int y, int first, int last) {
        const QRect r(QPoint(first / 3, y / 3), QPoint(last / 3, y / 3));
        if (!screenRows.empty() && screenRows.back().top() == r.top())
            screenRows.back() |= r;
        else
            screenRows.push_back(r);
    });
    QImage reduced(kWide.width(), 1, QImage::Format_RGB32);
    const QImage& drawing = cv->mBigBuf;
    const auto floor = [&] {
        changed.forEachRow([&](int y, int first, int last) {
            const auto* src = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
            std::memcpy(reinterpret_cast<QRgb*>(scratch.scanLine(y)) + first, src + first,
                        std::size_t(last - first + 1) * sizeof(QRgb));
        });
        for (const QRect& r : screenRows)
            BlockReduction::averageInto(reduced, scratch, r);
    };
    int i = 0;
    const auto program = [&] {
        const QPoint at = linePoint(i++);
        cv->Event_MouseDrag(at.x(), at.y());
        paintNow();
    };
    report("shape-preview", budget::alternate(program, floor, 41, 20), "preview step",
           "restore and reduce of the changed pixels", 1.5, 1000);
    cv->Event_MouseUp(0, 0);
}

// A freehand step through the widget against Qt's repaint of the same
// rectangle from a picture made beforehand.
void freehandStepBudget()
{
    auto cv = wideCanvas(true);
    cv->pen.iPenSize = PenSize::atMost(30);
    cv->Event_MouseDown(400, 170);
    paintNow();
    CopyingWidget copying;
    copying.setAttribute(Qt::WA_OpaquePaintEvent);
    copying.setGeometry(0, 0, kWide.width(), kWide.height());
    copying.show();
    QCoreApplication::processEvents();
    int i = 0;
    const auto program = [&] {
        const QPoint at = freehandPoint(++i);
        cv->Event_MouseDrag(at.x(), at.y());
        paintNow();
    };
    int j = 0;
    const auto floor = [&] {
        ++j;
        const QRect changed = CanvasRects::segment(freehandPoint(j - 1), freehandPoint(j), cv->pen.iPenSize);
        if (copying.picture.size() != changed.size())
            copying.picture = QImage(changed.size(), QImage::Format_RGB32);
        copying.target = changed;
        copying.update(changed);
        paintNow();
    };
    report("freehand-step", budget::alternate(program, floor, 41, 200), "drag step",
           "Qt's copy of its rectangle", 0, 15);
    cv->Event_MouseUp(0, 0);
}

// Saving the drawing (reduce, encode, write the file and replace the old
// one) against encoding the same screen-sized picture with QImage alone.
void saveBudget()
{
    auto cv = wideCanvas(false);
    scribble(*cv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lesson 28.jpg"));
    const QImage picture = BlockReduction::pickCentre(cv->mBigBuf);
    const auto program = [&] { DrawingFile::write(cv->mBigBuf, path); };
    const auto floor = [&] {
        QByteArray bytes;
        QBuffer device(&bytes);
        device.open(QIODevice::WriteOnly);
        QImageWriter(&device, "jpg").write(picture);
    };
    report("save", budget::alternate(program, floor, 21, 3), "save", "QImage's JPEG of the picture", 2.0);
}

// The device-grid reduction of the whole canvas at 0.92 against the
// unscaled reduction, for each instruction set; each also right after code
// that leaves the upper halves of the vector registers dirty, as code run
// before the canvas's paint may. Told beside the budgets, not one of them.
void reductionFigures()
{
    auto cv = wideCanvas(false);
    scribble(*cv);
    const DeviceGrid grid(0.92, QPointF(11 * 0.92, 373 * 0.92));
    const QRect device = grid.cover(QRect(QPoint(0, 0), kWide));
    QImage unscaled(kWide, QImage::Format_RGB32);
    const auto averaged = [&] {
        BlockReduction::averageInto(unscaled, cv->mBigBuf, QRect(QPoint(0, 0), kWide));
    };
    using Isa = BlockReduction::Isa;
    for (const auto& [isa, name] : {std::pair{Isa::Sse2, "SSE2"}, {Isa::Avx, "AVX"}, {Isa::Avx2, "AVX2"}}) {
        if (!BlockReduction::supports(isa))
            continue;
        for (const bool dirty : {false, true}) {
            const auto program = [&, isa = isa, dirty] {
#if defined(__x86_64__) && defined(__GNUC__)
                if (dirty && BlockReduction::supports(Isa::Avx))
                    asm volatile("vpcmpeqb %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
#endif
                benchmark::DoNotOptimize(BlockReduction::onDevice(cv->mBigBuf, grid, device, isa));
            };
            const budget::Pair pair = budget::alternate(program, averaged, 15, 3);
            std::printf("reduction at 0.92, %s%s: %.0f us, unscaled %.0f us, ratio %.2f%s\n", name,
                        dirty ? " after dirty upper state" : "", pair.program.median(), pair.floor.median(),
                        pair.program.median() / pair.floor.median(),
                        isa == BlockReduction::bestIsa() ? " (the one picked here)" : "");
        }
    }
}

void budgets()
{
    reductionFigures();
    fullRepaintBudget();
    shapePreviewBudget();
    freehandStepBudget();
    saveBudget();
}

}  // namespace

DOODLE_BENCHMARK_MAIN_THEN(budgets);
