#pragma once

#include <QWidget>

class QPushButton;

// The see-through box that holds the pen size's two buttons, "+" above
// "-". Assistive technology sees it as the pen size: a spin button named
// "Pen size" whose value is the size in pixels, and each button says the
// size too, so that a press is heard.
class PenSizeButtons : public QWidget {
    Q_OBJECT
public:
    explicit PenSizeButtons(QWidget* parent);

    int size() const { return mSize; }
    // Shows `pixels` as the pen size.
    void showSize(int pixels);

    static QString sizeText(int pixels);

private:
    int mSize = 0;
};
