#include "InterfaceTranslations.h"

#include "InstalledFile.h"
#include "Languages.h"
#include "TranslationDigests.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>

InterfaceTranslations::InterfaceTranslations(const QString& resourceFolder, const QStringList& languages,
                                             const QString& qtFolder)
{
    // The translator installed last is asked first, so the most wanted
    // language goes in last.
    for (auto it = languages.crbegin(); it != languages.crend(); ++it) {
        // Read as every installed file is (a regular file, under a cap, never
        // blocking), then handed to the translator, which keeps using it.
        const QString folder = Languages::localisedFolder(resourceFolder, *it);
        const QString path = QDir(folder).filePath(QStringLiteral("doodlewise.qm"));
        std::optional<QByteArray> bytes = InstalledFile::read(path, kMaxFileBytes);
        if (!bytes)
            continue;
        if (!isBuiltTranslation(*it, *bytes)) {
            qWarning().noquote() << path
                                 << "is not the translation this program was built with; it is left out";
            continue;
        }
        auto ours = std::make_unique<QTranslator>();
        if (!ours->load(reinterpret_cast<const uchar*>(bytes->constData()), int(bytes->size())))
            continue;
        mFiles.push_back(std::move(*bytes));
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

bool InterfaceTranslations::isBuiltTranslation(const QString& language, const QByteArray& bytes)
{
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    for (const TranslationDigest& built : kTranslationDigests)
        if (built.language && language == QLatin1String(built.language))
            return digest == built.sha256;
    return false;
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
