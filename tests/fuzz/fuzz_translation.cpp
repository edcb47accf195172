// A language's translation file as the program hands it to Qt's
// translator: whatever it holds, loading it and asking it for texts stays
// within its bytes.
#include <QByteArray>
#include <QTranslator>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The translator reads from the caller's bytes for as long as it lives.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTranslator translator;
    if (translator.load(reinterpret_cast<const uchar*>(bytes.constData()), int(bytes.size()))) {
        translator.translate("MenuBar", "&File");
        translator.translate("LessonPageWindow", "Save your drawing before you leave Lesson %1?");
        translator.translate("CoachVerdict", "Draw the step first.", nullptr, 3);
        translator.isEmpty();
    }
    return 0;
}
