// A page change as the page window makes it (open the pack afresh, read the
// page's entry, inflate it, decode the BMP, hand the picture to the page
// area) against loading the same page kept as a loose 24-bit BMP. The stages
// are timed one by one; the budget line at the end compares the whole
// change with its floor, alternating the two in the same run.
#include "Budget.h"
#include "PageArea.h"
#include "PageLoader.h"
#include "ResourcePack.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kPage = 153;  // lesson 28, wide
constexpr double kLimit = 0.5;
const QString kPack = QStringLiteral(DOODLE_PACK_PATH);

struct Files {
    QTemporaryDir dir;
    QString loose;  // the same page as a loose 24-bit BMP
    QByteArray entry;
    QImage picture;

    Files()
    {
        entry = ResourcePack(kPack)
                    .read(PageLoader::entryName(kPage), PageLoader::largestEntry())
                    .value_or(QByteArray());
        picture = QImage::fromData(entry, "BMP");
        if (picture.isNull()) {
            std::fprintf(stderr, "bench_pagechange: no page %d in %s; build the media first\n", kPage,
                         qPrintable(kPack));
            std::exit(1);
        }
        loose = dir.filePath(QStringLiteral("page.bmp"));
        picture.convertToFormat(QImage::Format_RGB32).save(loose, "BMP");
        std::fprintf(stderr, "page %d: %d x %d; %lld bytes as a loose 24-bit BMP, %lld as the pack's entry\n",
                     kPage, picture.width(), picture.height(), qlonglong(QFileInfo(loose).size()),
                     qlonglong(entry.size()));
    }
};

Files& files()
{
    static Files f;
    return f;
}

PageArea& pageArea()
{
    static PageArea area;
    area.resize(982, 341);
    return area;
}

void programWay()
{
    PageLoader::Result result = PageLoader::fetch(kPack, kPage);
    pageArea().showPage(result.picture);
}

void looseFile()
{
    QPixmap shown = QPixmap::fromImage(QImage(files().loose, "BMP"));
    benchmark::DoNotOptimize(shown);
}

void stage(benchmark::State& state, const std::function<void()>& work)
{
    for (auto _ : state)
        work();
}

// Rounds of the program's way and the floor, one after the other, so load
// from elsewhere on the machine falls on both alike.
void pageChangeBudget()
{
    constexpr int kRounds = 41;
    constexpr int kCalls = 25;
    std::vector<double> program, floor;
    for (int i = 0; i < 3; ++i) {  // warm the caches
        programWay();
        looseFile();
    }
    for (int round = 0; round < kRounds; ++round) {
        program.push_back(budget::timed(programWay, kCalls));
        floor.push_back(budget::timed(looseFile, kCalls));
    }
    const double measured = budget::quantile(program, 0.5);
    const double base = budget::quantile(floor, 0.5);
    const double ratio = measured / base;
    std::printf("page-change, CPU time: %d rounds of %d; program median %.1f us (IQR %.1f-%.1f), "
                "loose 24-bit BMP median %.1f us (IQR %.1f-%.1f)\n",
                kRounds, kCalls, measured, budget::quantile(program, 0.25), budget::quantile(program, 0.75),
                base, budget::quantile(floor, 0.25), budget::quantile(floor, 0.75));
    std::printf("budget page-change measured %.1f us floor %.1f us ratio %.2f limit %.1f %s\n", measured,
                base, ratio, kLimit, ratio <= kLimit ? "ok" : "MISS");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program names its zone file at start-up; do as it does.
    setenv("TZ", ":/etc/localtime", 0);
    QApplication app(argc, argv);
    const Files& f = files();
    const QString entryName = PageLoader::entryName(kPage);

    auto add = [](const char* name, std::function<void()> work) {
        benchmark::RegisterBenchmark(name, stage, std::move(work))->Unit(benchmark::kMicrosecond);
    };
    add("Floor/LooseFile24bit", looseFile);
    add("PageChange/Whole", programWay);
    add("PageChange/1.OpenPack", [] { benchmark::DoNotOptimize(ResourcePack(kPack).state()); });
    add("PageChange/2.OpenPackAndReadEntry", [entryName] {
        benchmark::DoNotOptimize(ResourcePack(kPack).read(entryName, PageLoader::largestEntry()));
    });
    add("PageChange/3.DecodeBmp", [&f] { benchmark::DoNotOptimize(QImage::fromData(f.entry, "BMP")); });
    add("PageChange/4.ShowInPageArea", [&f] { pageArea().showPage(f.picture); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pageChangeBudget();
    return 0;
}
