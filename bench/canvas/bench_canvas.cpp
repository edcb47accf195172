// Speed of the canvas on the wide layout (982 x 341, buffers 2946 x 1023):
// one freehand drag step at the largest pen, one preview step of a line
// across the whole width, a full repaint (also on a scaled screen) and a save.
#include "BenchCanvas.h"
#include "DrawingFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

const QSize kWide(982, 341);

// Repeated runs, so the report gives medians and the spread between runs.
#define CANVAS_BENCHMARK(fn)                                                                                 \
    BENCHMARK(fn)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true)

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
        // Short diagonal moves back and forth, as a quick hand makes them.
        const int step = (i++ % 20) - 10;
        cv->DrawTo(400 + 6 * step, 170 + 4 * step, &g);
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
        const int step = (i++ % 20) - 10;
        cv->Event_MouseDrag(400 + 6 * step, 170 + 4 * step);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}
CANVAS_BENCHMARK(BM_FreehandStepPen30Widget);

// A line from the left edge swinging across the right edge: each step
// restores, redraws and shows nearly the whole canvas.
void BM_PreviewStepWholeWidthLine(benchmark::State& state)
{
    auto cv = wideCanvas(true);
    scribble(*cv);
    cv->iMode = Tool(1);
    cv->pen.iPenSize = PenSize::atMost(30);
    cv->Event_MouseDown(0, 170);
    int i = 0;
    for (auto _ : state) {
        cv->Event_MouseDrag(981, 20 + (i++ % 2) * 300);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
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

// For comparison: the same repaint through Qt's own smooth scaling.
void BM_FullRepaintQtSmoothScaling(benchmark::State& state)
{
    auto cv = wideCanvas(false);
    scribble(*cv);
    QImage screen(kWide, QImage::Format_RGB32);
    QPainter g(&screen);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    for (auto _ : state)
        g.drawImage(QRect(QPoint(0, 0), kWide), cv->mBigBuf);
}
CANVAS_BENCHMARK(BM_FullRepaintQtSmoothScaling);

void BM_FullRepaintWidget(benchmark::State& state)
{
    auto cv = wideCanvas(true);
    scribble(*cv);
    for (auto _ : state)
        cv->repaint();
}
CANVAS_BENCHMARK(BM_FullRepaintWidget);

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

}  // namespace

DOODLE_BENCHMARK_MAIN();
