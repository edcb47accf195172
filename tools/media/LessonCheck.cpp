/*
 * Measures a lesson's pages by rendering its SVG source at page size, without antialiasing, into
 * bitmaps of inked pixels and comparing them. For each step it finds the ink the step adds to the
 * page before (guides included), how much of its own strokes lie on the finished lines before it,
 * and the text size from the renderer. After the last step it measures how far the finished
 * drawing spans the art box and which guides stay on it, neither rubbed out nor gone over. faults
 * checks these against the k constants; report prints them a page at a time.
 */
#include "LessonCheck.h"

#include "LessonSource.h"
#include "PageRenderer.h"

#include <QBitArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <set>

namespace {

using Role = ArtStyle::Role;

// Which pixels of the page the chosen layers ink. Drawn without
// antialiasing, so a pixel is ink or paper and white fills count as paper.
QBitArray inkOf(const LessonSource& source, ArtStyle style)
{
    const QSize size = MediaCatalogue::pageSize(source.row().layout);
    QImage image(size, QImage::Format_RGB32);
    image.fill(style.paper);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter p(&image);
        QSvgRenderer(source.styled(style)).render(&p, QRectF(QPointF(0, 0), size));
    }
    // Every bitmap is page-sized and indexed y * width + x, so the bitmaps of one lesson line up
    // bit for bit for the & and ~ operations in measure.
    QBitArray ink(size.width() * size.height());
    const QRgb paper = style.paper.rgb();
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            ink.setBit(y * size.width() + x, line[x] != paper);
    }
    return ink;
}

QBitArray inkOf(const LessonSource& source, const std::vector<Role>& roles, bool guides,
                const QSet<QString>& rubbedOut = {})
{
    ArtStyle style = PageRenderer::baseStyle();
    style.roles = roles;
    style.showGuides = guides;
    style.rubbedOut = rubbedOut;
    return inkOf(source, style);
}

// The span of the inked pixels, as shares of the art box's width and height.
QSizeF fillOf(const QBitArray& ink, PageLayout layout)
{
    const QSize size = MediaCatalogue::pageSize(layout);
    const QRect box = MediaCatalogue::artBox(layout);
    // The bounds start inverted, just outside the box, so the first inked pixel sets all four of
    // them; if no pixel is inked, right stays below left.
    int left = box.right() + 1, right = box.left() - 1, top = box.bottom() + 1, bottom = box.top() - 1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (ink.testBit(y * size.width() + x)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < left)
        return {};
    // The spans are inclusive: ink from x 10 to x 309 in a box 400 wide gives 300 / 400, which is
    // 0.75.
    return {double(right - left + 1) / box.width(), double(bottom - top + 1) / box.height()};
}

// Layers 1 … upTo shown, or only layer `only` when it is given.
std::vector<Role> layers(int count, int upTo, int only = 0)
{
    // Layers are numbered from 1: layers(4, 2) gives Strong, Strong, Hidden, Hidden, and layers(4,
    // 0, 3) gives Hidden, Hidden, Strong, Hidden.
    std::vector<Role> roles(size_t(count), Role::Hidden);
    for (int i = 1; i <= count; ++i)
        if (only ? i == only : i <= upTo)
            roles[size_t(i - 1)] = Role::Strong;
    return roles;
}

// The guides no step rubs out that the finished drawing does not go over,
// each drawn alone: "page 12: \"the centre line\"".
QStringList guidesLeftOn(const LessonSource& source, const QBitArray& finished)
{
    QStringList left;
    const int n = source.stepCount();
    const QSet<QString> rubbedOut = source.rubbedOutBy(n);
    for (int step = 1; step <= n; ++step) {
        const auto& parts = source.steps()[size_t(step - 1)].parts;
        for (int k = 0; k < int(parts.size()); ++k) {
            const StepPart& part = parts[size_t(k)];
            if (!part.guide || rubbedOut.contains(part.id))
                continue;
            // Each guide part is rendered alone: soloStep hides every other layer and soloPart
            // drops the step's other parts.
            ArtStyle style = PageRenderer::baseStyle();
            style.roles = layers(n, n);
            style.soloStep = step;
            style.soloPart = k;
            const QBitArray guide = inkOf(source, style);
            const qsizetype drawn = guide.count(true);
            // A guide is left on when less than kGoneOver of its pixels lie under the finished
            // lines: of 100 guide pixels, 79 covered leaves it on and 80 do not. A guide that
            // draws nothing is skipped.
            if (drawn > 0 && double((guide & finished).count(true)) < LessonCheck::kGoneOver * double(drawn))
                left << QStringLiteral("page %1: \"%2\"")
                            .arg(source.row().firstPage + step - 1)
                            .arg(part.title.isEmpty() ? QStringLiteral("part %1").arg(k + 1) : part.title);
        }
    }
    return left;
}

}  // namespace

LessonCheck::LessonCheck(QString name, std::vector<Page> pages, int drawingInk)
    : m_name(std::move(name)), m_pages(std::move(pages)), m_drawingInk(drawingInk)
{
}

