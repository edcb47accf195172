#include "SketchCanv.h"

#include "AccessibleFactory.h"
#include "BlockReduction.h"
#include "CanvasRects.h"
#include "DrawingFile.h"
#include "FileTypes.h"
#include "PenCursor.h"
#include "Platform.h"
#include "Shape.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int S = CanvasRects::kScale;

QImage newPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// Copies `r` of `from` into the same place of `to`; both are RGB32.
void copyRect(QImage& to, const QImage& from, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(from.constScanLine(y)) + r.x();
        std::copy(src, src + r.width(), reinterpret_cast<QRgb*>(to.scanLine(y)) + r.x());
    }
}

// A drawing surface, to assistive technology.
class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(SketchCanv* canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}
};

}  // namespace

SketchCanv::SketchCanv(QWidget* parent)
    : QWidget(parent),
      mHistory([this](const PixelChange& change, PixelChange::Side side) { applyStep(change, side); })
{
    provideAccessible<SketchCanv, CanvasAccessible>();
    // Every pixel comes from the buffers, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SketchCanv::Event_Open()
{
    mBigBuf = newPicture(designSize() * S);
    // The copy is taken at the first press: a page that is only looked at
    // never holds it.
    mTempBuf = QImage();
    mCopyBehind = {};
    pen = Pen{};
    bPen = true;
    mHistory.clear();
    mShowPen();
}

void SketchCanv::setDesignSize(QSize size)
{
    mDesignSize = size;
    fitBuffers();
}

void SketchCanv::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitBuffers();
    // Until the first paint says where the control lies on the screen.
    const qreal dpr = devicePixelRatioF();
    noteShownGrid(widgetGrid().shrunk(dpr, dpr));
}

DeviceGrid SketchCanv::widgetGrid() const
{
    const QSize design = designSize();
    if (design == size() || design.isEmpty())
        return {};
    return DeviceGrid(double(width()) / design.width(), double(height()) / design.height(), QPointF());
}

DeviceGrid SketchCanv::shownGrid(const QPainter& g) const
{
    const DeviceGrid widget = widgetGrid();
    return DeviceGrid::of(g.deviceTransform()).shrunk(widget.scaleX(), widget.scaleY());
}

QRect SketchCanv::shownRect(const QRect& area) const
{
    return area.isEmpty() ? QRect() : widgetGrid().cover(area);
}

QRegion SketchCanv::shownRegion(const QRegion& area) const
{
    if (widgetGrid().isWhole())
        return area;
    QRegion shown;
    for (const QRect& r : area)
        shown += shownRect(r);
    return shown;
}

QPoint SketchCanv::pointerPixel(QPointF position) const
{
    const DeviceGrid widget = widgetGrid();
    return mShownGrid.pointerPixel(QPointF(position.x() / widget.scaleX(), position.y() / widget.scaleY()));
}

void SketchCanv::noteShownGrid(const DeviceGrid& grid)
{
    const bool rescaled = grid.scaleX() != mShownGrid.scaleX();
    mShownGrid = grid;
    if (rescaled)
        mShowPen();
}

void SketchCanv::fitBuffers()
{
    const QSize needed = designSize() * S;
    if (!mBigBuf.isNull() && mBigBuf.width() >= needed.width() && mBigBuf.height() >= needed.height())
        return;
    QImage grown = newPicture(needed.expandedTo(mBigBuf.size()));
    if (!mBigBuf.isNull())
        copyRect(grown, mBigBuf, mBigBuf.rect());
    mBigBuf = grown;
    // The copy of the drawing, if one was taken; a preview under way is
    // dropped with it.
    if (!mTempBuf.isNull())
        mTempBuf = grown.copy();
    mCopyBehind = {};
    mPreviewArea = {};
    mPreviewRows.clear();
}

void SketchCanv::Event_Paint(QPainter& g, const QRegion& area)
{
    const QRegion preview = area & mPreviewArea;
    for (const QRect& r : area - preview)
        showRect(g, r, mBigBuf);
    for (const QRect& r : preview)
        showRect(g, r, mTempBuf);
}

