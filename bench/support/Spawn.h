#pragma once

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

// Whole processes run to their end, with what they cost: the benchmarks
// that time the program from launch, or read its peak memory, use these.
namespace spawn {

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
    int status = -1;
};

// Runs `argv` to its end with `env` (the caller's own when empty); its
// output goes to `output`, or nowhere when that is empty, and its errors
// nowhere.
inline Run run(const std::vector<std::string>& argv, const std::string& output = {},
               const std::vector<std::string>& env = {})
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, output.empty() ? "/dev/null" : output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Run result;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], &files, nullptr, args.data(), env.empty() ? environ : envp.data()) != 0) {
        posix_spawn_file_actions_destroy(&files);
        return result;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    result.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                   + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    result.peakMiB = usage.ru_maxrss / 1024.0;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    posix_spawn_file_actions_destroy(&files);
    return result;
}

inline bool failed(const Run& r, const std::vector<std::string>& argv)
{
    if (r.status == 0)
        return false;
    std::fprintf(stderr, "%s failed (status %d)\n", argv[0].c_str(), r.status);
    return true;
}

}  // namespace spawn
