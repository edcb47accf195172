#pragma once

#include "CoachCheck.h"

#include <QImage>
#include <QWidget>

#include <optional>

struct StepPage;

// What the coach shows on the sketch canvas without ever drawing into it: a
// transparent child over the whole canvas, taking no pointer. The tracing
// aid lies under the learner's ink (it darkens only what is lighter than
// itself, so the paper takes it and the ink stays as drawn); a check's
// answer lies over it. Saving and printing read the canvas's buffer and so
// never see either. Everything is given in the canvas's design pixels and
// shown at whatever size the canvas shows.
class CoachLayer : public QWidget {
    Q_OBJECT
public:
    // Covers `canvas`, whose drawing is `design` pixels big.
    CoachLayer(QWidget* canvas, QSize design);

    // The page's lines as the aid, or none.
    void showTracingAid(const StepPage* page);
    bool showsTracingAid() const { return !mAid.isNull(); }
    void showResult(const CheckResult& result);
    void clearResult();
    const std::optional<CheckResult>& result() const { return mResult; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToCanvas();
    void updateVisibility();

    QSize mDesign;
    // The aid drawn once a page at the size the canvas shows, so a stroke's
    // repaint costs one small copy.
    QImage mAid;
    const StepPage* mAidPage = nullptr;
    std::optional<CheckResult> mResult;
};
