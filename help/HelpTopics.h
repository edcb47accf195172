#pragma once

#include <QtGlobal>
#include <array>

// The help window's texts: the start text and the topics its links choose,
// each with the file it is read from.
struct HelpTopic {
    const char* control;  // the link label's name
    const char* caption;
    int top;  // the link's top edge in the window
    const char* fileName;
};

inline constexpr const char* kHelpStartFile = "ReadMeFirst0.txt";

inline constexpr std::array<HelpTopic, 7> kHelpTopics{{
    {"StaticText2", QT_TRANSLATE_NOOP("HelpWindow", "General Information"), 32, "ReadMeFirstMac1.txt"},
    {"StaticText3", QT_TRANSLATE_NOOP("HelpWindow", "System Requirements"), 62, "ReadMeFirstMac2.txt"},
    {"StaticText4", QT_TRANSLATE_NOOP("HelpWindow", "What's new in this version?"), 92,
     "ReadMeFirstMac3.txt"},
    {"StaticText5", QT_TRANSLATE_NOOP("HelpWindow", "Frequently Asked Questions"), 122,
     "ReadMeFirstMac4.txt"},
    {"StaticText7", QT_TRANSLATE_NOOP("HelpWindow", "Support"), 182, "ReadMeFirst6.txt"},
    {"StaticText8", QT_TRANSLATE_NOOP("HelpWindow", "Use and Distribution"), 212, "ReadMeFirst7.txt"},
    {"StaticText9", QT_TRANSLATE_NOOP("HelpWindow", "Other Titles"), 242, "ReadMeFirstMac8.txt"},
}};
