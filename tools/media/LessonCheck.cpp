#include "LessonCheck.h"

#include "LessonSource.h"
#include "PageRenderer.h"

#include <QBitArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <set>

namespace {

using Role = ArtStyle::Role;

// Which pixels of the page the chosen layers ink. Drawn without
// antialiasing, so a pixel is ink or paper and white fills count as paper.
QBitArray inkOf(const LessonSource& source, const std::vector<Role>& roles, bool guides)
{
    ArtStyle style = PageRenderer::baseStyle();
    style.roles = roles;
    style.showGuides = guides;
    const QSize size = MediaCatalogue::pageSize(source.row().layout);
    QImage image(size, QImage::Format_RGB32);
    image.fill(style.paper);
    {
        QPainter p(&image);
        QSvgRenderer(source.styled(style)).render(&p, QRectF(QPointF(0, 0), size));
    }
    QBitArray ink(size.width() * size.height());
    const QRgb paper = style.paper.rgb();
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            ink.setBit(y * size.width() + x, line[x] != paper);
    }
    return ink;
}

// Layers 1 … upTo shown, or only layer `only` when it is given.
std::vector<Role> layers(int count, int upTo, int only = 0)
{
    std::vector<Role> roles(size_t(count), Role::Hidden);
    for (int i = 1; i <= count; ++i)
        if (only ? i == only : i <= upTo)
            roles[size_t(i - 1)] = Role::Strong;
    return roles;
}

} // namespace

LessonCheck::LessonCheck(QString name, std::vector<Page> pages, int drawingInk)
    : m_name(std::move(name)), m_pages(std::move(pages)), m_drawingInk(drawingInk)
{
}

LessonCheck LessonCheck::measure(const QString& name, const LessonSource& source,
                                 const PageRenderer& renderer)
{
    const int n = source.stepCount();
    std::vector<Page> pages;
    QBitArray before(MediaCatalogue::pageSize(source.row().layout).width() *
                     MediaCatalogue::pageSize(source.row().layout).height());
    QBitArray finishedBefore = before;
    for (int step = 1; step <= n; ++step) {
        Page page;
        page.number = source.row().firstPage + step - 1;
        renderer.page(step, &page.textSize);
        const QBitArray now = inkOf(source, layers(n, step), true);
        const QBitArray strokes = inkOf(source, layers(n, 0, step), false);
        page.addedInk = int((now & ~before).count(true));
        page.redrawnInk = int((strokes & finishedBefore).count(true));
        page.finishedInk = int(finishedBefore.count(true));
        pages.push_back(page);
        before = now;
        finishedBefore = inkOf(source, layers(n, step), false);
    }
    return LessonCheck(name, std::move(pages), int(finishedBefore.count(true)));
}

QStringList LessonCheck::faults() const
{
    QStringList faults;
    for (const Page& page : m_pages) {
        if (page.addedInk <= kLeastAdded * m_drawingInk)
            faults
                << QStringLiteral("%1: page %2 adds nothing to the page before").arg(m_name).arg(page.number);
        if (page.finishedInk > 0 && page.redrawnInk > kMostRedrawn * page.finishedInk)
            faults << QStringLiteral("%1: page %2 draws over %3% of the picture before it")
                          .arg(m_name)
                          .arg(page.number)
                          .arg(100 * page.redrawnInk / page.finishedInk);
    }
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
        const double added = m_drawingInk ? 100.0 * page.addedInk / m_drawingInk : 0;
        const double redrawn = page.finishedInk ? 100.0 * page.redrawnInk / page.finishedInk : 0;
        text += QStringLiteral("%1\tpage %2\tadds %3%\tredraws %4%\ttext %5 px\n")
                    .arg(m_name)
                    .arg(page.number)
                    .arg(added, 0, 'f', 1)
                    .arg(redrawn, 0, 'f', 1)
                    .arg(page.textSize);
    }
    return text;
}
