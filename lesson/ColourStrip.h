#pragma once

#include "BackdropCanvas.h"

// The colour strip: shows the installed strip picture, frames the cell of
// the chosen colour, and reports the pointer. It takes a press so that the
// release comes back to it, wherever the pointer is by then.
class ColourStrip : public BackdropCanvas {
    Q_OBJECT
public:
    using BackdropCanvas::BackdropCanvas;

    // Frames the cell that shows `colour`; no cell shows white, the eraser's.
    void showChosen(QColor colour);
    // The framed cell, in the strip's design pixels; empty when none is.
    QRect chosenCell() const { return mChosenCell; }

signals:
    void released(QPoint at);  // in the strip's design pixels; may lie outside it
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect mChosenCell;
};
