#pragma once

#include <QRect>
#include <QSize>

// Where the help window puts its controls, in design pixels of its content
// area. The topic links stand in one column, each at its topic's top edge.
struct HelpLayout {
    static constexpr QSize kContent{700, 500};
    static constexpr QRect kText{201, 8, 493, 461};
    static constexpr QRect kWebLink{201, 473, 493, 20};
    static constexpr int kTopicLeft = 20;
    static constexpr QSize kTopic{175, 20};

    static constexpr QRect topic(int top) { return QRect(QPoint(kTopicLeft, top), kTopic); }
};
