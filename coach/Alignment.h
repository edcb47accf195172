#pragma once

#include <QPointF>

// Where the learner drew the lesson's drawing: a canvas point is the page
// point scaled about the page's corner and moved, the aspect kept.
struct Alignment {
    double scale = 1.0;
    QPointF offset;

    QPointF toCanvas(QPointF page) const { return page * scale + offset; }
    QPointF toPage(QPointF canvas) const { return (canvas - offset) / scale; }
};
