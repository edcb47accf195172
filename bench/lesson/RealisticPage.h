/*
 * Builds a synthetic page image in a single inline function: a white RGB32 image split into an art
 * half and a text half. The halves sit side by side when the size is wider than tall and one above
 * the other otherwise. The art half gets dashed guide lines, a number of nested ovals that grows
 * with `step`, a curve and a red diagonal. The text half gets a bold step title and a word-wrapped
 * paragraph.
 */
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

// A stand-in for a real lesson page: anti-aliased line art with construction
// lines, a step number and a paragraph of instructions, on white.
inline QImage realisticPage(QSize size, int step)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width();
    const int h = size.height();
    const bool wide = w > h;
    // For a 982 x 341 size, art is (10, 10, 471 x 321) and text is (501, 40, 471 x 291), so the
    // two halves never overlap.
    const QRect art = wide ? QRect(10, 10, w / 2 - 20, h - 20) : QRect(10, 10, w - 20, h / 2);
    const QRect text =
        wide ? QRect(w / 2 + 10, 40, w / 2 - 20, h - 50) : QRect(20, h / 2 + 40, w - 40, h / 2 - 60);

    p.setPen(QPen(QColor(170, 170, 170), 1, Qt::DashLine));
    // Vertical guides fall every 40 px from the art's left edge, plus one horizontal guide through
    // its centre.
    for (int x = art.left(); x < art.right(); x += 40)
        p.drawLine(x, art.top(), x, art.bottom());
    p.drawLine(art.left(), art.center().y(), art.right(), art.center().y());

    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Step 0 draws two ovals, and each further step adds one. Oval i is inset 12i more on the
    // left, 9i on top, 15i on the right and 7i at the bottom, so the ovals crowd towards the upper
    // left.
    for (int i = 0; i < step + 2; ++i) {
        const QRect oval = art.adjusted(30 + 12 * i, 20 + 9 * i, -30 - 15 * i, -20 - 7 * i);
        p.drawEllipse(oval);
    }
    QPainterPath curve;
    curve.moveTo(art.bottomLeft() + QPoint(20, -20));
    // The curve runs from near the bottom-left to near the bottom-right corner, pulled up by
    // control points 60 px in from each top corner; the right one is also 30 px lower.
    curve.cubicTo(art.topLeft() + QPoint(60, 0), art.topRight() - QPoint(60, -30),
                  art.bottomRight() - QPoint(20, 20));
    p.drawPath(curve);
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawLine(art.topLeft() + QPoint(40, 40), art.bottomRight() - QPoint(40, 40));

    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPixelSize(28);
    big.setBold(true);
    p.setFont(big);
    p.setPen(Qt::black);
    // The title's baseline sits 5 px above the text rectangle. The paragraph starts 20 px below
    // the rectangle's top, so the two do not collide.
    p.drawText(text.topLeft() + QPoint(0, -5), QStringLiteral("Step %1").arg(step));
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPixelSize(15);
    p.setFont(body);
    p.drawText(text.adjusted(0, 20, 0, 0), Qt::TextWordWrap,
               QStringLiteral("Draw a light oval for the head, a little wider than it is tall. Then sketch "
                              "the two guide lines through its middle: they tell you where the eyes and the "
                              "nose will go. Press lightly; you will rub most of these lines out later. When "
                              "the shape looks right, go over the outline with a firmer line and add the "
                              "ears at the level of the eyes."));
    return page;
}
