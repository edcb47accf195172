#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

// A language's lesson texts: translations/lessons_<lang>.ts, kept with Qt
// Linguist like the interface's. One context per lesson ("lesson-28"), one
// message per step whose source is the step's English instruction; the
// context "Page" holds the words printed on every page ("Step %1 of %2").
//
// A translation counts only when it is finished and its source is the
// lesson's English text as it is now: a text changed since it was
// translated falls back to English until a translator has looked again.
class LessonTexts {
public:
    struct Message {
        QString source;
        QString translation;
        bool finished = false;
        QString oldSource;  // the source it was translated from, when that changed
        QString note;       // for the translator: which page and step
    };

    // An absent file is an empty one; a file that is not a translation file
    // gives nothing and `error`.
    static std::optional<LessonTexts> read(const QString& path, QString* error);
    // Written as lupdate writes, so Linguist and lupdate take it as theirs.
    bool write(const QString& path, QString* error) const;

    // The context of lesson `lesson`: "lesson-07".
    static QString contextOf(int lesson);
    static QString pageContext() { return QStringLiteral("Page"); }
    static QString stepHeading() { return QStringLiteral("Step %1 of %2"); }

    // The finished translation of `source` in `context`, else `source`.
    QString translate(const QString& context, const QString& source) const;
    // `sources` in `context`, each translated where it is finished.
    QStringList translate(const QString& context, const QStringList& sources) const;
    // How many of `sources` have a finished translation.
    int finishedCount(const QString& context, const QStringList& sources) const;

    // Makes `context` hold `sources`, in order, with the given notes:
    // a source already there keeps its translation; a step whose English
    // changed (found by its note, when no other message has that note)
    // keeps the old translation as a start, unfinished, with the old source
    // beside it; a new one starts empty. Others are dropped.
    void update(const QString& context, const QStringList& sources, const QStringList& notes);

    QString language;  // "de"
    std::map<QString, std::vector<Message>> contexts;
};
