/*
 * Connects a lesson's steps to the sketch canvas. openLesson reads the steps, showPage and
 * setStepLinesShown drive the tracing aid on the coach layer, and check compares the canvas buffer
 * with a page. A shown answer is taken down by dismissAnswer, which is reached from the
 * single-shot timer, from the application-wide filter that check installs, or from a page change.
 * Each of these stops the timer, removes the filter and clears the layer together.
 */
#include "LessonCoach.h"

#include "CoachLayer.h"
#include "Installation.h"
#include "LessonCatalogue.h"
#include "SketchCanv.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

LessonCoach::LessonCoach(SketchCanv* canvas, QObject* parent)
    : QObject(parent), mCanvas(canvas), mLayer(new CoachLayer(canvas, canvas->designSize())),
      mAnswerTimer(new QTimer(this))
{
    mAnswerTimer->setObjectName(QStringLiteral("coachAnswerTimer"));
    mAnswerTimer->setSingleShot(true);
    mAnswerTimer->setInterval(kAnswerMilliseconds);
    connect(mAnswerTimer, &QTimer::timeout, this, &LessonCoach::dismissAnswer);
}

QString LessonCoach::unavailableText()
{
    return tr("The steps of this lesson could not be read, so the drawing cannot be checked.");
}

void LessonCoach::openLesson(const LessonEntry& lesson)
{
    mSteps =
        LessonSteps::installed(Installation::resourceFolder(), {lesson.iLessonNumber, lesson.iFirstPage,
                                                                lesson.iLastPage, mCanvas->designSize()});
    // A newly opened lesson starts with the aid off. showPage gets the same page here, so it
    // redraws the aid without dismissing an answer.
    setStepLinesShown(false);
}

QString LessonCoach::instruction(int page) const
{
    const StepPage* p = mSteps ? mSteps->page(page) : nullptr;
    return p ? p->text : QString();
}

void LessonCoach::showPage(int page)
{
    // An answer is about the page it was given on.
    if (page != mPage)
        dismissAnswer();
    mPage = page;
    mLayer->showTracingAid(mStepLines && mSteps ? mSteps->page(page) : nullptr);
}

void LessonCoach::setStepLinesShown(bool on)
{
    // Step lines can be on only when steps were read, so a lesson without them never shows the
    // aid.
    mStepLines = on && mSteps;
    showPage(mPage);
}

std::optional<CheckResult> LessonCoach::check(int page)
{
    if (!mSteps)
        return std::nullopt;
    dismissAnswer();
    std::optional<Alignment> fixed;
    // A default Alignment passed as fixed makes the check compare in the page's own frame instead
    // of searching.
    if (mStepLines)
        fixed = Alignment{};
    std::optional<CheckResult> result = CoachCheck::run(mCanvas->mBigBuf, *mSteps, page, fixed);
    // With nothing drawn there is nothing to compare the lines with.
    if (result && result->stars > 0) {
        mLayer->showResult(*result);
        mAnswerTimer->start();
        // Filters the whole application, so a press anywhere ends the answer; dismissAnswer
        // removes the filter again.
        qApp->installEventFilter(this);
    }
    return result;
}

bool LessonCoach::showsAnswer() const
{
    return mLayer->result().has_value();
}

void LessonCoach::dismissAnswer()
{
    qApp->removeEventFilter(this);
    mAnswerTimer->stop();
    mLayer->clearResult();
}

bool LessonCoach::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    // A key that is a shortcut ("]", Backspace) never arrives as a press.
    case QEvent::ShortcutOverride:
    case QEvent::TabletPress:
    case QEvent::TouchBegin:
        // Gone before the press does anything, an undo included.
        dismissAnswer();
        break;
    default:
        break;
    }
    // The base filter does not consume the event, so the press still reaches its target once the
    // answer is gone.
    return QObject::eventFilter(watched, event);
}