void SketchCanv::showRect(QPainter& g, const QRect& rect, const QImage& from)
{
    const QRect shown = rect & CanvasRects::controlArea(from.size());
    if (shown.isEmpty())
        return;
    const DeviceGrid grid = shownGrid(g);
    if (!grid.isWhole()) {
        showDevicePixels(g, grid, grid.cover(shown), from);
        return;
    }
    const qreal dpr = g.device()->devicePixelRatioF();
    if (dpr != 1.0 || from.depth() != 32) {
        g.drawImage(shown.topLeft(), BlockReduction::forScreen(from, shown, dpr));
        return;
    }
    // A band of rows at a time through one small picture, which stays in
    // the cache between its reduction and the copy to the screen.
    const int rows = std::max(1, kBandPixels / shown.width());
    if (mBand.width() < shown.width() || mBand.height() < rows)
        mBand = QImage(shown.width(), rows, QImage::Format_RGB32);
    for (int y = shown.top(); y <= shown.bottom(); y += rows) {
        const QRect band(shown.left(), y, shown.width(), std::min(rows, shown.bottom() + 1 - y));
        BlockReduction::averageInto(mBand, from, band);
        g.drawImage(band.topLeft(), mBand, QRect(QPoint(0, 0), band.size()));
    }
}

void SketchCanv::showDevicePixels(QPainter& g, const DeviceGrid& grid, const QRect& device,
                                  const QImage& from)
{
    if (device.isEmpty())
        return;
    // Each device pixel the average of the buffer under it, drawn one to
    // one at its place on the screen.
    const QImage picture = BlockReduction::onDevice(from, grid, device);
    g.save();
    g.setWorldTransform(QTransform::fromTranslate(device.x(), device.y()) * g.deviceTransform().inverted()
                        * g.worldTransform());
    g.drawImage(0, 0, picture);
    g.restore();
}

bool SketchCanv::Event_MouseDown(int x, int y)
{
    // A release that never came (the grab was lost): a stroke so far is a
    // step, a shape is dropped and leaves no preview behind.
    if (mTrackMode == TrackMode::Freehand)
        commitStroke();
    dropPreview();
    mStartMouseX = mLastMouseX = x;
    mStartMouseY = mLastMouseY = y;
    if (iMode != Tool::Pen) {
        // A shape is previewed over a copy of the whole drawing; a stroke
        // keeps only the tiles it draws in.
        takeCopy();
        catchUpCopy();
        mTrackMode = TrackMode::Shape;
        DrawPreview(x, y);
    } else {
        mTrackMode = TrackMode::Freehand;
        DrawTo(x, y);
    }
    return true;
}

void SketchCanv::Event_MouseDrag(int x, int y)
{
    if (x == mLastMouseX && y == mLastMouseY)
        return;
    if (mTrackMode == TrackMode::Freehand)
        DrawTo(x, y);
    else if (mTrackMode == TrackMode::Shape)
        DrawPreview(x, y);
}

void SketchCanv::Event_MouseUp(int, int)
{
    if (mTrackMode == TrackMode::Shape)
        commitShape();
    else if (mTrackMode == TrackMode::Freehand)
        commitStroke();
    mTrackMode = TrackMode::None;
}

void SketchCanv::commitStroke()
{
    PixelChange change = mStrokeBefore.changeTo(mBigBuf, CanvasRects::toBuffer(mStrokeArea));
    mStrokeBefore.clear();
    // The copy a shape previews over, if one was taken, catches up at the
    // next shape.
    mCopyBehind |= change.bounds();
    mHistory.record(std::move(change));
    mStrokeArea = {};
}

void SketchCanv::commitShape()
{
    // The copy gets the drawing back where the preview was, so that the
    // difference after drawing is the shape alone.
    dropPreview();
    const Shape& shape = Shape::forTool(iMode);
    const QPoint press(mStartMouseX, mStartMouseY);
    // Only the last previewed end point counts, not where the button went up.
    const QPoint end(mLastMouseX, mLastMouseY);
    shape.draw(mBigBuf, press, end, pen.iPenSize, pen.c.rgb(), mBigBuf.rect());
    // The screen already shows this, unless the tool changed mid-drag; the
    // repaint dropPreview asked for sees to that.
    recordChange(CanvasRects::preview(press, end, end, shape.margin(pen.iPenSize)));
}

