// The coach's check on the wide canvas. The budget: one check of a careful
// trace on the wide lesson page that takes longest (found in this run),
// in CPU time, against the canvas's own reduction of its whole buffer for
// the screen (what one full repaint costs), alternately; at most 50 ms.
// The memory budget: what reading the lesson's step file and checking add
// to the peak of a process that holds the lesson's canvas, at most 8 MiB.
#include "BenchCanvas.h"
#include "BlockReduction.h"
#include "Budget.h"
#include "CoachCheck.h"
#include "CoachFixtures.h"
#include "PeakMemory.h"

#include <QFileInfo>

#include <cstdio>
#include <ctime>
#include <malloc.h>

namespace {

// CPU time of this thread, in milliseconds.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double cpuTimed(const std::function<void()>& work)
{
    const double start = cpuMs();
    work();
    return cpuMs() - start;
}

struct Slowest {
    const LessonEntry* lesson = nullptr;
    std::optional<LessonSteps> steps;
    int page = 0;
    QImage drawing;
    double ms = 0;
};

// The wide page whose trace takes longest to check.
Slowest slowestWidePage()
{
    Slowest slowest;
    for (const LessonEntry& lesson : LessonCatalogue::entries()) {
        if (lesson.layout != LessonEntry::Layout::wWide)
            continue;
        QString error;
        std::optional<LessonSteps> steps =
            CoachFixtures::installedSteps(QStringLiteral(DOODLE_RESOURCES_DIR), lesson, &error);
        if (!steps) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        for (int page = lesson.iFirstPage; page <= lesson.iLastPage; ++page) {
            const QImage drawing = *CoachFixtures::draw(CoachFixtures::Kind::Trace, *steps, page);
            const double ms = cpuTimed([&] { CoachCheck::run(drawing, *steps, page); });
            if (ms > slowest.ms) {
                slowest.lesson = &lesson;
                slowest.steps = steps;
                slowest.page = page;
                slowest.drawing = drawing;
                slowest.ms = ms;
            }
        }
    }
    return slowest;
}

constexpr double kMiB = 1024.0 * 1024.0;

// What reading a lesson's step file and checking a drawing on its last page
// add to the peak of a process that has the lesson's canvas with that
// drawing: the wide lesson with the largest step file. Measured first, in a
// fresh process, so that no memory freed before hides what the coach takes.
void memoryBudget()
{
    const LessonEntry* largest = nullptr;
    qint64 largestBytes = 0;
    for (const LessonEntry& lesson : LessonCatalogue::entries()) {
        const qint64 bytes = QFileInfo(QStringLiteral(DOODLE_RESOURCES_DIR "/steps/")
                                       + LessonSteps::fileName(lesson.iLessonNumber))
                                 .size();
        if (lesson.layout == LessonEntry::Layout::wWide && bytes > largestBytes) {
            largest = &lesson;
            largestBytes = bytes;
        }
    }
    const LessonSteps::Expected expected{largest->iLessonNumber, largest->iFirstPage, largest->iLastPage,
                                         CoachFixtures::canvasSize(*largest)};
    QString error;
    QImage drawing;
    {
        const std::optional<LessonSteps> steps = LessonSteps::load(
            QStringLiteral(DOODLE_RESOURCES_DIR "/steps/") + LessonSteps::fileName(expected.lesson), expected,
            &error);
        drawing = *CoachFixtures::draw(CoachFixtures::Kind::Trace, *steps, expected.lastPage);
    }
    BenchCanvas canvas;
    canvas.setGeometry(0, 0, expected.pageSize.width(), expected.pageSize.height());
    canvas.Event_Open();
    canvas.mBigBuf = drawing;
    canvas.show();
    QCoreApplication::processEvents();
    // Memory the drawing freed goes back to the system, so that the coach's
    // own shows as it is taken.
    malloc_trim(0);
    const qint64 lesson = residentMemory();
    if (!restartPeakMemory()) {
        std::printf("coach-memory: the peak cannot be restarted here\n");
        return;
    }
    const std::optional<LessonSteps> steps =
        LessonSteps::installed(QStringLiteral(DOODLE_RESOURCES_DIR), expected);
    for (int i = 0; i < 3; ++i)
        CoachCheck::run(canvas.mBigBuf, *steps, expected.lastPage);
    const double added = double(peakMemory() - lesson) / kMiB;
    std::printf(
        "coach-memory: lesson %d holds %.1f MiB; its steps and three checks of page %d raise the peak by "
        "%.2f MiB\n",
        expected.lesson, double(lesson) / kMiB, expected.lastPage, added);
    budget::print({"coach-memory", "MiB", added, double(lesson) / kMiB, 0, 8});
}

void budgets()
{
    memoryBudget();
    Slowest slowest = slowestWidePage();
    std::printf("slowest wide page: %d (lesson %d), %.1f ms on its first check\n", slowest.page,
                slowest.lesson->iLessonNumber, slowest.ms);

    budget::Pair pair;
    QImage shown(slowest.drawing.size() / 3, QImage::Format_RGB32);
    for (int round = 0; round < 23; ++round) {
        const double check =
            cpuTimed([&] { CoachCheck::run(slowest.drawing, *slowest.steps, slowest.page); });
        const double floor =
            cpuTimed([&] { BlockReduction::averageInto(shown, slowest.drawing, shown.rect()); });
        if (round < 3)
            continue;
        pair.program.rounds.push_back(check);
        pair.floor.rounds.push_back(floor);
    }
    budget::describe("coach-check", pair, "ms", "check", "full-canvas reduction");
    budget::print({"coach-check", "ms", pair.program.median(), pair.floor.median(), 0, 50});
}

// Checks of a learner's drawings on the slowest wide page.
void BM_CoachCheck(benchmark::State& state)
{
    static const Slowest slowest = slowestWidePage();
    const auto kind = CoachFixtures::Kind(state.range(0));
    const QImage drawing = *CoachFixtures::draw(kind, *slowest.steps, slowest.page);
    state.SetLabel(CoachFixtures::nameOf(kind));
    for (auto _ : state)
        benchmark::DoNotOptimize(CoachCheck::run(drawing, *slowest.steps, slowest.page));
}
BENCHMARK(BM_CoachCheck)
    ->Arg(int(CoachFixtures::Kind::Trace))
    ->Arg(int(CoachFixtures::Kind::Small))
    ->Arg(int(CoachFixtures::Kind::Scribble))
    ->Unit(benchmark::kMillisecond);

}  // namespace

DOODLE_BENCHMARK_MAIN_THEN(budgets);
