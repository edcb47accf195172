#pragma once

#include "MediaCatalogue.h"

#include <QByteArray>
#include <QColor>
#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <optional>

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
};
