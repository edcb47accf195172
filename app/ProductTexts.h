#pragma once

#include "ProductConfig.h"

#include <QCoreApplication>
#include <QString>

// The product's own texts that several windows and the printed sheet share,
// fixed when the program is built. The version, the maker and the web address
// come from the build, so a new version or a rebrand is one setting.

inline QString productName()
{
    return QStringLiteral("Doodlewise");
}

inline QString makerName()
{
    return QStringLiteral(DOODLE_MAKER);
}

// The product web page, shown and opened by the link labels.
inline QString webAddress()
{
    return QStringLiteral(DOODLE_WEB_ADDRESS);
}

// Drawn in white over the small logo in the about window.
inline QString version()
{
    return QStringLiteral(DOODLE_VERSION);
}

inline QString versionLabel()
{
    return QStringLiteral("v") + version();
}

inline QString developerCredit()
{
    return QCoreApplication::translate("ProductTexts", "Software developed by %1.").arg(makerName());
}

inline QString artworkCredit()
{
    return QCoreApplication::translate("ProductTexts", "Interface graphics, lessons and artwork by %1.")
        .arg(makerName());
}

inline QString copyrightLine()
{
    return QCoreApplication::translate("ProductTexts",
                                       "%1 %2, copyright \u00a9 2026 %3. All rights reserved. "
                                       "Lesson pages may be printed for the learner's own practice.")
        .arg(productName(), version(), makerName());
}

// The footer line of the printed practice sheet.
inline QString printCreditLine()
{
    return QCoreApplication::translate(
               "ProductTexts", "%1 %2 \u2013 drawing lessons. Copyright \u00a9 2026 %3. All rights reserved.")
        .arg(productName(), version(), makerName());
}