LessonCheck LessonCheck::measure(const QString& name, const LessonSource& source,
                                 const PageRenderer& renderer)
{
    const int n = source.stepCount();
    std::vector<Page> pages;
    // Both bitmaps start clear, standing for the blank page before the first step.
    QBitArray before(MediaCatalogue::pageSize(source.row().layout).width()
                     * MediaCatalogue::pageSize(source.row().layout).height());
    QBitArray finishedBefore = before;
    for (int step = 1; step <= n; ++step) {
        Page page;
        page.number = source.row().firstPage + step - 1;
        renderer.page(step, &page.textSize);
        // now is the page as printed: layers 1 to step with their guides, less whatever has been
        // rubbed out by then. strokes is this step's layer alone, without guides.
        const QBitArray now = inkOf(source, layers(n, step), true, source.rubbedOutBy(step));
        const QBitArray strokes = inkOf(source, layers(n, 0, step), false);
        page.parts = int(source.steps()[size_t(step - 1)].parts.size());
        page.panelShare = qRound(100 * renderer.panelShare(step));
        page.addedInk = int((now & ~before).count(true));
        // finishedBefore holds the earlier steps' lines without guides, so this counts the new
        // strokes that lie on the picture already drawn.
        page.redrawnInk = int((strokes & finishedBefore).count(true));
        page.finishedInk = int(finishedBefore.count(true));
        pages.push_back(page);
        before = now;
        // After the last pass, finishedBefore holds the whole finished drawing without guides; the
        // drawing ink, fill and guide checks use it.
        finishedBefore = inkOf(source, layers(n, step), false);
    }
    LessonCheck check(name, std::move(pages), int(finishedBefore.count(true)));
    const QSizeF fill = fillOf(finishedBefore, source.row().layout);
    check.m_fillAcross = fill.width();
    check.m_fillDown = fill.height();
    check.m_lastPage = source.row().lastPage;

    check.m_leftGuides = guidesLeftOn(source, finishedBefore);
    return check;
}

QStringList LessonCheck::faults() const
{
    QStringList faults;
    for (const Page& page : m_pages) {
        // New ink is measured against the finished drawing: with a drawing of 20000 pixels, a page
        // adding 100 pixels or fewer (0.5%) adds nothing.
        if (page.addedInk <= kLeastAdded * m_drawingInk)
            faults
                << QStringLiteral("%1: page %2 adds nothing to the page before").arg(m_name).arg(page.number);
        // The first page has no finished lines before it, so it is never reported for drawing over
        // them.
        if (page.finishedInk > 0 && page.redrawnInk > kMostRedrawn * page.finishedInk)
            faults << QStringLiteral("%1: page %2 draws over %3% of the picture before it")
                          .arg(m_name)
                          .arg(page.number)
                          .arg(100 * page.redrawnInk / page.finishedInk);
    }
    // The larger share must reach kLeastFill and the smaller one kLeastFillOther, whichever way
    // round: 0.5 across and 0.7 down passes, while 0.7 and 0.4 fails.
    const double most = std::max(m_fillAcross, m_fillDown), least = std::min(m_fillAcross, m_fillDown);
    if (most < kLeastFill || least < kLeastFillOther)
        faults << QStringLiteral("%1: page %2: the drawing fills %3% x %4% of the art box; it must fill "
                                 "%5% one way and %6% the other")
                      .arg(m_name)
                      .arg(m_lastPage)
                      .arg(qRound(100 * m_fillAcross))
                      .arg(qRound(100 * m_fillDown))
                      .arg(qRound(100 * kLeastFill))
                      .arg(qRound(100 * kLeastFillOther));
    for (const QString& guide : m_leftGuides)
        faults << QStringLiteral("%1: %2 is a guide the finished drawing does not cover: rub it out with the "
                                 "Eraser in a later step, listed in its data-rub-out")
                      .arg(m_name, guide);
    // The set keeps each distinct text size; more than one is a fault.
    std::set<int> sizes;
    for (const Page& page : m_pages)
        sizes.insert(page.textSize);
    if (sizes.size() > 1) {
        QStringList listed;
        for (const Page& page : m_pages)
            listed << QStringLiteral("%1 px on page %2").arg(page.textSize).arg(page.number);
        faults << QStringLiteral("%1: the instruction text changes size (%2)")
                      .arg(m_name, listed.join(QStringLiteral(", ")));
    }
    return faults;
}

QString LessonCheck::report() const
{
    QString text;
    for (const Page& page : m_pages) {
        // An empty drawing or a first page reports 0% rather than dividing by zero.
        const double added = m_drawingInk ? 100.0 * page.addedInk / m_drawingInk : 0;
        const double redrawn = page.finishedInk ? 100.0 * page.redrawnInk / page.finishedInk : 0;
        text +=
            QStringLiteral("%1\tpage %2\tadds %3%\tredraws %4%\ttext %5 px\tpanel %6% at %7 px\tparts %8\n")
                .arg(m_name)
                .arg(page.number)
                .arg(added, 0, 'f', 1)
                .arg(redrawn, 0, 'f', 1)
                .arg(page.textSize)
                .arg(page.panelShare)
                .arg(PageRenderer::kSmallestText)
                .arg(page.parts);
    }
    text += QStringLiteral("%1\tfills %2% x %3% of the art box\n")
                .arg(m_name)
                .arg(qRound(100 * m_fillAcross))
                .arg(qRound(100 * m_fillDown));
    return text;
}
