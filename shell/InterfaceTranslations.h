#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

// The interface in the learner's languages: for each language, most wanted
// first, the program's own translation (<lang>.lproj/doodlewise.qm in the
// resource folder) and, beside it, Qt's for the standard dialogs and
// buttons. A text the first language lacks is looked up in the next; one
// that none has stays English. Installed while this lives.
class InterfaceTranslations {
public:
    InterfaceTranslations(const QString& resourceFolder, const QStringList& languages,
                          const QString& qtFolder);
    ~InterfaceTranslations();
    InterfaceTranslations(const InterfaceTranslations&) = delete;
    InterfaceTranslations& operator=(const InterfaceTranslations&) = delete;

    // The languages whose own translation was found, in the order given.
    QStringList loaded() const { return mLoaded; }

    // Qt's own translations, as Debian installs them.
    static QString qtTranslationsFolder();

    // Whether `bytes` are the translation this build made for `language`:
    // Qt's reader follows the offsets in a file unchecked, so a damaged one
    // must never reach it.
    static bool isBuiltTranslation(const QString& language, const QByteArray& bytes);

    // The largest translation read: each language's is a few tens of KiB.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

private:
    // The translators' bytes, which they read from while installed; a
    // QByteArray's data stays put when the array is moved.
    std::vector<QByteArray> mFiles;
    std::vector<std::unique_ptr<QTranslator>> mTranslators;
    QStringList mLoaded;
};
