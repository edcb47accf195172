// The program as the learner meets it: real windows on X servers of
// 1920 x 1080 (shown as designed) and 1366 x 768 (the interface at 0.92),
// events sent to the top-level window, CPU time. make bench starts the
// servers and names them in DOODLE_BENCH_DISPLAYS ("1920x1080=:11
// 1366x768=:12"); without them this says so and measures nothing.
//   cells         the window cells of WindowCells.h, rounds alternated
//                 between the two screens
//   start-up      launch to the index window's first paint, against a
//                 window of the index's kinds of widget (bare_window
//                 --index-like), alternated
//   memory        peak resident memory with a lesson open, before and
//                 after 50 edge-to-edge strokes, against the bare window
#include "Budget.h"
#include "Spawn.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The window cells use lesson 28. The memory runs use 28 as the wide lesson and 45 as the tall
// one.
constexpr int kLesson = 28;
constexpr int kRounds = 4;
constexpr int kStepsPerRound = 160;  // 640 steps a cell and screen
// Start-up runs two extra untimed rounds first, from round -2, so 21 rounds are kept per screen.
constexpr int kStartUpRounds = 21;
constexpr int kMemoryRounds = 3;

// `env` is the complete environment given to every child started for this screen.
struct Screen {
    std::string name;     // "1920x1080"
    std::string display;  // ":11"
    std::vector<std::string> env;
    // Per cell, the CPU and wall time of every step, in microseconds.
    std::map<std::string, std::vector<double>> cpu;
    std::map<std::string, std::vector<double>> wall;
};

// Each word of the form name=display becomes a `Screen`; words without '=' are skipped. HOME and
// PATH fall back to /tmp and /usr/bin when unset here.
std::vector<Screen> screensFromEnvironment()
{
    std::vector<Screen> screens;
    const char* named = std::getenv("DOODLE_BENCH_DISPLAYS");
    std::istringstream words(named ? named : "");
    std::string word;
    while (words >> word) {
        const auto equals = word.find('=');
        if (equals == std::string::npos)
            continue;
        Screen s;
        s.name = word.substr(0, equals);
        s.display = word.substr(equals + 1);
        s.env = {"DISPLAY=" + s.display,
                 "QT_QPA_PLATFORM=xcb",
                 "QT_LOGGING_RULES=qt.qpa.*=false",
                 "HOME=" + std::string(std::getenv("HOME") ? std::getenv("HOME") : "/tmp"),
                 "PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin"),
                 "TZ=:/etc/localtime",
                 "LANG=C.UTF-8"};
        screens.push_back(s);
    }
    return screens;
}

// Appends every `cell` line's numbers to the screen's map under the cell's name, so successive
// rounds accumulate. Any kind other than "cpu" goes to `wall`. Returns true if at least one cell
// line was read.
bool readCells(const std::string& path, Screen& screen)
{
    std::ifstream in(path);
    std::string line;
    bool any = false;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string word, name, kind;
        fields >> word >> name >> kind;
        if (word != "cell")
            continue;
        auto& into = kind == "cpu" ? screen.cpu[name] : screen.wall[name];
        double v = 0;
        while (fields >> v)
            into.push_back(v);
        any = true;
    }
    return any;
}

double median(const std::vector<double>& v)
{
    return budget::quantile(v, 0.5);
}

double p90(const std::vector<double>& v)
{
    return budget::quantile(v, 0.9);
}

}  // namespace

