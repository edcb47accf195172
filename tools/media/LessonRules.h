#pragma once

#include <QString>
#include <QStringList>

class LessonSource;

// The rules a lesson's source must keep that need no picture: every part of
// a step is named in its text (a row of alike marks, grouped, is one part)
// and a step adds few of them; nothing is dashed, since the tools draw no
// dashed lines; colours and colour words are the colour strip's; and the
// guides a step rubs out are guides drawn before it, named in its text with
// the Eraser.
class LessonRules {
public:
    // A step adds at most this many parts, its guides included.
    static constexpr int kMostParts = 4;

    // One message a fault, each naming `name` and the page; empty when it passes.
    static QStringList faults(const QString& name, const LessonSource& source);
    // Whether `text` names the thing `title` calls "the left ear": its last
    // word, in the singular or the plural, is a word of the text.
    static bool names(const QString& text, const QString& title);
};
