#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the index window puts things, in pixels of its content area.
// Button i (0 to 49) stands for lesson i + 1; ten buttons to a tab page,
// two rows of five.
struct IndexLayout {
    static constexpr QSize kContent{1005, 550};
    static constexpr QRect kTabPanel{54, 100, 917, 430};
    static constexpr QRect kPortrait{100, -5, 73, 120};
    static constexpr QRect kLogo{394, 1, 286, 100};
    static constexpr QRect kWebLink{56, 529, 915, 20};
    static constexpr QSize kButton{128, 128};
    static constexpr int kTabs = 5;
    static constexpr int kButtonsPerTab = 10;

    static int tabOf(int button) { return button / kButtonsPerTab; }
    static QRect buttonRect(int button);

    // A row band behind one row of a tab page's buttons.
    struct Band {
        QRect rect;
        QColor topLeftBorder;
    };
    // row 0 is the upper row, 1 the lower.
    static Band band(int tab, int row);
};
