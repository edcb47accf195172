#pragma once

#include "FocusFramedButton.h"

// The tool toggles Pen, Line and Oval: buttons that show pressed for the
// chosen tool, which assistive technology sees as radio buttons, checked
// while pressed. Unlike radio buttons, all three may show released (a
// click on the pressed one releases it); the tool bar decides.
class ToolToggle : public FocusFramedButton {
    Q_OBJECT
public:
    ToolToggle(const QString& caption, QWidget* parent);
};

// The see-through group that holds the three toggles, so that assistive
// technology counts them as one choice: "Pen, radio button, 1 of 3".
class ToolToggleGroup : public QWidget {
    Q_OBJECT
public:
    explicit ToolToggleGroup(QWidget* parent);
};
