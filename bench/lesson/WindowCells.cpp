/*
 * Drives a real lesson window with QTest events and times each learner step in process CPU time
 * and wall time. `runWindowCells` opens a lesson from the index window and polls for its top-level
 * window. It draws background strokes, then runs the cells in a fixed order: freehand, shape
 * previews, full repaint, and page turns paired with a `FloorWindow`. Each `Cell` gathers one CPU
 * and one wall sample per timed step. `settle` drains the event loop inside every timed step, so
 * repaints count toward the step. All lines are printed only after every cell has run.
 */
#include "WindowCells.h"

#include "IndexWindow.h"
#include "Installation.h"
#include "Media.h"
#include "PageArea.h"
#include "PageLoader.h"
#include "Platform.h"
#include "SketchCanv.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// Returns the given clock's current reading in microseconds.
double nowUs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// One named row of samples. `cpu[i]` and `wall[i]` belong to the same step.
struct Cell {
    const char* name;
    std::vector<double> cpu;
    std::vector<double> wall;

    // The CPU clock covers the whole process, so work on other threads during the step is counted
    // too.
    void time(const std::function<void()>& step)
    {
        const double c = nowUs(CLOCK_PROCESS_CPUTIME_ID);
        const double w = nowUs(CLOCK_MONOTONIC);
        step();
        cpu.push_back(nowUs(CLOCK_PROCESS_CPUTIME_ID) - c);
        wall.push_back(nowUs(CLOCK_MONOTONIC) - w);
    }

    void print() const
    {
        // Prints two lines per cell, `cell <name> cpu ...` and `cell <name> wall ...`, the format
        // `readCells` in bench_onscreen.cpp parses.
        for (const auto& [kind, values] : {std::pair{"cpu", &cpu}, {"wall", &wall}}) {
            std::printf("cell %s %s", name, kind);
            for (double v : *values)
                std::printf(" %.1f", v);
            std::printf("\n");
        }
        // Flushed so the lines reach a redirected stdout even if the process ends abruptly
        // afterwards.
        std::fflush(stdout);
    }
};

// Everything the event loop has for the program now, the repaints and
// their flush to the X server among them.
void settle()
{
    // Posted events, such as update requests, are delivered first. Then anything else pending,
    // including the paint that follows, is processed.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The floor of the page turn: the key through a QAction, the same sound
// call, and the page read from a loose 24-bit BMP into an area of the page
// area's size.
class FloorWindow : public QWidget {
public:
    FloorWindow(const QString& loose, QSize area) : mLoose(loose)
    {
        mPage = new QLabel(this);
        // The label sits 10 px in from each edge, which is why the window is 20 px larger than the
        // area in both directions.
        mPage->setGeometry(QRect(QPoint(10, 10), area));
        resize(area + QSize(20, 20));
        auto* next = new QAction(this);
        next->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
        connect(next, &QAction::triggered, this, [this] {
            platform().playSound(SelectCongaHi, 100);
            // The BMP is decoded from the file on every trigger, so each timed turn pays for
            // reading and converting the page.
            mPage->setPixmap(QPixmap::fromImage(QImage(mLoose, "BMP")));
            mPage->repaint();
        });
        addAction(next);
    }

private:
    QString mLoose;
    QLabel* mPage;
};

// Returns the first visible top-level widget that contains a `SketchCanv` named "cvDraw", or
// nullptr if there is none yet.
QWidget* lessonWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->findChild<SketchCanv*>(QStringLiteral("cvDraw")))
            return window;
    return nullptr;
}

void activate(QWidget* window)
{
    window->activateWindow();
    window->raise();
    // Waits up to 2000 ms. A window that stays inactive only produces a warning, and the run goes
    // on.
    if (!QTest::qWaitForWindowActive(window, 2000))
        std::fprintf(stderr, "window cells: a window did not become active; its keys may go astray\n");
    settle();
}

}  // namespace

