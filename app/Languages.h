#pragma once

#include <QString>
#include <QStringList>

// The languages the learner reads, most wanted first, as the names of the
// bundle's localised folders ("de" for de.lproj). English is what the
// program is written in: it ends the list, since a learner who puts it
// before German wants English rather than a German text.
class Languages {
public:
    // "de-DE", "fr", "en-GB", "es" gives "de", "fr": regions dropped, each
    // language once, nothing from English on.
    static QStringList fromUiLanguages(const QStringList& uiLanguages);

    // The running program's: the system's languages (LANGUAGE=de:fr gives
    // both), unless set.
    static QStringList preferred();
    // Tests choose their own; an empty list means English alone. useSystem()
    // goes back to the system's.
    static void setPreferred(const QStringList& languages);
    static void useSystem();

    // <resourceFolder>/<language>.lproj: where a language's pack, help texts,
    // step files and interface translation lie.
    static QString localisedFolder(const QString& resourceFolder, const QString& language);
};
