#pragma once

#include <QRect>
#include <QSize>

// Where the about window puts its controls, in design pixels of its content
// area. The version stands over the logo, inside the logo's canvas.
struct AboutLayout {
    static constexpr QSize kContent{500, 271};
    static constexpr QRect kDevelopedBy{28, 192, 423, 20};
    static constexpr QRect kIllustratedBy{28, 211, 425, 20};
    static constexpr QRect kCopyright{28, 234, 444, 29};
    static constexpr QRect kPicture{20, 58, 127, 127};
    static constexpr QRect kTitle{37, 6, 385, 58};
    static constexpr QRect kLogo{178, 76, 286, 98};
    static constexpr QRect kVersion{394, 146, 70, 20};
};
