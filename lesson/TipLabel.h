#pragma once

#include <QLabel>

// The lesson window's tip line, which can also answer the learner: an
// answer replaces the tip and is announced to assistive technology. Qt has
// no announcement of its own here, so the label then shows itself anew as
// an alert, which screen readers speak as it appears.
class TipLabel : public QLabel {
    Q_OBJECT
public:
    TipLabel(const QString& text, QWidget* parent);

    void announce(const QString& text);
    bool isAnnouncing() const { return mAnnouncing; }

private:
    bool mAnnouncing = false;
};
