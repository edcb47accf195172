#pragma once

#include "BackdropCanvas.h"

// The page area of a lesson page window: the page picture at its own size
// from the top-left corner, cut off at the area's edges. A page that could
// not be read leaves the area without a picture and says so in one line.
// Assistive technology sees a picture named after the step it shows.
class PageArea : public BackdropCanvas {
    Q_OBJECT
public:
    explicit PageArea(QWidget* parent = nullptr);

    // Only the part that shows is kept.
    void showPage(const QImage& picture);
    void showUnreadable();
    bool isUnreadable() const { return mUnreadable; }
    // Names the area "Step N of M" and describes it with the step's
    // instruction, so that a screen reader announces each new page.
    void showStep(int step, int steps, const QString& instruction);

    static QString unreadableText();
    // What of `picture` an area of `area` shows, as the screen takes it.
    static QImage shownPart(const QImage& picture, QSize area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool mUnreadable = false;
};
