#pragma once

#include <QByteArray>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// One stroke of a lesson's drawing as a page lists it: an element of the
// lesson source (or a group with its own name), as polylines in page pixels.
struct StepStroke {
    int step = 0;            // the step that draws it, 1 … the page's step
    bool guide = false;      // a construction line
    bool rubbedOut = false;  // a guide that a step up to this page rubs out
    QString name;            // what it is ("the door"), when the source says
    std::vector<QPolygonF> lines;
};

// One page of a lesson: its instruction and every stroke of the drawing up
// to and including its step.
struct StepPage {
    int page = 0;  // the page's number in the catalogue
    int step = 0;  // 1 … the lesson's page count
    QString text;
    std::vector<StepStroke> strokes;

    bool isNew(const StepStroke& stroke) const { return stroke.step == step; }
};

// The steps of one lesson, as the media build installs them
// (resources/lessons/FORMAT.md, "Step files"). A file is read whole and
// trusted only within the bounds below: anything outside them, a page
// outside the lesson or one missing, refuses the whole file.
class LessonSteps {
public:
    // What the file must be about: the catalogue's lesson.
    struct Expected {
        int lesson = 0;
        int firstPage = 0;
        int lastPage = 0;
        QSize pageSize;
    };

    // Bounds several times what the largest lesson needs; a file past them
    // is not a lesson's.
    static constexpr qint64 kMostBytes = 1024 * 1024;
    static constexpr int kMostTextLength = 1000;
    static constexpr int kMostStrokes = 500;      // on one page
    static constexpr int kMostPoints = 20000;     // on one page
    static constexpr int kMostNameLength = 80;    // a stroke's name
    static constexpr double kMostOutside = 50.0;  // how far a point may lie off the page, in pixels

    static std::optional<LessonSteps> parse(const QByteArray& json, const Expected& expected, QString* error);
    // The file at `path`, read as an installed file no bigger than kMostBytes.
    static std::optional<LessonSteps> load(const QString& path, const Expected& expected, QString* error);
    // The lesson's file in the folder `steps/` of `folder` (the resource
    // folder, or one language's within it), for the lesson window: nothing
    // when it cannot be used, with one warning in doodlewise.coach saying
    // why; the coach is then off for that lesson.
    static std::optional<LessonSteps> installed(const QString& folder, const Expected& expected);

    // The file's text: one line a stroke, coordinates to a tenth of a pixel.
    QByteArray toJson() const;

    LessonSteps() = default;
    LessonSteps(int lesson, QSize pageSize, std::vector<StepPage> pages);

    int lesson() const { return m_lesson; }
    QSize pageSize() const { return m_pageSize; }
    const std::vector<StepPage>& pages() const { return m_pages; }
    // The page with that number, or nullptr.
    const StepPage* page(int number) const;

    // The file's name for a lesson: "lesson-07.json".
    static QString fileName(int lesson);

private:
    int m_lesson = 0;
    QSize m_pageSize;
    std::vector<StepPage> m_pages;
};
