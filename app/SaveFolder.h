#pragma once

#include <QString>

// Where the learner's files go. The first save of a run opens in the
// Pictures folder, or in the home folder when that is missing, cannot be
// written or is a link to nothing; each later one opens where the last
// went. Nothing of it outlives the run. Suggested names never take a name
// already there: "Lesson 28.jpg", then "Lesson 28 (2).jpg" and so on.
class SaveFolder {
public:
    // The folder the next save dialog opens in.
    static QString current();
    // A file was saved at `path`: later saves of the run open beside it.
    static void remember(const QString& path);

    // `pictures` when it is a folder the learner can write in, else `home`.
    static QString usable(const QString& pictures, const QString& home);
    // The first of "<stem><extension>", "<stem> (2)<extension>", ... that
    // names nothing in `folder`, not even a dangling link.
    static QString freeName(const QString& folder, const QString& stem, const QString& extension);
    // A free name in the current folder, as a full path.
    static QString suggestion(const QString& stem, const QString& extension);
};