int main()
{
    std::vector<Screen> screens = screensFromEnvironment();
    // Exactly two screens are needed, otherwise it returns 0 so the run does not fail. The first
    // is taken as the screen shown as designed, and the second as the scaled one.
    if (screens.size() != 2) {
        std::printf(
            "bench_onscreen: no X servers named in DOODLE_BENCH_DISPLAYS; run it through make bench\n");
        return 0;
    }
    Screen& wide = screens[0];
    Screen& small = screens[1];
    // The helper programs are looked for beside this executable.
    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    // The process id in the directory name keeps simultaneous runs apart.
    const fs::path work = fs::temp_directory_path() / ("doodle-onscreen-" + std::to_string(getpid()));
    const std::vector<std::string> make = {(here / "startup_probe").string(), "--make-bundle", work.string()};
    if (spawn::failed(spawn::run(make), make))
        return 1;
    const std::string program = (work / "Doodlewise.app/Contents/MacOS/Doodlewise").string();
    const std::string bare = (here / "bare_window").string();
    const std::string output = (work / "cells.txt").string();

    // The cells, rounds alternated between the screens.
    const std::vector<std::string> cells = {program, "--cells", std::to_string(kLesson),
                                            std::to_string(kStepsPerRound)};
    // Within each round both screens run, so slow drift of the machine affects them alike.
    for (int round = 0; round < kRounds; ++round)
        for (Screen* s : {&wide, &small}) {
            const spawn::Run r = spawn::run(cells, output, s->env);
            if (spawn::failed(r, cells) || !readCells(output, *s)) {
                std::fprintf(stderr, "bench_onscreen: no cells on %s\n", s->name.c_str());
                return 1;
            }
        }
    std::printf("per step, us, median (p90), CPU time; wall time beside; %d steps a cell\n",
                int(wide.cpu.begin()->second.size()));
    std::printf("%-18s %-34s %-34s\n", "cell", wide.name.c_str(), small.name.c_str());
    // Rows follow the wide screen's cell names in sorted order.
    for (const auto& [name, values] : wide.cpu) {
        std::printf("%-18s", name.c_str());
        for (Screen* s : {&wide, &small})
            std::printf(" %8.1f (%8.1f) wall %8.1f", median(s->cpu[name]), p90(s->cpu[name]),
                        median(s->wall[name]));
        std::printf("\n");
    }

    // Start-up, alternated with its floor and between the screens.
    std::map<std::string, budget::Pair> startUp;
    std::map<std::string, budget::Pair> startUpWall;
    const std::vector<std::string> index = {program};
    const std::vector<std::string> floor = {bare, "--index-like"};
    for (int round = -2; round < kStartUpRounds; ++round)
        for (Screen* s : {&wide, &small}) {
            // In each pair the floor starts just before the program, on the same screen.
            const spawn::Run f = spawn::run(floor, {}, s->env);
            const spawn::Run p = spawn::run(index, {}, s->env);
            if (spawn::failed(f, floor) || spawn::failed(p, index))
                return 1;
            if (round < 0)
                continue;  // the file cache warmed
            startUp[s->name].floor.rounds.push_back(f.cpuMs);
            startUp[s->name].program.rounds.push_back(p.cpuMs);
            startUpWall[s->name].floor.rounds.push_back(f.wallMs);
            startUpWall[s->name].program.rounds.push_back(p.wallMs);
        }

    // Memory: the bare window, the lesson open, and the lesson after drawing.
    struct Memory {
        std::string name;
        double bare, open, drawn;
    };
    std::vector<Memory> memory;
    for (Screen* s : {&wide, &small})
        for (const auto& [shape, lesson] : {std::pair{"wide", "28"}, {"tall", "45"}}) {
            std::vector<double> bareRuns, openRuns, drawnRuns;
            const std::vector<std::string> open = {program, "--open-lesson", lesson};
            const std::vector<std::string> drawn = {program, "--open-lesson", lesson, "--strokes", "50"};
            for (int i = 0; i < kMemoryRounds; ++i) {
                const spawn::Run b = spawn::run({bare}, {}, s->env);
                const spawn::Run o = spawn::run(open, {}, s->env);
                const spawn::Run d = spawn::run(drawn, {}, s->env);
                if (spawn::failed(o, open) || spawn::failed(d, drawn))
                    return 1;
                bareRuns.push_back(b.peakMiB);
                openRuns.push_back(o.peakMiB);
                drawnRuns.push_back(d.peakMiB);
            }
            memory.push_back(
                {std::string(shape) + "-" + s->name, median(bareRuns), median(openRuns), median(drawnRuns)});
        }
    // The bundle and the cell output are removed once every child has finished, before the report.
    fs::remove_all(work);

    for (Screen* s : {&wide, &small}) {
        budget::describe(("start-up cpu " + s->name).c_str(), startUp[s->name], "ms", "index window",
                         "index-like floor");
        budget::describe(("start-up wall " + s->name).c_str(), startUpWall[s->name], "ms", "index window",
                         "index-like floor");
    }
    for (const Memory& m : memory)
        std::printf("memory %s: bare window %.1f MiB, lesson open %.1f MiB, after 50 strokes %.1f MiB\n",
                    m.name.c_str(), m.bare, m.open, m.drawn);
    std::printf("start-up with another language: not measured, the program carries no translation yet\n");

    // Each line sets a measured value against a reference, with a ratio and an absolute number.
    // Here the scaled screen's step is set against the same step shown as designed, at 2.0, with
    // 4000 us given for the shape previews.
    std::vector<budget::Line> lines;
    // The scaled steps against the same steps shown as designed.
    for (const auto& [shape, cell] : {std::pair{"line", "line-preview"}, {"oval", "oval-preview"}})
        lines.push_back({std::string("shape-preview-scaled-") + shape, "us", p90(small.cpu[cell]),
                         p90(wide.cpu[cell]), 2.0, 4000});
    for (const auto& [pen, cell] : {std::pair{"pen2", "freehand-pen2"}, {"pen30", "freehand-pen30"}})
        lines.push_back(
            {std::string("freehand-scaled-") + pen, "us", p90(small.cpu[cell]), p90(wide.cpu[cell]), 2.0, 0});
    lines.push_back({"full-repaint-scaled", "us", median(small.cpu["full-repaint"]),
                     median(wide.cpu["full-repaint"]), 2.0, 0});
    // Each screen's page turn is set against the floor window's turn on that same screen, at 0.8.
    for (Screen* s : {&wide, &small})
        lines.push_back({"page-turn-" + s->name, "us", median(s->cpu["page-turn"]),
                         median(s->cpu["page-turn-floor"]), 0.8, 0});
    // The small screen's page turn and start-up are set against the wide screen's, at 1.3.
    lines.push_back({"page-turn-small-screen", "us", median(small.cpu["page-turn"]),
                     median(wide.cpu["page-turn"]), 1.3, 0});
    for (Screen* s : {&wide, &small})
        lines.push_back({"start-up-" + s->name, "ms", startUp[s->name].program.median(),
                         startUp[s->name].floor.median(), 1.2, 0});
    lines.push_back({"start-up-small-screen", "ms", startUp[small.name].program.median(),
                     startUp[wide.name].program.median(), 1.3, 0});
    for (const Memory& m : memory) {
        // The open lesson is set against the bare window at 2.2, and the drawn lesson against the
        // open one at 1.1.
        lines.push_back({"memory-lesson-" + m.name, "MiB", m.open, m.bare, 2.2, 0});
        lines.push_back({"memory-after-drawing-" + m.name, "MiB", m.drawn, m.open, 1.1, 0});
    }
    for (const budget::Line& line : lines)
        budget::print(line);
    return 0;
}
