/*
 * Draws a lesson's step pages and its index picture with QPainter: the restyled SVG from
 * LessonSource fills the page, then a panel of card, heading, progress dots and instruction is
 * painted over it. The panel's rectangles are derived in a chain from MediaCatalogue::textPanel,
 * so measuring in the constructor, panelShare and headingFits uses the same boxes as painting. The
 * constructor settles one text size for the whole lesson, and every page uses it.
 */
#include "PageRenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>

namespace {

const QColor kPaper(0xfd, 0xfb, 0xf6);
const QColor kCard(0xee, 0xf2, 0xf8);
const QColor kCardEdge(0xd8, 0xe0, 0xeb);
const QColor kHeading(0x2b, 0x57, 0x88);
const QColor kCurrent(0xe0, 0x5a, 0x2b);
const QColor kLater(0xbb, 0xc7, 0xd6);
const QColor kText(0x22, 0x2a, 0x33);
const QString kFamily = QStringLiteral("DejaVu Sans");

QFont font(int pixels, bool bold)
{
    QFont f(kFamily);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void renderSvg(QPainter& p, const QByteArray& svg, const QRectF& target, const QRectF& viewBox = {})
{
    QSvgRenderer renderer(svg);
    if (!viewBox.isNull())
        renderer.setViewBox(viewBox);
    renderer.render(&p, target);
}

// The smallest rectangle holding every painted pixel.
QRect paintedRect(const QImage& image)
{
    // Starts inverted so the first painted pixel sets all four edges; with none, right stays -1
    // and the result is empty.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool isTall(PageLayout layout)
{
    return layout == PageLayout::Tall;
}

// The card in the text panel, and inside it the heading and the instruction.
QRectF cardRect(PageLayout layout)
{
    // Wide: the panel (0,0,300,341) gives a card from (12,12) to (290,329); tall: (0,0,488,170)
    // gives (12,12) to (478,158).
    return QRectF(MediaCatalogue::textPanel(layout)).adjusted(12, 12, -10, -12);
}
QRectF innerRect(PageLayout layout)
{
    const QRectF card = cardRect(layout);
    // Wide inner box: x 32 to 272, y 28 to 313; tall: x 30 to 462, y 20 to 150.
    return isTall(layout) ? card.adjusted(18, 8, -16, -8) : card.adjusted(20, 16, -18, -16);
}
QRectF headingRect(PageLayout layout)
{
    const QRectF inner = innerRect(layout);
    return QRectF(inner.left(), inner.top(), inner.width(), isTall(layout) ? 32 : 34);
}
const double kDotRadius = 6.5;
double dotsY(PageLayout layout)
{
    const QRectF head = headingRect(layout);
    // Tall: on the heading's row, at y 36; wide: on their own row, at 28 + 34 + 14 = 76.
    return isTall(layout) ? head.center().y() : head.bottom() + 14;
}
QRectF instructionRect(PageLayout layout)
{
    const QRectF inner = innerRect(layout);
    // Wide: top 76 + 6.5 + 18 = 100.5, leaving 212.5 of height; tall: 52 + 4 = 56, leaving 94.
    const double top = isTall(layout) ? headingRect(layout).bottom() + 4 : dotsY(layout) + kDotRadius + 18;
    return QRectF(inner.left(), top, inner.width(), inner.bottom() - top);
}

bool fits(const QString& text, int size, const QRectF& rect)
{
    const QFontMetricsF metrics(font(size, false));
    return metrics.boundingRect(rect, Qt::AlignLeft | Qt::TextWordWrap, text).height() <= rect.height();
}

}  // namespace

PageRenderer::PageRenderer(const LessonSource& source, const QString& heading)
    : m_source(source), m_heading(heading)
{
    const QRectF rect = instructionRect(source.row().layout);
    const QStringList& texts = source.instructions();
    // First pass at the smallest size: the first step that cannot fit even there is kept, and
    // m_textSize stays 0.
    for (int i = 0; i < texts.size() && !m_overlongStep; ++i)
        if (!fits(texts[i], kSmallestText, rect))
            m_overlongStep = i + 1;
    if (m_overlongStep)
        return;
    m_textSize = kLargestText;
    // Steps down from kLargestText until every text fits, stopping at kSmallestText at the latest,
    // where all were just shown to fit: if the longest fits only at 19, this tries 21 and 20 and
    // keeps 19.
    while (m_textSize > kSmallestText && !std::all_of(texts.begin(), texts.end(), [&](const QString& t) {
               return fits(t, m_textSize, rect);
           }))
        --m_textSize;
}

double PageRenderer::panelShare(int step) const
{
    const QRectF rect = instructionRect(m_source.row().layout);
    const QFontMetricsF metrics(font(kSmallestText, false));
    // Measured at the smallest size whatever m_textSize is; 0.5 means half the panel is used,
    // above 1 the text overflows.
    return metrics.boundingRect(rect, Qt::AlignLeft | Qt::TextWordWrap, m_source.instructions().at(step - 1))
               .height()
           / rect.height();
}

bool PageRenderer::headingFits() const
{
    const PageLayout layout = m_source.row().layout;
    const int n = m_source.stepCount();
    const QFontMetricsF metrics(font(isTall(layout) ? 23 : 25, true));
    // In the tall layout the dots share the heading's row, from its right end.
    const double dots = isTall(layout) ? 21.0 * (n - 1) + 2 * kDotRadius + 12 : 0;
    // The last page's heading, with n for both numbers, is taken as the longest.
    return metrics.horizontalAdvance(m_heading.arg(n).arg(n)) <= headingRect(layout).width() - dots;
}

ArtStyle PageRenderer::baseStyle()
{
    ArtStyle style;
    style.muted = QColor(0xa9, 0xb8, 0xcc);
    style.strong = QColor(0x1c, 0x22, 0x2e);
    style.guide = QColor(0xb4, 0xc2, 0xd6);
    style.currentGuide = QColor(0x6f, 0x8f, 0xb8);
    style.paper = kPaper;
    return style;
}

QImage PageRenderer::page(int step, int* textSize) const
{
    const LessonRow& row = m_source.row();
    const int n = m_source.stepCount();
    const bool last = step == n;
    QImage image(MediaCatalogue::pageSize(row.layout), QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    ArtStyle style = baseStyle();
    for (int i = 1; i <= n; ++i)
        style.roles.push_back(last || i == step ? ArtStyle::Role::Strong
                              : i < step        ? ArtStyle::Role::Muted
                                                : ArtStyle::Role::Hidden);
    style.showGuides = !last;
    style.rubbedOut = m_source.rubbedOutBy(step);
    // The panel is painted after the art, so it covers any art that reaches under it.
    renderSvg(p, m_source.styled(style), QRectF(QPointF(0, 0), image.size()));

    // A lesson whose text is too long still previews, so its author sees why.
    const int size = m_textSize ? m_textSize : kSmallestText;
    paintPanel(p, step, size);
    if (textSize)
        *textSize = size;
    return image;
}

void PageRenderer::paintPanel(QPainter& p, int step, int textSize) const
{
    const PageLayout layout = m_source.row().layout;
    const int n = m_source.stepCount();
    QPainterPath card;
    card.addRoundedRect(cardRect(layout), 14, 14);
    p.setPen(QPen(kCardEdge, 1.5));
    p.setBrush(kCard);
    p.drawPath(card);

    const bool tall = isTall(layout);
    p.setFont(font(tall ? 23 : 25, true));
    p.setPen(kHeading);
    const QRectF headRect = headingRect(layout);
    p.drawText(headRect, Qt::AlignLeft | Qt::AlignVCenter, m_heading.arg(step).arg(n));

    // Progress dots: the way through the lesson at a glance.
    const double r = kDotRadius, gap = 21;
    // Tall: right-aligned, so with six steps the first centre is 462 - 6.5 - 105 = 350.5; wide:
    // starting at the heading's left edge.
    const double dotsLeft = tall ? innerRect(layout).right() - r - gap * (n - 1) : headRect.left() + r;
    for (int i = 1; i <= n; ++i) {
        const QPointF c(dotsLeft + gap * (i - 1), dotsY(layout));
        if (i == step) {
            p.setPen(Qt::NoPen);
            p.setBrush(kCurrent);
            p.drawEllipse(c, r + 1.5, r + 1.5);
        } else if (i < step) {
            p.setPen(Qt::NoPen);
            p.setBrush(kHeading);
            p.drawEllipse(c, r, r);
        } else {
            // The radius is r - 1 so the 2-pixel ring's outer edge lies at r, like the filled
            // dots; the current dot is 1.5 larger.
            p.setPen(QPen(kLater, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, r - 1, r - 1);
        }
    }

    p.setFont(font(textSize, false));
    p.setPen(kText);
    p.drawText(instructionRect(layout), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               m_source.instructions().at(step - 1));
}

QImage PageRenderer::indexPicture(int side) const
{
    const QSize pageSize = MediaCatalogue::pageSize(m_source.row().layout);
    ArtStyle style = baseStyle();
    // White paper, to match the white the picture is filled with.
    style.paper = Qt::white;
    style.roles.assign(size_t(m_source.stepCount()), ArtStyle::Role::Strong);
    style.showGuides = false;

    // Drawn onto transparency at strokeScale 1 only to find where the art lies.
    QImage probe(pageSize, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter p(&probe);
        renderSvg(p, m_source.styled(style), QRectF(QPointF(0, 0), pageSize));
    }
    QRectF art = paintedRect(probe);
    if (art.isEmpty())
        art = QRectF(MediaCatalogue::artBox(m_source.row().layout));
    const double margin = 7;
    const double extent = std::max(art.width(), art.height());
    const double scale = (side - 2 * margin) / extent;
    // Lines stay about two pixels wide however far the drawing is shrunk.
    style.strokeScale = std::max(1.0, 2.0 / (3.0 * scale));
    // The probe measured lines at strokeScale 1, so the view grows by pad on each side to keep
    // thicker edge lines whole: 1.5 × 1.67 = 2.5 here.
    const double pad = 1.5 * (style.strokeScale - 1.0);
    const double viewSide = extent + 2 * pad;
    const QRectF view(art.center().x() - viewSide / 2, art.center().y() - viewSide / 2, viewSide, viewSide);

    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset shrinks by pad × scale, so the padded view still maps at exactly scale: 128 - 2 ×
    // 6.375 = 115.25 = 461 × 0.25.
    const double inset = margin - pad * scale;
    renderSvg(p, m_source.styled(style), QRectF(inset, inset, side - 2 * inset, side - 2 * inset), view);
    return image;
}
