#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

// What a print command hands to the printer: a named document of one or
// more sheets. Sizes and drawing are in 1/72-inch units from the printable
// area's top-left corner; how many sheets there are may depend on that
// area, which only the printer knows once the learner has set up the page.
struct PrintJob {
    // The job's title in print queues and the title of a PDF.
    QString documentName;
    // Suggested, as a full path, when the learner prints to a file.
    QString fileName;
    std::function<int(QSizeF area)> sheetCount = [](QSizeF) { return 1; };
    // Draws sheet `index` (from 0) on a printable area of `area`.
    std::function<void(QPainter&, QSizeF area, int index)> paint;
};
