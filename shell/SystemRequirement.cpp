/*
 * Holds the minimum system version for each host, checks a reported version against it and words
 * the refusal.
 */
#include "SystemRequirement.h"

#include <QCoreApplication>

SystemRequirement SystemRequirement::macOS()
{
    return {QStringLiteral("Mac OS X"), {10, 4, 0}};
}

SystemRequirement SystemRequirement::linuxKernel()
{
    // The floor we test against; nothing older has been tried with Qt 6.
    return {QStringLiteral("Linux"), {3, 17, 0}};
}

SystemRequirement SystemRequirement::current()
{
#ifdef Q_OS_MACOS
    return macOS();
#else
    return linuxKernel();
#endif
}

bool SystemRequirement::isMetBy(const std::optional<SystemVersion>& version) const
{
    // A version the host did not give counts as met; otherwise the comparison is the ordering
    // SystemVersion defines.
    return !version || *version >= minimum;
}

QString SystemRequirement::message() const
{
    QString version = QStringLiteral("%1.%2").arg(minimum.major).arg(minimum.minor);
    // The patch is shown only when it is nonzero, so 10.4.0 reads "10.4" and 3.17.0 reads "3.17".
    if (minimum.patch)
        version += QStringLiteral(".%1").arg(minimum.patch);
    return QCoreApplication::translate("SystemRequirement", "This program requires %1 %2 or higher.")
        .arg(systemName, version);
}

SystemVersion versionFromPackedMac(std::uint32_t packed)
{
    // The top two nibbles are the two decimal digits of the major: 0x1039 gives 1*10+0 = 10, then
    // minor 3 and patch 9.
    const int major = int((packed >> 12) & 0xf) * 10 + int((packed >> 8) & 0xf);
    return {major, int((packed >> 4) & 0xf), int(packed & 0xf)};
}
