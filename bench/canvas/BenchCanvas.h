#pragma once

#include "SketchCanv.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

// Runs the benchmarks inside a QApplication on the offscreen platform, so
// they need no display and measure the same paint path as the program; then
// `budgets()`, which prints the budget lines.
#define DOODLE_BENCHMARK_MAIN_THEN(budgets)                                                                  \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        QApplication app(argc, argv);                                                                        \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        budgets();                                                                                           \
        return 0;                                                                                            \
    }
#define DOODLE_BENCHMARK_MAIN() DOODLE_BENCHMARK_MAIN_THEN([] {})

// The canvas with its protected drawing steps in reach.
class BenchCanvas : public SketchCanv {
public:
    using SketchCanv::DrawPreview;
    using SketchCanv::DrawTo;
};
