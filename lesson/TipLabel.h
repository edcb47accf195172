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
    // The tip again, after an answer or a notice.
    void showTip(const QString& text);
    bool isAnnouncing() const { return mAnnouncing; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Room above the first line for marks that rise past the font's ascent
    // (the dots of a capital Ü), which the label's top would cut off.
    void fitAccents();

    bool mAnnouncing = false;
};
