/*
 * Checks a lesson's source without drawing it. faults walks the steps in page order. For each one
 * it checks every part's title against the instruction through names, gathers the paints and
 * dashes of the layer and its parts, and matches colours and colour words to the colour strip.
 * Hashes filled along the way remember ids, guides and rub-outs from earlier pages, so a step may
 * rub out only a guide drawn on an earlier page, and only once.
 */
#include "LessonRules.h"

#include "LessonSource.h"
#include "StripColours.h"

#include <QColor>
#include <QHash>
#include <QRegularExpression>

namespace {

// The words of `text`, lower case, with "'s" dropped and hyphens joined:
// "the rocket's T-shirt" gives the, rocket, tshirt.
QStringList wordsOf(const QString& text)
{
    // A word is a run of letters joined by single hyphens or apostrophes; digits and other marks
    // split words.
    static const QRegularExpression word(QStringLiteral("[a-z]+(?:[-'][a-z]+)*"));
    QStringList words;
    for (auto it = word.globalMatch(text.toLower()); it.hasNext();) {
        QString w = it.next().captured();
        // Only a final "'s" is dropped; any other apostrophe is removed along with the hyphens.
        if (w.endsWith(QLatin1String("'s")))
            w.chop(2);
        words << w.remove(QLatin1Char('-')).remove(QLatin1Char('\''));
    }
    return words;
}

// The forms a noun takes in a text: leg, legs; glass, glasses; leaf, leaves.
QStringList formsOf(const QString& noun)
{
    QStringList forms{noun, noun + QLatin1Char('s'), noun + QLatin1String("es")};
    // An ending is swapped only when the noun is at least three letters longer than the ending:
    // leaves gives leaf and leafe, leaf gives leaves, but elf gives only elf, elfs and elfes.
    auto drop = [&](const QString& end, const QString& with) {
        if (noun.size() > end.size() + 2 && noun.endsWith(end))
            forms << noun.chopped(int(end.size())) + with;
    };
    drop(QStringLiteral("es"), {});
    drop(QStringLiteral("s"), {});
    drop(QStringLiteral("ves"), QStringLiteral("f"));
    drop(QStringLiteral("ves"), QStringLiteral("fe"));
    drop(QStringLiteral("f"), QStringLiteral("ves"));
    drop(QStringLiteral("fe"), QStringLiteral("ves"));
    return forms;
}

QString stripNames()
{
    QStringList names;
    for (const auto& cell : StripColours::strip().cells())
        names << cell.name;
    return names.join(QStringLiteral(", "));
}

}  // namespace

bool LessonRules::names(const QString& text, const QString& title)
{
    const QStringList titleWords = wordsOf(title);
    // A title with no words, such as one made only of digits, names nothing, so the part is
    // reported.
    if (titleWords.isEmpty())
        return false;
    const QStringList textWords = wordsOf(text);
    // Only the title's last word counts: "the left ear" is named by "ears".
    const QStringList forms = formsOf(titleWords.last());
    return std::any_of(forms.begin(), forms.end(), [&](const QString& f) { return textWords.contains(f); });
}

QStringList LessonRules::faults(const QString& name, const LessonSource& source)
{
    QStringList faults;
    const auto& steps = source.steps();
    QHash<QString, int> guideStep;  // a guide's id, and the step that draws it
    QHash<QString, QString> guideTitle;
    QHash<QString, int> rubbedOutOn;
    QHash<QString, int> idOn;
    const StripColours& strip = StripColours::strip();

    for (int i = 0; i < int(steps.size()); ++i) {
        const Step& step = steps[size_t(i)];
        const int page = source.row().firstPage + i;
        auto fault = [&](const QString& what) {
            faults << QStringLiteral("%1: page %2: %3").arg(name).arg(page).arg(what);
        };

        if (int(step.parts.size()) > kMostParts)
            fault(QStringLiteral(
                      "the step adds %1 parts, at most %2 (a row of alike marks, in one <g>, is one)")
                      .arg(step.parts.size())
                      .arg(kMostParts));
        // A step's paints and dashes are the layer's own plus those of every part.
        QStringList paints = step.paints;
        bool dashed = step.dashed;
        for (size_t k = 0; k < step.parts.size(); ++k) {
            const StepPart& part = step.parts[k];
            if (part.title.isEmpty())
                fault(QStringLiteral("part %1 has no <title> naming it").arg(k + 1));
            else if (!names(step.text, part.title))
                fault(QStringLiteral("the instruction does not name \"%1\"").arg(part.title));
            dashed = dashed || part.dashed;
            paints += part.paints;
            // A part without an id is neither checked for repeats nor recorded as a guide that can
            // be rubbed out.
            if (part.id.isEmpty())
                continue;
            if (idOn.contains(part.id))
                fault(QStringLiteral("the id \"%1\" is used on page %2 already")
                          .arg(part.id)
                          .arg(source.row().firstPage + idOn.value(part.id)));
            // The later page replaces the earlier one, so a third use of an id names the second.
            idOn.insert(part.id, i);
            if (part.guide) {
                guideStep.insert(part.id, i);
                guideTitle.insert(part.id, part.title);
            }
        }
        if (dashed)
            fault(QStringLiteral("a dashed line: the tools draw none, so draw the dashes one by one"));

        QStringList named;
        for (const QString& paint : paints) {
            const QColor colour(paint);
            const StripColours::Cell* cell = colour.isValid() ? strip.cellOf(colour) : nullptr;
            // The paper colour passes even though it has no cell on the strip; an unreadable paint
            // is reported the same way as an off-strip one.
            if (!cell && !(colour.isValid() && StripColours::isPaper(colour))) {
                fault(QStringLiteral("the colour %1 is not on the colour strip").arg(paint));
                continue;
            }
            // Black needs no naming, and each strip colour is checked once per step, by a
            // case-insensitive search of the instruction.
            if (cell && !StripColours::isBlack(colour) && !named.contains(cell->name)) {
                named << cell->name;
                if (!step.text.contains(cell->name, Qt::CaseInsensitive))
                    fault(QStringLiteral("draws in %1, but the instruction does not say so").arg(cell->name));
            }
        }
        for (const QString& word : strip.strangeColourWords(step.text))
            fault(QStringLiteral("\"%1\" is no colour of the colour strip (%2)").arg(word, stripNames()));

        if (!step.rubOut.isEmpty() && !step.text.contains(QLatin1String("Eraser")))
            fault(QStringLiteral("rubs out guides, but the instruction does not say so with the Eraser"));
        for (const QString& id : step.rubOut) {
            // A guide drawn on the same page or a later one does not count: its step must come
            // before this one.
            if (!guideStep.contains(id) || guideStep.value(id) >= i)
                fault(QStringLiteral("rubs out \"%1\", which no earlier step draws as a guide").arg(id));
            else if (rubbedOutOn.contains(id))
                fault(QStringLiteral("rubs out \"%1\" again (page %2 did)")
                          .arg(id)
                          .arg(source.row().firstPage + rubbedOutOn.value(id)));
            else if (!names(step.text, guideTitle.value(id)) && !names(step.text, QStringLiteral("guide")))
                fault(QStringLiteral("rubs out \"%1\" without naming it or the guides")
                          .arg(guideTitle.value(id)));
            // The rub-out is recorded whether or not a fault was reported, so a later rub-out of
            // the same id is reported as a repeat.
            rubbedOutOn.insert(id, i);
        }
    }
    return faults;
}
