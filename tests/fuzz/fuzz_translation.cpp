// A language's translation file as the program takes it: whatever it
// holds, only the file this build made reaches Qt's translator, whose
// reader trusts the offsets in it; the installed files, given as seeds,
// are loaded and asked for texts.
#include "InterfaceTranslations.h"

#include <QByteArray>
#include <QTranslator>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* language : {"de", "fr", "es"}) {
        if (!InterfaceTranslations::isBuiltTranslation(QString::fromLatin1(language), bytes))
            continue;
        QTranslator translator;
        if (translator.load(reinterpret_cast<const uchar*>(bytes.constData()), int(bytes.size()))) {
            translator.translate("MenuBar", "&File");
            translator.translate("LessonPageWindow", "Save your drawing before you leave Lesson %1?");
        }
    }
    return 0;
}
