#pragma once

#include "CoachCheck.h"
#include "LessonSteps.h"

#include <QObject>
#include <QString>

#include <optional>

class CoachLayer;
struct LessonEntry;
class QTimer;
class SketchCanv;

// The coach as a lesson window uses it: the lesson's steps read once, the
// check of the canvas's drawing against a page, and the two pictures it
// shows on the canvas (CoachLayer). A check's answer stays for
// kAnswerMilliseconds or until the next press of a mouse button or a key
// anywhere in the program, whichever comes first. A lesson without a usable
// step file has no coach: checks and the tracing aid are refused, and
// everything else goes on as before.
class LessonCoach : public QObject {
    Q_OBJECT
public:
    static constexpr int kAnswerMilliseconds = 4000;

    LessonCoach(SketchCanv* canvas, QObject* parent);

    // Reads the lesson's steps from the installation; a file that cannot be
    // used leaves the coach off, with one warning in doodlewise.coach.
    void openLesson(const LessonEntry& lesson);
    bool isAvailable() const { return mSteps.has_value(); }
    // Why the coach is off, for the learner.
    static QString unavailableText();

    // The page's instruction, empty without steps.
    QString instruction(int page) const;

    // The page the tracing aid follows.
    void showPage(int page);
    void setStepLinesShown(bool on);
    bool stepLinesShown() const { return mStepLines; }

    // Compares the drawing with `page` and shows the answer on the canvas;
    // nothing when the coach is off. With the step lines shown, the
    // learner drew in the page's own frame and nothing is searched.
    std::optional<CheckResult> check(int page);
    bool showsAnswer() const;
    void dismissAnswer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SketchCanv* mCanvas;
    CoachLayer* mLayer;
    QTimer* mAnswerTimer;
    std::optional<LessonSteps> mSteps;
    int mPage = 0;
    bool mStepLines = false;
};
