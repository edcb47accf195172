// Memory of a wide canvas in use: resident size before it exists and the
// peak after opening, painting, drawing, previewing and saving, in MiB.
#include "BenchCanvas.h"
#include "DrawingFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 where absent.
double statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void BM_WideCanvasMemory(benchmark::State& state)
{
    const double before = statusMiB("VmRSS");
    for (auto _ : state) {
        BenchCanvas cv;
        cv.setGeometry(0, 0, 982, 341);
        cv.Event_Open();
        cv.show();
        QCoreApplication::processEvents();
        cv.pen.iPenSize = PenSize::atMost(30);
        cv.Event_MouseDown(10, 10);
        cv.Event_MouseDrag(970, 330);
        cv.Event_MouseUp(970, 330);
        cv.iMode = Tool(2);
        cv.Event_MouseDown(0, 0);
        cv.Event_MouseDrag(981, 340);
        QCoreApplication::processEvents();
        cv.Event_MouseUp(981, 340);
        cv.repaint();
        QTemporaryDir dir;
        DrawingFile::write(cv.mBigBuf, dir.filePath(QStringLiteral("wide.jpg")));
        state.counters["rss_before_MiB"] = before;
        state.counters["rss_with_canvas_MiB"] = statusMiB("VmRSS");
        state.counters["peak_MiB"] = statusMiB("VmHWM");
    }
}
BENCHMARK(BM_WideCanvasMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

DOODLE_BENCHMARK_MAIN();
