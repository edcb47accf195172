#pragma once

#include "BackdropCanvas.h"

// The colour strip: shows the installed strip picture, frames the cell of
// the chosen colour, and reports the pointer. It takes a press so that the
// release comes back to it, wherever the pointer is by then.
//
// From the keyboard it is a list of the strip's named colours: Tab reaches
// it, the arrow keys, Home and End move a focus frame from cell to cell, and
// Space or Return picks the colour under the frame. Assistive technology
// sees the same list, with the chosen colour selected.
class ColourStrip : public BackdropCanvas {
    Q_OBJECT
public:
    ColourStrip(PictureItem& picture, const QRect& design, QWidget* parent);

    // Frames the cell that shows `colour`; no cell shows white, the eraser's.
    void showChosen(QColor colour);
    // The framed cell, in the strip's design pixels; empty when none is.
    QRect chosenCell() const { return mChosenCell; }
    // The colour the chosen cell shows, or -1 when none is framed.
    int chosenIndex() const { return mChosenIndex; }

    // The cell the keyboard is on, by its index in the strip's colours.
    int currentIndex() const { return mCurrent; }
    void setCurrentIndex(int index);
    // Where the cell of colour `index` shows, in the strip's design pixels;
    // empty when the strip's picture does not show it.
    QRect cellOf(int index) const;
    // Picks the colour of cell `index`, as Space does on it.
    void pick(int index);

signals:
    void released(QPoint at);  // in the strip's design pixels; may lie outside it
    void picked(QColor colour);
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Tells assistive technology which cell has the focus.
    void announceCurrent();

    QRect mChosenCell;
    int mChosenIndex = -1;
    int mCurrent = 0;
};
