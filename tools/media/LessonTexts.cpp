/*
 * Reads and writes a language's lesson translations as Qt Linguist .ts files, held as a map from
 * context name to its messages. read walks the stream's start elements. It remembers the latest
 * context name and fills one Message, which is appended to that context when its translation
 * element is reached; write emits the same structure. update rebuilds one context in the order of
 * the given English sources, carrying translations over by source, or else by a note that only one
 * new message has.
 */
#include "LessonTexts.h"

#include "OutputFile.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

std::optional<LessonTexts> LessonTexts::read(const QString& path, QString* error)
{
    LessonTexts texts;
    QFile file(path);
    // No file means no translations yet: an empty set with no language, not an error.
    if (!file.exists())
        return texts;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot be read").arg(path);
        return std::nullopt;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            // Only the part before the first underscore is kept: "de_DE" becomes "de".
            texts.language = xml.attributes().value(QLatin1String("language")).toString().section(u'_', 0, 0);
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Cleared so a message that lacks an element does not inherit it from the one before.
            message = Message{};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("oldsource")) {
            message.oldSource = xml.readElementText();
        } else if (name == QLatin1String("extracomment")) {
            message.note = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The type attribute must be taken before readElementText, which moves the reader past
            // the start element.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            // Any type, such as "unfinished", or an empty text leaves it unfinished, so translate
            // falls back to English.
            message.finished = type.isEmpty() && !message.translation.isEmpty();
            // The translation closes a message in the files lupdate writes.
            texts.contexts[context].push_back(message);
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return texts;
}

bool LessonTexts::write(const QString& path, QString* error) const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), language);
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    // std::map orders contexts by QString: "Page" comes before "lesson-01", and zero padding keeps
    // "lesson-07" before "lesson-28".
    for (const auto& [context, messages] : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context);
        for (const Message& m : messages) {
            xml.writeStartElement(QStringLiteral("message"));
            xml.writeTextElement(QStringLiteral("source"), m.source);
            if (!m.oldSource.isEmpty())
                xml.writeTextElement(QStringLiteral("oldsource"), m.oldSource);
            if (!m.note.isEmpty())
                xml.writeTextElement(QStringLiteral("extracomment"), m.note);
            xml.writeStartElement(QStringLiteral("translation"));
            if (!m.finished)
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
            xml.writeCharacters(m.translation);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return OutputFile::write(bytes, path, error);
}

QString LessonTexts::contextOf(int lesson)
{
    return QStringLiteral("lesson-%1").arg(lesson, 2, 10, QLatin1Char('0'));
}

QString LessonTexts::translate(const QString& context, const QString& source) const
{
    // find, not operator[], so a lookup never adds a context; the first finished message with an
    // equal source wins.
    const auto it = contexts.find(context);
    if (it != contexts.end())
        for (const Message& m : it->second)
            if (m.source == source && m.finished)
                return m.translation;
    return source;
}

QStringList LessonTexts::translate(const QString& context, const QStringList& sources) const
{
    QStringList out;
    for (const QString& source : sources)
        out << translate(context, source);
    return out;
}

int LessonTexts::finishedCount(const QString& context, const QStringList& sources) const
{
    const auto it = contexts.find(context);
    if (it == contexts.end())
        return 0;
    int count = 0;
    for (const QString& source : sources)
        count += std::any_of(it->second.begin(), it->second.end(),
                             [&](const Message& m) { return m.source == source && m.finished; })
                     ? 1
                     : 0;
    return count;
}

void LessonTexts::update(const QString& context, const QStringList& sources, const QStringList& notes)
{
    // operator[] adds the context when absent. now is built apart so every search below still sees
    // the old list, which it replaces at the end, dropping every source no longer given.
    std::vector<Message>& old = contexts[context];
    std::vector<Message> now;
    for (int i = 0; i < sources.size(); ++i) {
        const QString note = notes.value(i);
        const auto same =
            std::find_if(old.begin(), old.end(), [&](const Message& m) { return m.source == sources[i]; });
        if (same != old.end()) {
            // An unchanged source keeps its translation, finished flag and old source; only the
            // note is renewed.
            Message kept = *same;
            kept.note = note;
            now.push_back(kept);
            continue;
        }
        Message fresh{sources[i], {}, false, {}, note};
        // The same step, reworded: its old translation is a start, no more.
        // Only a note that names one message (a step's page) says which.
        const auto sameStep =
            std::find_if(old.begin(), old.end(), [&](const Message& m) { return m.note == note; });
        // Example: step 3 goes from A to B under its page's note. No old message has source B, and
        // the one with that note has translation T, so B starts as T, unfinished, with old source
        // A. A note shared by two new messages names no single step, so both start empty.
        if (notes.count(note) == 1 && sameStep != old.end() && !sameStep->translation.isEmpty()) {
            fresh.translation = sameStep->translation;
            // Reworded again before a translator looked: the old source stays the text the
            // translation was made from, not the one in between.
            fresh.oldSource = sameStep->oldSource.isEmpty() ? sameStep->source : sameStep->oldSource;
        }
        now.push_back(fresh);
    }
    old = now;
}
