#pragma once

#include "Platform.h"

#include <QString>
#include <cstdint>

// The oldest host system the program agrees to run on.
struct SystemRequirement {
    QString systemName;
    SystemVersion minimum;

    static SystemRequirement macOS();        // Mac OS X 10.4
    static SystemRequirement linuxKernel();  // Linux 3.17
    static SystemRequirement current();      // the rule of the host this build is for

    // A version the host would not tell passes: the program gives it the benefit of the doubt.
    bool isMetBy(const std::optional<SystemVersion>& version) const;
    // "This program requires Mac OS X 10.4 or higher."
    QString message() const;
};

// Mac OS packs its version as hexadecimal digits: 0x1040 is 10.4.0, 0x1039 is 10.3.9.
SystemVersion versionFromPackedMac(std::uint32_t packed);
