#pragma once

#include <QtGlobal>

#include <fstream>
#include <string>

// The most memory this process has held so far, in bytes.
inline qint64 peakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    return -1;
}