void SketchCanv::dropPreview()
{
    if (mPreviewRows.isEmpty())
        return;
    restoreRows(mPreviewRows);
    update(shownRegion(mPreviewArea));
    mPreviewArea = {};
    mPreviewRows.clear();
}

void SketchCanv::restoreRows(const RowExtents& rows)
{
    rows.forEachRow([this](int y, int first, int last) {
        const auto* src = reinterpret_cast<const QRgb*>(mBigBuf.constScanLine(y));
        std::copy(src + first, src + last + 1, reinterpret_cast<QRgb*>(mTempBuf.scanLine(y)) + first);
    });
}

void SketchCanv::takeCopy()
{
    if (mTempBuf.isNull()) {
        mTempBuf = mBigBuf.copy();
        mCopyBehind = {};
    }
}

void SketchCanv::catchUpCopy()
{
    const QRect behind = mCopyBehind & mTempBuf.rect() & mBigBuf.rect();
    if (!behind.isEmpty())
        copyRect(mTempBuf, mBigBuf, behind);
    mCopyBehind = {};
}

void SketchCanv::recordChange(const QRect& area)
{
    takeCopy();
    PixelChange change = PixelChange::between(mTempBuf, mBigBuf, CanvasRects::toBuffer(area));
    change.write(mTempBuf, PixelChange::Side::After);
    mHistory.record(std::move(change));
}

void SketchCanv::applyStep(const PixelChange& change, PixelChange::Side side)
{
    change.write(mBigBuf, side);
    mCopyBehind |= change.bounds();
    update(shownRect(CanvasRects::covering(change.bounds())));
}

bool SketchCanv::canUndo() const
{
    return mTrackMode == TrackMode::None && mHistory.canUndo();
}

bool SketchCanv::canRedo() const
{
    return mTrackMode == TrackMode::None && mHistory.canRedo();
}

void SketchCanv::mUndo()
{
    if (canUndo())
        mHistory.undo();
}

void SketchCanv::mRedo()
{
    if (canRedo())
        mHistory.redo();
}

void SketchCanv::mShowPen()
{
    // The scale the control is shown at: on a shrunk window that is less
    // than the screen's own, and the square must match the stroke it makes.
    setCursor(PenCursor::cursor(pen.iPenSize, pen.c == QColor(Qt::white), mShownGrid.scaleX()));
}

void SketchCanv::DrawTo(int x, int y, QPainter* g)
{
    if (!bPen)
        return;
    DrawLine(g, mLastMouseX, mLastMouseY, x, y);
    mLastMouseX = x;
    mLastMouseY = y;
}

void SketchCanv::DrawLine(QPainter* g, int x1, int y1, int x2, int y2)
{
    const QRect changed = CanvasRects::segment({x1, y1}, {x2, y2}, pen.iPenSize);
    mStrokeBefore.keep(mBigBuf, CanvasRects::toBuffer(changed));
    DrawBigLine(mBigBuf, x1, y1, x2, y2);
    // All the history asks of a drag step; the step is found at release.
    mStrokeArea |= changed;
    if (g)
        showRect(*g, changed, mBigBuf);
    else
        update(shownRect(changed));
}

void SketchCanv::DrawBigLine(QImage& g, int x1, int y1, int x2, int y2)
{
    // The swept area is the same whichever end the pen starts from.
    LineShape().draw(g, {x1, y1}, {x2, y2}, pen.iPenSize, pen.c.rgb(), g.rect());
}

