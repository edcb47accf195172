#pragma once

#include <QtGlobal>

#include <fstream>
#include <string>

// A field of /proc/self/status given in kB ("VmHWM:", "VmRSS:"), in bytes;
// -1 where there is none.
inline qint64 processMemory(const char* field)
{
    const std::string key = field;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(key.size())) * 1024;
    return -1;
}

// The most memory this process has held so far, in bytes.
inline qint64 peakMemory()
{
    return processMemory("VmHWM:");
}

// What it holds now.
inline qint64 residentMemory()
{
    return processMemory("VmRSS:");
}

// Starts the peak again from what the process holds now (Linux 4.0 on);
// false where the system does not allow it.
inline bool restartPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}
