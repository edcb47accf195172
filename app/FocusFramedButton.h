#pragma once

#include <QPushButton>

// A push button that the keyboard reaches with Tab and presses with Space,
// marked with the program's focus frame while it has the focus. A click
// leaves no focus behind, so the mouse sees the button as it always was.
class FocusFramedButton : public QPushButton {
    Q_OBJECT
public:
    FocusFramedButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
