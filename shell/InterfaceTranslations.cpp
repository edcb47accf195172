#include "InterfaceTranslations.h"

#include "Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

InterfaceTranslations::InterfaceTranslations(const QString& resourceFolder, const QStringList& languages,
                                             const QString& qtFolder)
{
    // The translator installed last is asked first, so the most wanted
    // language goes in last.
    for (auto it = languages.crbegin(); it != languages.crend(); ++it) {
        auto ours = std::make_unique<QTranslator>();
        const QString folder = Languages::localisedFolder(resourceFolder, *it);
        if (!ours->load(QStringLiteral("doodlewise"), folder))
            continue;
        mLoaded.prepend(*it);
        // Qt's dialogs follow only a language the program itself speaks, so
        // a window never mixes two.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + *it, qtFolder)) {
            QCoreApplication::installTranslator(qt.get());
            mTranslators.push_back(std::move(qt));
        }
        QCoreApplication::installTranslator(ours.get());
        mTranslators.push_back(std::move(ours));
    }
}

InterfaceTranslations::~InterfaceTranslations()
{
    for (const auto& translator : mTranslators)
        QCoreApplication::removeTranslator(translator.get());
}

QString InterfaceTranslations::qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
