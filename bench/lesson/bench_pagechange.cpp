// A page change as the page window does it (open the pack, read one entry,
// decode, make it a pixmap) against decoding the same BMP from a loose file,
// for 24-bit and 8-bit BMPs and for stored and deflated packs.
#include "PackWriter.h"
#include "PageLoader.h"
#include "RealisticPage.h"
#include "ResourcePack.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <map>

namespace {

constexpr int kPage = 153;

QByteArray bmpBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

struct Files {
    QTemporaryDir dir;
    std::map<int, QString> loose;                   // by bit depth
    std::map<std::pair<int, bool>, QString> packs;  // by bit depth, deflated

    Files()
    {
        const QImage page = realisticPage(QSize(982, 341), 3);
        for (int depth : {24, 8}) {
            const QImage variant =
                depth == 24 ? page : page.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
            const QByteArray bytes = bmpBytes(variant);
            const QString loosePath = dir.filePath(QStringLiteral("loose%1.bmp").arg(depth));
            QFile file(loosePath);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            loose[depth] = loosePath;
            // A whole pack's worth of entries, so opening it reads a full
            // directory; only the measured page needs its real content.
            std::vector<PackEntry> entries;
            for (int n = 1; n <= 283; ++n)
                entries.push_back({PageLoader::entryName(n),
                                   n == kPage ? bytes : bmpBytes(QImage(8, 8, QImage::Format_RGB32))});
            for (bool deflated : {false, true}) {
                const QString packPath =
                    dir.filePath(QStringLiteral("pack%1%2").arg(depth).arg(deflated ? "d" : "s"));
                writePack(packPath, entries, deflated ? PackStorage::Deflated : PackStorage::Stored);
                packs[{depth, deflated}] = packPath;
            }
            fprintf(stderr, "%d-bit BMP: %lld bytes; pack stored %lld, deflated %lld bytes\n", depth,
                    qlonglong(bytes.size()), qlonglong(QFileInfo(packs[{depth, false}]).size()),
                    qlonglong(QFileInfo(packs[{depth, true}]).size()));
        }
    }
};

Files& files()
{
    static Files f;
    return f;
}

void looseFile(benchmark::State& state, int depth)
{
    const QString path = files().loose.at(depth);
    for (auto _ : state) {
        QPixmap shown = QPixmap::fromImage(QImage(path, "BMP"));
        benchmark::DoNotOptimize(shown);
    }
}

void pageChange(benchmark::State& state, int depth, bool deflated)
{
    const QString pack = files().packs.at({depth, deflated});
    for (auto _ : state) {
        PageLoader::Result result = PageLoader::fetch(pack, kPage);
        if (result.outcome != PageLoader::Outcome::Loaded)
            state.SkipWithError("page not loaded");
        QPixmap shown = QPixmap::fromImage(std::move(result.picture));
        benchmark::DoNotOptimize(shown);
    }
}

// The fixed part of every page change: opening the pack and reading its
// directory of 283 entries.
void packOpenOnly(benchmark::State& state)
{
    const QString pack = files().packs.at({24, false});
    for (auto _ : state) {
        ResourcePack open(pack);
        benchmark::DoNotOptimize(open.state());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program names its zone file at start-up; do as it does.
    setenv("TZ", ":/etc/localtime", 0);
    QApplication app(argc, argv);
    files();
    benchmark::RegisterBenchmark("LooseFile/24bit", looseFile, 24)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PageChange/24bit/stored", pageChange, 24, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PageChange/24bit/deflated", pageChange, 24, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("LooseFile/8bit", looseFile, 8)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PageChange/8bit/stored", pageChange, 8, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PageChange/8bit/deflated", pageChange, 8, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PackOpenOnly", packOpenOnly)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