int runWindowCells(IndexWindow* index, int lesson, int steps)
{
    index->bbLessonChoice_Action(lesson - 1);
    QWidget* window = nullptr;
    // Polls every 10 ms, up to 200 times, so the lesson window has about two seconds to appear.
    for (int i = 0; i < 200 && !window; ++i) {
        QTest::qWait(10);
        window = lessonWindow();
    }
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "window cells: lesson %d did not open\n", lesson);
        return 1;
    }
    activate(window);
    QWindow* handle = window->windowHandle();
    auto* canvas = window->findChild<SketchCanv*>(QStringLiteral("cvDraw"));
    auto* page = window->findChild<PageArea*>(QStringLiteral("cvGraphic"));
    const int w = canvas->width();
    const int h = canvas->height();
    // Maps fractions of the canvas to window coordinates, because the QTest events go to the
    // window's QWindow. For a 982-wide canvas, x = 1 gives pixel 981, then the canvas's offset in
    // the window is added.
    const auto at = [&](double x, double y) {
        return canvas->mapTo(window, QPoint(int(x * (w - 1)), int(y * (h - 1))));
    };
    std::printf("screen %dx%d, canvas shown %dx%d\n", window->screen()->size().width(),
                window->screen()->size().height(), w, h);

    // Something to draw over, as in a lesson under way.
    canvas->pen.iPenSize = PenSize::atMost(8);
    // Twelve strokes run from the top edge to the bottom edge at pen 8. The press point moves
    // right by 1/12 and the release point moves left by 1/15 each time, so the strokes cross.
    for (int i = 0; i < 12; ++i) {
        QTest::mousePress(handle, Qt::LeftButton, {}, at(i / 12.0, 0.05));
        QTest::mouseMove(handle, at(1 - i / 15.0, 0.95));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at(1 - i / 15.0, 0.95));
    }
    settle();

    std::vector<Cell> cells;
    // Short diagonal moves back and forth, as a quick hand makes them.
    for (const auto& [name, size] : {std::pair{"freehand-pen2", 2}, {"freehand-pen30", 30}}) {
        Cell cell{name, {}, {}};
        canvas->iMode = Tool::Pen;
        canvas->pen.iPenSize = PenSize::atMost(size);
        QTest::mousePress(handle, Qt::LeftButton, {}, at(0.4, 0.5));
        for (int i = 0; i < steps; ++i) {
            // k cycles from -10 to 9, so the pointer swings along a diagonal from (-60, -40) to
            // (54, 36) around the press point, repeating every 20 steps. The press and release are
            // not timed.
            const int k = i % 20 - 10;
            const QPoint to = at(0.4, 0.5) + QPoint(6 * k, 4 * k);
            cell.time([&] {
                QTest::mouseMove(handle, to);
                settle();
            });
        }
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at(0.4, 0.5));
        cells.push_back(cell);
    }
    // The line from the middle of the left edge, its end swept over the
    // right half; the long oval from near the top-left corner.
    struct Sweep {
        const char* name;
        Tool tool;
        double pressX, pressY;
    };
    for (const Sweep& sweep :
         {Sweep{"line-preview", Tool::Line, 0.0, 0.5}, Sweep{"oval-preview", Tool::Oval, 0.03, 0.1}}) {
        Cell cell{sweep.name, {}, {}};
        canvas->iMode = sweep.tool;
        canvas->pen.iPenSize = PenSize::atMost(2);
        QTest::mousePress(handle, Qt::LeftButton, {}, at(sweep.pressX, sweep.pressY));
        for (int i = 0; i < steps; ++i) {
            // Because 37 and 100 share no factor, x visits each of 100 positions across the right
            // half once every 100 steps, in a scattered order. The line's y does the same over the
            // whole height, with 53. The oval's y stays within 0.75 to 0.95 over ten positions.
            const double x = 0.5 + 0.5 * ((i * 37) % 100) / 99.0;
            const double y =
                sweep.tool == Tool::Line ? ((i * 53) % 100) / 99.0 : 0.75 + 0.2 * ((i * 7) % 10) / 9.0;
            const QPoint to = at(x, y);
            cell.time([&] {
                QTest::mouseMove(handle, to);
                settle();
            });
        }
        // Released at the canvas centre, so the committed shape ends there rather than at the last
        // swept point.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at(0.5, 0.5));
        cells.push_back(cell);
    }
    // Puts the pen tool back, so the repaint and page turns run with the pen selected.
    canvas->iMode = Tool::Pen;
    {
        Cell cell{"full-repaint", {}, {}};
        for (int i = 0; i < steps; ++i)
            cell.time([&] { canvas->repaint(); });
        cells.push_back(cell);
    }

    // Page turns, alternated with the floor's.
    QTemporaryDir dir;
    const QString loose = dir.filePath(QStringLiteral("page.bmp"));
    // Page 153 of the pack is converted to RGB888 so that the saved BMP is 24-bit.
    PageLoader::fetch(Installation::packPath(), 153)
        .picture.convertToFormat(QImage::Format_RGB888)
        .save(loose, "BMP");
    FloorWindow floor(loose, page->size());
    floor.show();
    if (!QTest::qWaitForWindowExposed(&floor)) {
        std::fprintf(stderr, "window cells: the floor window did not show\n");
        return 1;
    }
    Cell turn{"page-turn", {}, {}};
    Cell floorTurn{"page-turn-floor", {}, {}};
    for (int i = 0; i < steps; ++i) {
        // The lesson window is reactivated before each turn, because the previous key went to the
        // floor window and keys go to the active window.
        activate(window);
        // Back to the first page, untimed, where the last one is reached.
        if (!window->findChild<QWidget*>(QStringLiteral("bbNext"))->isEnabled())
            for (int k = 0; k < 40; ++k)
                QTest::keyClick(handle, Qt::Key_Z, Qt::ControlModifier);
        settle();
        turn.time([&] {
            QTest::keyClick(handle, Qt::Key_X, Qt::ControlModifier);
            settle();
        });
        activate(&floor);
        floorTurn.time([&] {
            QTest::keyClick(floor.windowHandle(), Qt::Key_X, Qt::ControlModifier);
            settle();
        });
    }
    cells.push_back(turn);
    cells.push_back(floorTurn);
    // Printing waits until all timing is done, so no output lands inside a measured step.
    for (const Cell& cell : cells)
        cell.print();
    return 0;
}
