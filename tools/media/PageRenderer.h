#pragma once

#include "LessonSource.h"

#include <QImage>

// Draws the pictures of a lesson: each page (heading, progress, instruction
// and the art so far) and the finished drawing for the index.
class PageRenderer {
public:
    explicit PageRenderer(const LessonSource& source) : m_source(source) {}

    // Page `step` (1-based) of the lesson, at the size of its layout.
    QImage page(int step) const;
    // The finished drawing, cropped to the art and fitted into `side` × `side`.
    QImage indexPicture(int side = 128) const;

    static ArtStyle baseStyle();

private:
    void paintPanel(QPainter& p, int step) const;
    const LessonSource& m_source;
};
