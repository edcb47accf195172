#pragma once

#include <QRect>

class QPainter;

// The program's mark for the control that has the keyboard focus: a warm
// band along the inside of its edge with a dark line inside the band, so it
// shows on light pictures and dark buttons alike. `band` is the band's width
// in pixels.
void drawFocusFrame(QPainter& g, const QRect& r, int band = 2);
