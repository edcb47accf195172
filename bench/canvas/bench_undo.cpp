// Taking back a step on the wide canvas. The budget: undoing a Clear of a
// drawing that covers the whole canvas, repaint included, takes at most
// twice a full repaint of the canvas, both timed in this run, alternately.
// Also timed: the release that records a long stroke, and its undo.
#include "BenchCanvas.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QSize kWide(982, 341);

std::unique_ptr<BenchCanvas> shownWideCanvas()
{
    auto cv = std::make_unique<BenchCanvas>();
    cv->setGeometry(0, 0, kWide.width(), kWide.height());
    cv->Event_Open();
    cv->show();
    QCoreApplication::processEvents();
    return cv;
}

void drag(SketchCanv& cv, QPoint from, QPoint via, QPoint to)
{
    cv.Event_MouseDown(from.x(), from.y());
    cv.Event_MouseDrag(via.x(), via.y());
    cv.Event_MouseDrag(to.x(), to.y());
    cv.Event_MouseUp(to.x(), to.y());
}

// Strokes criss-crossing the canvas in many colours, inside an oval that
// touches all four edges: a Clear of it changes the whole canvas.
void fillWithDrawing(SketchCanv& cv)
{
    cv.pen.iPenSize = PenSize::atMost(8);
    for (int i = 0; i < 30; ++i) {
        cv.pen.c = QColor::fromHsv(i * 12, 200, 180);
        drag(cv, {i * 31, 10}, {981 - i * 17, 330}, {i * 13, 170});
    }
    cv.iMode = Tool::Oval;
    cv.pen.iPenSize = PenSize::atMost(30);
    drag(cv, {0, 0}, {500, 200}, {kWide.width(), kWide.height()});
    cv.iMode = Tool::Pen;
}

void paintNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void BM_UndoWholeCanvasClear(benchmark::State& state)
{
    auto cv = shownWideCanvas();
    fillWithDrawing(*cv);
    cv->ClearArea();
    paintNow();
    for (auto _ : state) {
        cv->mUndo();
        paintNow();
        state.PauseTiming();
        cv->mRedo();
        paintNow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoWholeCanvasClear)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What a stroke's release costs: the step is found by comparing the
// drawing with its copy within the stroke's rectangle, here nearly the
// whole canvas.
void BM_ReleaseOfAStrokeAcrossTheCanvas(benchmark::State& state)
{
    auto cv = shownWideCanvas();
    fillWithDrawing(*cv);
    cv->pen.iPenSize = PenSize::atMost(30);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cv->pen.c = QColor::fromHsv(i++ * 7 % 360, 255, 200);
        cv->Event_MouseDown(0, 0);
        cv->Event_MouseDrag(491, 170);
        cv->Event_MouseDrag(981, 340);
        state.ResumeTiming();
        cv->Event_MouseUp(981, 340);
    }
}
BENCHMARK(BM_ReleaseOfAStrokeAcrossTheCanvas)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The budget line: the undo and its floor, a full repaint of the same
// canvas through the same paint path, timed alternately so that both see
// the same machine.
void undoClearBudget()
{
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 61;
    constexpr double kLimit = 2.0;
    auto cv = shownWideCanvas();
    fillWithDrawing(*cv);
    cv->ClearArea();
    paintNow();
    std::vector<double> undo;
    std::vector<double> repaint;
    for (int round = 0; round < kRounds; ++round) {
        auto start = Clock::now();
        cv->mUndo();
        paintNow();
        undo.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

        start = Clock::now();
        cv->update();
        paintNow();
        repaint.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

        cv->mRedo();
        paintNow();
    }
    const double measured = median(undo);
    const double floor = median(repaint);
    const double ratio = measured / floor;
    std::printf("budget undo-clear measured %.2f ms floor %.2f ms ratio %.2f limit %.0f %s\n", measured,
                floor, ratio, kLimit, ratio <= kLimit ? "ok" : "MISS");
}

}  // namespace

DOODLE_BENCHMARK_MAIN_THEN(undoClearBudget);
