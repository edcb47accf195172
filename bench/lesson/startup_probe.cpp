// The program's start-up, ending once the index window has been painted, so
// that whole-process runs time launch to first paint.
//   startup_probe --make-bundle DIR   puts a copy of itself in DIR/Doodlewise.app
//                                     with the build's media, and exits
//   startup_probe                     (inside such a bundle) the real start-up
//   startup_probe --open-lesson N     the real start-up, then lesson N opened from
//                                     the index; prints the peak memory
//     ... --strokes K                 and K strokes drawn across its canvas, each a
//                                     step of the drawing's history
//   startup_probe --cells N STEPS     the real start-up, lesson N opened, then
//                                     the window cells (WindowCells.h) timed
#include "IndexWindow.h"
#include "SketchCanv.h"
#include "StartUp.h"
#include "WindowCells.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Ends the event loop after the first paint that reaches `window`.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : mWindow(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!mSeen && event->type() == QEvent::Paint && widget && widget->window() == mWindow) {
            mSeen = true;
            // Queued, so the whole window finishes painting and is flushed first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    QWidget* mWindow;
    bool mSeen = false;
};

// Copies every file of `from` into `to`; false when one fails.
bool copyFiles(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    bool ok = true;
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files)) {
        const QString target = QDir(to).filePath(file.fileName());
        QFile::remove(target);
        ok &= QFile::copy(file.filePath(), target);
    }
    return ok;
}

// A bundle like the build's: the build's own media and whatever lies beside
// its program (the parts loaded on first use), with this probe as the program.
int makeBundle(const QString& dir)
{
    const QString built = QStringLiteral(DOODLE_BUNDLE_DIR);
    const QString bundle = QDir(dir).filePath(QStringLiteral("Doodlewise.app"));
    const QString macos = bundle + QStringLiteral("/Contents/MacOS");
    bool ok = copyFiles(built + QStringLiteral("/Contents/Resources"),
                        bundle + QStringLiteral("/Contents/Resources"));
    ok &= copyFiles(built + QStringLiteral("/Contents/MacOS"), macos);
    // German, for timing start-up with a language loaded.
    ok &= copyFiles(built + QStringLiteral("/Contents/Resources/de.lproj"),
                    bundle + QStringLiteral("/Contents/Resources/de.lproj"));
    const QString exe = macos + QStringLiteral("/Doodlewise");
    QFile::remove(exe);
    ok &= QFile::copy(QCoreApplication::applicationFilePath(), exe);
    if (!QFileInfo(bundle + QStringLiteral("/Contents/Resources/ZLKResources")).isFile()) {
        std::fprintf(stderr, "startup_probe: no media in %s; build the media first\n", qPrintable(built));
        ok = false;
    }
    return ok ? 0 : 1;
}

// Strokes at the biggest pen from the top edge to the bottom edge, each in
// a colour of its own so that each is a step of the history.
void drawStrokes(int strokes)
{
    SketchCanv* canvas = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!canvas)
            canvas = window->findChild<SketchCanv*>(QStringLiteral("cvDraw"));
    if (!canvas)
        return;
    const int w = canvas->width();
    const int h = canvas->height();
    canvas->pen.iPenSize = PenSize::atMost(30);
    for (int k = 0; k < strokes; ++k) {
        canvas->pen.c = QColor::fromHsv(k * 7 % 360, 255, 200);
        canvas->Event_MouseDown(k * 53 % w, 0);
        canvas->Event_MouseDrag(w / 2, h / 2 + k % 20);
        canvas->Event_MouseDrag(w - 1 - k * 31 % w, h - 1);
        canvas->Event_MouseUp(w - 1 - k * 31 % w, h - 1);
    }
    canvas->repaint();
    std::printf("%d strokes: %d steps to undo, %.2f MiB of history\n", strokes,
                canvas->history().undoableSteps(), canvas->history().bytes() / 1048576.0);
}

}  // namespace

// Peak resident memory of this process so far, in MiB.
double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--make-bundle" && argc == 3) {
        QCoreApplication core(argc, argv);
        return makeBundle(QString::fromLocal8Bit(argv[2]));
    }
    StartUp program(argc, argv);
    if (program.quitRequested())
        return program.exitStatus();
    IndexWindow* index = program.openFirstWindow();
    if (mode == "--cells" && argc == 4) {
        const int lesson = QByteArray(argv[2]).toInt();
        const int steps = QByteArray(argv[3]).toInt();
        QTimer::singleShot(0, index, [index, lesson, steps] {
            QCoreApplication::exit(runWindowCells(index, lesson, steps));
        });
        return program.exec();
    }
    if (mode == "--open-lesson" && (argc == 3 || (argc == 5 && QByteArray(argv[3]) == "--strokes"))) {
        // Choose the lesson as the learner does; its page window has long
        // been painted when the probe stops.
        const int lesson = QByteArray(argv[2]).toInt();
        const int strokes = argc == 5 ? QByteArray(argv[4]).toInt() : 0;
        QTimer::singleShot(0, index, [index, lesson] { index->bbLessonChoice_Action(lesson - 1); });
        if (strokes > 0)
            QTimer::singleShot(150, qApp, [strokes] { drawStrokes(strokes); });
        QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(0); });
        const int status = program.exec();
        std::printf("peak memory with lesson %d open: %.1f MiB\n", lesson, peakMiB());
        return status;
    }
    FirstPaint watcher(index);
    qApp->installEventFilter(&watcher);
    return program.exec();
}
