#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

// The budget lines every benchmark ends with, in one form:
//
//   budget <name> measured <v> <unit> floor <v> <unit> ratio <r> limit <l> ok|MISS
//
// The floor is measured in the same run, alternating with the program, so
// load from elsewhere on the machine falls on both alike. A limit is a
// ratio ("1.4"), an absolute figure with its unit ("15us", "60MiB"), or
// both ("1.5,1000us"); the line says ok only when every part holds. make
// bench gathers the lines of all benchmarks at its end.
namespace budget {

inline double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::size_t(q * double(v.size() - 1) + 0.5)];
}

// Medians and quartiles of the rounds of one side.
struct Sample {
    std::vector<double> rounds;
    double median() const { return quantile(rounds, 0.5); }
    double low() const { return quantile(rounds, 0.25); }
    double high() const { return quantile(rounds, 0.75); }
};

struct Pair {
    Sample program;
    Sample floor;
};

// Microseconds of CPU time the whole process spent per call of `work`,
// timed over `calls` calls: what the machine's other load does not stretch.
inline double timed(const std::function<void()>& work, int calls)
{
    const auto cpuNs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
    };
    const double start = cpuNs();
    for (int i = 0; i < calls; ++i)
        work();
    return (cpuNs() - start) / 1000.0 / calls;
}

// `rounds` rounds of `calls` calls of the program, then as many of the
// floor; a few untimed rounds first warm the caches.
inline Pair alternate(const std::function<void()>& program, const std::function<void()>& floor, int rounds,
                      int calls)
{
    for (int i = 0; i < 2; ++i) {
        timed(program, calls);
        timed(floor, calls);
    }
    Pair pair;
    for (int round = 0; round < rounds; ++round) {
        pair.program.rounds.push_back(timed(program, calls));
        pair.floor.rounds.push_back(timed(floor, calls));
    }
    return pair;
}

struct Line {
    std::string name;
    std::string unit;
    double measured = 0;
    double floor = 0;
    double ratioLimit = 0;     // 0: no ratio limit
    double absoluteLimit = 0;  // in `unit`; 0: no absolute limit
    bool alsoHolds = true;     // a further condition, told on a line of its own
};

inline bool holds(const Line& line)
{
    const double ratio = line.measured / line.floor;
    return line.alsoHolds && (line.ratioLimit <= 0 || ratio <= line.ratioLimit)
           && (line.absoluteLimit <= 0 || line.measured <= line.absoluteLimit);
}

inline void print(const Line& line)
{
    char limit[64];
    if (line.ratioLimit > 0 && line.absoluteLimit > 0)
        std::snprintf(limit, sizeof limit, "%g,%g%s", line.ratioLimit, line.absoluteLimit, line.unit.c_str());
    else if (line.absoluteLimit > 0)
        std::snprintf(limit, sizeof limit, "%g%s", line.absoluteLimit, line.unit.c_str());
    else
        std::snprintf(limit, sizeof limit, "%g", line.ratioLimit);
    const char* unit = line.unit.c_str();
    std::printf("budget %s measured %.2f %s floor %.2f %s ratio %.2f limit %s %s\n", line.name.c_str(),
                line.measured, unit, line.floor, unit, line.measured / line.floor, limit,
                holds(line) ? "ok" : "MISS");
    std::fflush(stdout);
}

// The spread behind a line: rounds, medians and quartiles of both sides.
inline void describe(const char* name, const Pair& pair, const char* unit, const char* program,
                     const char* floor)
{
    std::printf("%s: %zu rounds; %s median %.2f %s (IQR %.2f-%.2f), %s median %.2f %s (IQR %.2f-%.2f)\n",
                name, pair.program.rounds.size(), program, pair.program.median(), unit, pair.program.low(),
                pair.program.high(), floor, pair.floor.median(), unit, pair.floor.low(), pair.floor.high());
}

}  // namespace budget
