#include "HelpTextStore.h"

#include "Installation.h"
#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

HelpTextStore::HelpTextStore(std::function<QString()> folder) : mFolder(std::move(folder)) {}

QString HelpTextStore::text(const QString& fileName)
{
    Entry& entry = mEntries[fileName];
    if (entry.loaded)
        return entry.text;
    entry.loaded = true;

    const QString folder = mFolder ? mFolder() : QString();
    if (folder.isEmpty())
        return entry.text;
    QFile file(QDir(folder).filePath(fileName));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        entry.text = decode(file.readAll());
    return entry.text;
}

QString HelpTextStore::installedFolder()
{
    return Installation::resourceFolderFor(platform().executablePath());
}

QString HelpTextStore::decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

namespace {

HelpTextStore* current = nullptr;

HelpTextStore& programStore()
{
    static HelpTextStore store(&HelpTextStore::installedFolder);
    return store;
}

} // namespace

HelpTextStore& helpTexts()
{
    return current ? *current : programStore();
}

void setHelpTexts(HelpTextStore* store)
{
    current = store;
}
