#pragma once

#include <QString>
#include <functional>
#include <map>
#include <optional>

// The help texts, in the learner's language where it has them (Languages),
// read from the installation on first use and kept for the
// rest of the run, so every help window shows the same text without going
// back to the disk. A file is read at most once, whatever the outcome: one
// that is missing or unreadable stays so until the program restarts.
//
// Files are UTF-8; a file that is not valid UTF-8 is taken as Latin-1 so
// that it still reads rather than showing replacement marks. Only regular
// files up to kMaxFileBytes are read, as installed files are.
class HelpTextStore {
public:
    // `folder` names the folder the texts lie in; it is asked on each first read.
    explicit HelpTextStore(std::function<QString()> folder);

    // The text, or nothing when the file is missing, unreadable or refused.
    std::optional<QString> text(const QString& fileName);

    // The folder named "Resources" beside the one holding the running
    // executable: the bundle's Contents/Resources.
    static QString installedFolder();
    static QString decode(const QByteArray& bytes);

    // A hundred times the longest help text (7 KiB); laying out a much
    // bigger file would take minutes.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;
    // Longer lines are broken, so that no paragraph takes long to lay out.
    static constexpr qsizetype kMaxLineLength = 4096;

private:
    static QString withShortLines(QString text);

    struct Entry {
        bool loaded = false;
        std::optional<QString> text;
    };

    std::function<QString()> mFolder;
    std::map<QString, Entry> mEntries;
};

// The store of the running program, reading from the resource folder beside
// the executable.
HelpTextStore& helpTexts();
// Puts `store` in its place (nullptr restores the program's own); the caller
// keeps ownership. Tests use this to start from an empty store.
void setHelpTexts(HelpTextStore* store);
