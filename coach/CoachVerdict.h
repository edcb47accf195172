#pragma once

#include <QCoreApplication>
#include <QString>

// How the learner's drawing compares with the page, in a few shares, and
// what the coach says about it: one to three stars and one short sentence
// for a ten-year-old.
class CoachVerdict {
    Q_DECLARE_TR_FUNCTIONS(CoachVerdict)
public:
    struct Measures {
        bool nothingDrawn = false;
        // Shares drawn closely (three stars) and near enough (two): of this
        // step's lines, of the earlier steps' (1 when there are none), and
        // of the learner's lines that lie on the page's.
        double currentClose = 0;
        double earlierClose = 1;
        double inkClose = 0;
        double currentFound = 0;
        double earlierFound = 1;
        double inkOnLines = 0;
        double distance = 0;  // per cent of the drawing's diagonal
        // A stroke of this step that is clearly missing: its name ("the
        // door") or, without one, where it lies ("at the top"), translated.
        QString missingName;
        QString missingPlace;
        QString currentName;  // this step's one named stroke, if it has one
    };

    // The bars each star must clear.
    static constexpr double kThreeStarsClose = 0.9;
    static constexpr double kThreeStarsEarlier = 0.85;
    static constexpr double kThreeStarsInk = 0.85;
    static constexpr double kThreeStarsDistance = 1.0;
    static constexpr double kTwoStarsFound = 0.7;
    static constexpr double kTwoStarsEarlier = 0.7;
    static constexpr double kTwoStarsOnLines = 0.8;
    static constexpr double kTwoStarsDistance = 2.5;

    static int stars(const Measures& m);
    static QString sentence(const Measures& m, int stars);
};
