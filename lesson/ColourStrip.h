#pragma once

#include "BackdropCanvas.h"

// The colour strip: shows the installed strip picture and reports the
// pointer. It takes a press so that the release comes back to it, wherever
// the pointer is by then.
class ColourStrip : public BackdropCanvas {
    Q_OBJECT
public:
    using BackdropCanvas::BackdropCanvas;

signals:
    void released(QPoint at);  // in the strip's pixels; may lie outside it
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
