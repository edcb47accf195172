#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class LessonSource;
class PageRenderer;

// Checks that every page of a lesson is a step a learner can see and take:
// it adds ink to the page before, it does not draw over most of what is
// already finished, and the instructions keep one text size. And that the
// finished drawing fills its art box and keeps no guide the learner was
// never told to rub out.
class LessonCheck {
public:
    struct Page {
        int number = 0;       // page number in the pack
        int addedInk = 0;     // pixels inked that the page before left blank (guides included)
        int redrawnInk = 0;   // pixels of the new strokes lying on finished lines of earlier steps
        int finishedInk = 0;  // pixels of those finished lines
        int textSize = 0;     // the instruction's size in pixels
        int parts = 0;        // the parts the step adds
        int panelShare = 0;   // percent of its panel's height the instruction takes at 18 px
    };

    // A page adds nothing when its new ink is below this share of the
    // finished drawing, and redraws the picture above this share of it.
    static constexpr double kLeastAdded = 0.005;
    static constexpr double kMostRedrawn = 0.5;
    // The finished drawing spans at least this share of the art box one way,
    // and kLeastFillOther the other way.
    static constexpr double kLeastFill = 0.60;
    static constexpr double kLeastFillOther = 0.45;
    // A guide the finished lines cover to this share is gone over, not left.
    static constexpr double kGoneOver = 0.8;

    LessonCheck(QString name, std::vector<Page> pages, int drawingInk);
    // Measures each page of `source` as `renderer` prints it.
    static LessonCheck measure(const QString& name, const LessonSource& source, const PageRenderer& renderer);

    const std::vector<Page>& pages() const { return m_pages; }
    int drawingInk() const { return m_drawingInk; }
    // The share of the art box's width and height the finished drawing spans.
    double fillAcross() const { return m_fillAcross; }
    double fillDown() const { return m_fillDown; }
    // One message a fault, each naming the lesson and the page; empty when it passes.
    QStringList faults() const;
    // A line a page: the ink it adds and redraws, and its text size.
    QString report() const;

private:
    QString m_name;
    std::vector<Page> m_pages;
    int m_drawingInk = 0;  // pixels of the finished drawing
    double m_fillAcross = 1;
    double m_fillDown = 1;
    int m_lastPage = 0;
    QStringList m_leftGuides;  // "page 12: the centre line", never rubbed out nor gone over
};
