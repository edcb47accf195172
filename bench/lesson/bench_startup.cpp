// Start-up and memory of the whole program, timed as processes against a
// bare Qt window (bare_window), alternating the two:
//   start-up      launch to the index window's first paint, wall and CPU time
//   start-up-de   the same in German (LANGUAGE=de) against English, alternated
//   memory-wide   peak resident memory with lesson 28 (wide) open
//   memory-tall   the same with lesson 45 (tall) open
// The program is startup_probe in a bundle with the build's media, which
// runs the real start-up and exits once the index window has been painted.
#include "Budget.h"
#include "Spawn.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using spawn::failed;
using spawn::run;
using spawn::Run;

namespace {

constexpr double kStartUpLimit = 1.4;
constexpr double kLanguageLimit = 1.05;
constexpr double kMemoryLimitMiB = 60;

}  // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_LOGGING_RULES", "qt.qpa.*=false", 0);
    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    const fs::path work = fs::temp_directory_path() / ("doodle-startup-" + std::to_string(getpid()));
    const std::vector<std::string> make = {(here / "startup_probe").string(), "--make-bundle", work.string()};
    if (failed(run(make), make))
        return 1;
    const std::string program = (work / "Doodlewise.app/Contents/MacOS/Doodlewise").string();
    const std::vector<std::string> bare = {(here / "bare_window").string()};
    const std::vector<std::string> bareText = {(here / "bare_window").string(), "--text"};
    const std::vector<std::string> index = {program};

    // Start-up: warm the file cache, then alternate.
    const int rounds = std::getenv("STARTUP_ROUNDS") ? std::atoi(std::getenv("STARTUP_ROUNDS")) : 61;
    for (int i = 0; i < 5; ++i) {
        if (failed(run(bare), bare) || failed(run(index), index))
            return 1;
    }
    budget::Pair wall, cpu, text;
    for (int i = 0; i < rounds; ++i) {
        const Run b = run(bare);
        const Run p = run(index);
        const Run t = run(bareText);
        text.program.rounds.push_back(t.wallMs);
        text.floor.rounds.push_back(b.wallMs);
        wall.floor.rounds.push_back(b.wallMs);
        cpu.floor.rounds.push_back(b.cpuMs);
        wall.program.rounds.push_back(p.wallMs);
        cpu.program.rounds.push_back(p.cpuMs);
    }
    budget::describe("start-up wall", wall, "ms", "index window", "bare window");
    budget::describe("start-up cpu", cpu, "ms", "index window", "bare window");
    budget::describe("start-up, for comparison", text, "ms", "bare window with one line of text",
                     "bare window");
    // The line gives the CPU time; the wall time is told beside it.
    budget::Line startUp{"start-up", "ms", cpu.program.median(), cpu.floor.median(), kStartUpLimit, 0};
    std::printf("start-up: wall ratio %.2f, cpu ratio %.2f, the cpu ratio at most %.1f\n",
                wall.program.median() / wall.floor.median(), startUp.measured / startUp.floor, kStartUpLimit);

    // The same start-up in German: the translations are loaded before the
    // first window. English, alternated, is the floor.
    std::vector<std::string> germanEnv;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("LANGUAGE=", 0) != 0 && std::string(*e).rfind("LANG=", 0) != 0
            && std::string(*e).rfind("LC_ALL=", 0) != 0 && std::string(*e).rfind("LC_MESSAGES=", 0) != 0)
            germanEnv.push_back(*e);
    std::vector<std::string> englishEnv = germanEnv;
    germanEnv.push_back("LANG=de_DE.UTF-8");
    germanEnv.push_back("LANGUAGE=de");
    englishEnv.push_back("LANG=C.UTF-8");
    budget::Pair language;
    for (int i = 0; i < rounds; ++i) {
        const Run e = run(index, {}, englishEnv);
        const Run g = run(index, {}, germanEnv);
        if (failed(g, index))
            return 1;
        language.floor.rounds.push_back(e.wallMs);
        language.program.rounds.push_back(g.wallMs);
    }
    budget::describe("start-up in German", language, "ms", "LANGUAGE=de", "English");
    const budget::Line startUpGerman{"start-up-de",           "ms",           language.program.median(),
                                     language.floor.median(), kLanguageLimit, 0};

    // Memory: the peak of the whole process, lesson open against the bare window.
    struct Lesson {
        const char* name;
        const char* number;
    };
    std::vector<budget::Line> memory;
    for (const Lesson& lesson : {Lesson{"memory-wide", "28"}, Lesson{"memory-tall", "45"}}) {
        const std::vector<std::string> open = {program, "--open-lesson", lesson.number};
        budget::Pair peak;
        for (int i = 0; i < 5; ++i) {
            const Run b = run(bare);
            const Run p = run(open);
            if (failed(p, open))
                return 1;
            peak.floor.rounds.push_back(b.peakMiB);
            peak.program.rounds.push_back(p.peakMiB);
        }
        budget::describe(lesson.name, peak, "MiB", "lesson open", "bare window");
        memory.push_back(
            {lesson.name, "MiB", peak.program.median(), peak.floor.median(), 0, kMemoryLimitMiB});
    }
    fs::remove_all(work);

    budget::print(startUp);
    budget::print(startUpGerman);
    for (const budget::Line& line : memory)
        budget::print(line);
    return 0;
}
