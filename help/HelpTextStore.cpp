#include "HelpTextStore.h"

#include "Installation.h"
#include "InstalledFile.h"
#include "Languages.h"
#include "Platform.h"

#include <QDir>
#include <QStringDecoder>

HelpTextStore::HelpTextStore(std::function<QString()> folder) : mFolder(std::move(folder)) {}

std::optional<QString> HelpTextStore::text(const QString& fileName)
{
    Entry& entry = mEntries[fileName];
    if (entry.loaded)
        return entry.text;
    entry.loaded = true;

    const QString folder = mFolder ? mFolder() : QString();
    if (folder.isEmpty())
        return entry.text;
    // The learner's language first, from its folder beside the English texts;
    // a text not translated yet is read in English.
    QStringList candidates;
    for (const QString& language : Languages::preferred())
        candidates << QDir(Languages::localisedFolder(folder, language)).filePath(fileName);
    candidates << QDir(folder).filePath(fileName);
    for (const QString& path : candidates) {
        if (std::optional<QByteArray> bytes = InstalledFile::read(path, kMaxFileBytes)) {
            entry.text = decode(*bytes);
            break;
        }
    }
    return entry.text;
}

QString HelpTextStore::installedFolder()
{
    return Installation::resourceFolderFor(platform().executablePath());
}

QString HelpTextStore::decode(const QByteArray& bytes)
{
    // Stateless: a decoder that expects more input keeps a sequence cut off
    // at the end to itself, so a Latin-1 file ending in "é" lost its last
    // letter instead of being read as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // Saved on Windows, lines end in CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return withShortLines(text);
}

QString HelpTextStore::withShortLines(QString text)
{
    // Laying out one paragraph costs the square of its length: a megabyte on
    // one line takes a minute. Real help paragraphs are a few hundred
    // characters, so only a broken file is ever cut.
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n'))
            lineStart = i + 1;
        else if (i - lineStart >= kMaxLineLength) {
            // Never between the two halves of a character beyond 16 bits.
            if (text.at(i).isLowSurrogate())
                --i;
            text.insert(i, QLatin1Char('\n'));
            lineStart = i + 1;
        }
    }
    return text;
}

namespace {

HelpTextStore* current = nullptr;

HelpTextStore& programStore()
{
    static HelpTextStore store(&HelpTextStore::installedFolder);
    return store;
}

}  // namespace

HelpTextStore& helpTexts()
{
    return current ? *current : programStore();
}

void setHelpTexts(HelpTextStore* store)
{
    current = store;
}