void SketchCanv::DrawPreview(int x, int y, QPainter* g)
{
    takeCopy();
    const Shape& shape = Shape::forTool(iMode);
    const QPoint press(mStartMouseX, mStartMouseY);
    // Restore just the pixels of the previous preview, then draw the new
    // one and note its pixels: each lies within the refresh rectangle of
    // the old and the new shape, but a slanted line fills little of it.
    RowExtents changed = std::move(mPreviewRows);
    restoreRows(changed);
    mPreviewRows.clear();
    shape.draw(mTempBuf, press, {x, y}, pen.iPenSize, pen.c.rgb(), mTempBuf.rect() & mBigBuf.rect(),
               &mPreviewRows);
    changed.unite(mPreviewRows);

    // Where mTempBuf now differs from the drawing; the screen shows it there.
    mPreviewArea = mPreviewRows.controlRegion();
    const QRegion refresh = changed.controlRegion();
    if (g) {
        // Outside the new preview mTempBuf holds the drawing again.
        for (const QRect& r : refresh)
            showRect(*g, r, mTempBuf);
    } else {
        update(shownRegion(refresh));
    }
    mLastMouseX = x;
    mLastMouseY = y;
}

void SketchCanv::ClearArea()
{
    // A stroke under way keeps what it drew so far as a step of its own and
    // goes on drawing on the cleared canvas.
    if (mTrackMode == TrackMode::Freehand)
        commitStroke();
    dropPreview();
    // The step is the drawing against white, found before the fill, so no
    // copy of the drawing is needed.
    const QRect area = CanvasRects::toBuffer(CanvasRects::controlArea(mBigBuf.size()));
    const std::vector<QRgb> white(std::size_t(area.width()), qRgb(255, 255, 255));
    PixelChange change = PixelChange::betweenRows(
        area, [&](int y) { return reinterpret_cast<const QRgb*>(mBigBuf.constScanLine(y)) + area.left(); },
        [&](int) { return white.data(); });
    mBigBuf.fill(Qt::white);
    if (!mTempBuf.isNull()) {
        mTempBuf.fill(Qt::white);
        mCopyBehind = {};
    }
    mHistory.record(std::move(change));
    update();
}

void SketchCanv::mSave()
{
    const QString suggested = tr("Lesson %1.jpg").arg(mLessonNumber);
    const QString path = platform().askSaveFileName(suggested, FileTypes1().JPEG);
    if (path.isEmpty()) {
        platform().beep();
        return;
    }
    QString reason;
    if (!DrawingFile::write(mBigBuf, path, &reason))
        platform().showMessage(DrawingFile::failureText(path, reason));
}

void SketchCanv::paintEvent(QPaintEvent* event)
{
    QPainter g(this);
    const DeviceGrid grid = shownGrid(g);
    noteShownGrid(grid);
    if (widgetGrid().isWhole()) {
        Event_Paint(g, event->region());
        return;
    }
    // Shown smaller than designed: exactly the device pixels asked for, each
    // worked out once. While a shape is dragged the work buffer holds the
    // drawing with the shape on it; otherwise the drawing is in mBigBuf.
    const QImage& from = mPreviewArea.isEmpty() ? mBigBuf : mTempBuf;
    const DeviceGrid widgetOnDevice = DeviceGrid::of(g.deviceTransform());
    QRegion device;
    for (const QRect& r : event->region())
        device += widgetOnDevice.cover(r);
    // All of it reduced into one picture, each rectangle then drawn one to
    // one at its place on the screen.
    const QImage picture = BlockReduction::onDevice(from, grid, device);
    const QPoint origin = device.boundingRect().topLeft();
    g.save();
    g.setWorldTransform(g.deviceTransform().inverted() * g.worldTransform());
    for (const QRect& r : device)
        g.drawImage(r.topLeft(), picture, r.translated(-origin));
    g.restore();
}

void SketchCanv::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = pointerPixel(event->position());
    if (Event_MouseDown(at.x(), at.y()))
        event->accept();
}

void SketchCanv::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || mTrackMode == TrackMode::None)
        return;
    const QPoint at = pointerPixel(event->position());
    Event_MouseDrag(at.x(), at.y());
}

void SketchCanv::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = pointerPixel(event->position());
    Event_MouseUp(at.x(), at.y());
}
