#pragma once

#include "MediaCatalogue.h"

#include <QByteArray>
#include <QColor>
#include <QDomDocument>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// How one picture of a lesson shows its step layers.
struct ArtStyle {
    enum class Role { Hidden, Muted, Strong };
    std::vector<Role> roles;  // one per step layer
    bool showGuides = true;
    QColor muted;
    QColor strong;
    QColor guide;              // guides of earlier steps
    QColor currentGuide;       // guides of the step being taught
    QColor paper;              // what fill="#fff" becomes
    double strokeScale = 1.0;  // thickens lines for small pictures
    QSet<QString> rubbedOut;   // ids of guides the learner has rubbed out: not drawn
    // When set, only this part (0-based) of this step (1-based) is drawn.
    int soloStep = 0;
    int soloPart = -1;
};

// One part of a step: a child of its layer, either one element or a group
// of alike marks (the stitches, the grass).
struct StepPart {
    QString title;  // its <title>, as the text names it: "the door"
    QString id;
    bool guide = false;
    bool dashed = false;  // some element of it has a stroke-dasharray
    QStringList paints;   // every stroke and fill colour it paints with, as written
};

// One step layer: its instruction, its parts and the guides it rubs out.
struct Step {
    QString text;
    std::vector<StepPart> parts;
    QStringList rubOut;   // ids from its data-rub-out
    bool dashed = false;  // the layer itself sets a stroke-dasharray
    QStringList paints;   // colours the layer itself sets for its parts
};

// One lesson's SVG source: its step layers and their instructions, checked
// against the lesson table. Produces restyled SVG for each page to render.
class LessonSource {
public:
    // Reads and checks `path` (lesson-NN.svg). On a broken source returns
    // nothing and sets `error` to a message naming the file and the fault.
    static std::optional<LessonSource> load(const QString& path, const MediaCatalogue& catalogue,
                                            QString* error);
    // The same checks on `content`, as if read from the file at `path`.
    static std::optional<LessonSource> read(const QString& path, const QByteArray& content,
                                            const MediaCatalogue& catalogue, QString* error);

    const LessonRow& row() const { return m_row; }
    int stepCount() const { return int(m_instructions.size()); }
    const QStringList& instructions() const { return m_instructions; }
    const std::vector<Step>& steps() const { return m_steps; }
    // The same lesson with other instructions, one per step: its pages in
    // another language.
    LessonSource withInstructions(const QStringList& instructions) const;
    // The guides rubbed out by the end of `step` (1-based): the ids that
    // steps 1 … step list in their data-rub-out.
    QSet<QString> rubbedOutBy(int step) const;

    // The source with the layers styled as `style` says, ready for QSvgRenderer.
    QByteArray styled(const ArtStyle& style) const;

    // The parsed source, and its step layers in order.
    const QDomDocument& document() const { return m_document; }
    static QList<QDomElement> stepLayers(const QDomDocument& document);
    // Marked class="guide" itself; guides also mark what they hold.
    static bool isGuide(const QDomElement& e);

private:
    LessonRow m_row;
    QDomDocument m_document;
    QStringList m_instructions;
    std::vector<Step> m_steps;
};
