/*
 * Reduces the system's interface language names to bare lowercase codes, each listed once and
 * stopping at English or "c". The result is cached in a function-local optional, so the system is
 * asked only on the first preferred() call; setPreferred() replaces the cache and useSystem()
 * empties it, so the next call asks again.
 */
#include "Languages.h"

#include <QDir>
#include <QLocale>
#include <optional>

namespace {

// An empty optional means not yet decided, unlike an engaged empty list, which means English
// alone.
std::optional<QStringList>& chosen()
{
    static std::optional<QStringList> languages;
    return languages;
}

}  // namespace

QStringList Languages::fromUiLanguages(const QStringList& uiLanguages)
{
    QStringList languages;
    for (const QString& ui : uiLanguages) {
        // "de-DE", "de_DE.UTF-8" and "de" all name German.
        const QString language = ui.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            break;
        if (!language.isEmpty() && !languages.contains(language))
            languages << language;
    }
    return languages;
}

QStringList Languages::preferred()
{
    if (!chosen())
        chosen() = fromUiLanguages(QLocale::system().uiLanguages());
    return *chosen();
}

void Languages::setPreferred(const QStringList& languages)
{
    chosen() = languages;
}

void Languages::useSystem()
{
    chosen().reset();
}

QString Languages::localisedFolder(const QString& resourceFolder, const QString& language)
{
    return QDir(resourceFolder).filePath(language + QStringLiteral(".lproj"));
}
