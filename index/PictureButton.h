#pragma once

#include <QPushButton>

// A lesson button of the index: a push button whose picture fills it. The
// picture would hide the style's focus mark, so the button draws its own
// frame over the picture while it has the keyboard focus.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
