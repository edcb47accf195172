#pragma once

#include "DeviceGrid.h"
#include "DrawingHistory.h"
#include "Pen.h"
#include "RowExtents.h"
#include "TileCopy.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

class QPainter;

// The sketch area of a lesson page. The drawing lives in mBigBuf, three
// times the control's designed size in each direction, and the control shows
// it scaled down by three with smoothed edges. Its pixels, the pointer's
// positions and the pen's sizes are all in control pixels of that designed
// size; a control shown smaller than designed shows each of its screen
// pixels as the average of the drawing under it. The tool bar drives it only
// through iMode, the pen, ClearArea and mSave; printing reads mBigBuf.
//
// A press starts a freehand stroke (the pen) or a line or oval that follows
// the pointer as a preview built in mTempBuf and is committed to mBigBuf on
// release. Call Event_Open once the geometry is set.
//
// Every committed change (a stroke at its release, a line, an oval, a
// clear) is a step of the drawing's history, which mUndo and mRedo walk.
// To know what a stroke covered up, the stroke keeps the drawing's tiles as
// they were before it first drew in each (TileCopy), and the step is the
// difference found at release within the rectangle the stroke grew. A
// line or oval is previewed in mTempBuf, a copy of the whole drawing taken
// at the first shape, whose own difference from the drawing is the step; a
// lesson only looked at or drawn on with the pen never holds it. Strokes,
// undos and redos write only the drawing and leave the copy to catch up at
// the next shape, so that the learner waits for one write, not two.
class SketchCanv : public QWidget {
    Q_OBJECT
public:
    explicit SketchCanv(QWidget* parent = nullptr);

    QImage mBigBuf;  // the drawing, Format_RGB32, white where nothing is drawn
    Pen pen;         // size and colour of strokes, lines and ovals
    Tool iMode = Tool::Pen;

    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    // Shows `area` (control pixels) of the drawing.
    void Event_Paint(QPainter& g, const QRegion& area);
    // Creates both buffers at three times the control's designed size.
    void Event_Open();

    // The drawing's size in control pixels, whatever size the control shows
    // at; the control's own size where none is set.
    void setDesignSize(QSize size);
    QSize designSize() const { return mDesignSize.isEmpty() ? size() : mDesignSize; }

    void ClearArea();
    // Asks for a file, suggesting "Lesson N.jpg", and writes the drawing there.
    void mSave();
    // The lesson the suggested file name carries.
    void setLessonNumber(int lesson) { mLessonNumber = lesson; }

    // Takes back the newest step, or does the last one taken back again;
    // only what the step changed is repainted. Neither acts during a press.
    void mUndo();
    void mRedo();
    bool canUndo() const;
    bool canRedo() const;
    const DrawingHistory& history() const { return mHistory; }

    // Shows the pen's size, and whether it is the eraser's white, as the
    // pointer over the canvas. Whoever changes the pen calls this.
    void mShowPen();

protected:
    // What the current press does.
    enum class TrackMode { None = 0, Freehand = 1, Shape = 2 };

    TrackMode mTrackMode = TrackMode::None;
    int mLastMouseX = 0;
    int mLastMouseY = 0;
    bool bPen = true;
    int mStartMouseX = 0;
    int mStartMouseY = 0;
    QImage mTempBuf;  // the shape preview over a copy of the drawing; null until first needed

    // The drawing calls take g to show their change in at once; without one
    // the changed rectangle is invalidated and the next paint shows it.
    void DrawTo(int x, int y, QPainter* g = nullptr);
    void DrawPreview(int x, int y, QPainter* g = nullptr);
    void DrawLine(QPainter* g, int x1, int y1, int x2, int y2);
    // The thick freehand segment at buffer scale; the line and oval tools
    // draw through their Shape (LineShape, OvalShape).
    void DrawBigLine(QImage& g, int x1, int y1, int x2, int y2);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Paints `rect` of the control from `from` (mBigBuf or mTempBuf). On a
    // screen whose device pixels do not line up with control pixels, every
    // device pixel that `rect` touches is painted.
    void showRect(QPainter& g, const QRect& rect, const QImage& from);
    // Paints the device pixels `device` from `from`, on a screen where the
    // control lies as `grid` says.
    void showDevicePixels(QPainter& g, const DeviceGrid& grid, const QRect& device, const QImage& from);
    // How control pixels lie on the device `g` paints on.
    DeviceGrid shownGrid(const QPainter& g) const;
    // How control pixels lie on the widget's own pixels: one to one unless
    // the control shows smaller than designed.
    DeviceGrid widgetGrid() const;
    // The widget pixels that show any of `area` (control pixels), to repaint.
    QRect shownRect(const QRect& area) const;
    QRegion shownRegion(const QRegion& area) const;
    // The control pixel the pointer at `position` (widget pixels) stands for.
    QPoint pointerPixel(QPointF position) const;
    // Keeps the grid the pointer maps through, and the pen's square, up to
    // how the control is shown.
    void noteShownGrid(const DeviceGrid& grid);
    // Grows both buffers to three times the designed size, keeping the
    // drawing at the top-left; never shrinks them.
    void fitBuffers();
    // The end of a press: the stroke so far, or the shape, becomes a step.
    void commitStroke();
    void commitShape();
    // Makes the change within `area` (control pixels) since the copy in
    // mTempBuf was taken a step, and brings the copy up to date.
    void recordChange(const QRect& area);
    // Takes the shape preview out of mTempBuf again.
    void dropPreview();
    // Copies the drawing into mTempBuf in `rows`.
    void restoreRows(const RowExtents& rows);
    // Takes the copy in mTempBuf if there is none yet.
    void takeCopy();
    // Brings the copy in mTempBuf up to the drawing where an undo or redo
    // left it behind.
    void catchUpCopy();
    // Writes one side of a step into the drawing and repaints what changed;
    // the copy catches up later.
    void applyStep(const PixelChange& change, PixelChange::Side side);

    // The control pixels whose screen comes from mTempBuf while a shape is
    // dragged; everywhere else the screen comes from mBigBuf.
    QRegion mPreviewArea;
    // The buffer pixels the shape preview drew in mTempBuf.
    RowExtents mPreviewRows;
    // The control rectangle the current freehand stroke has drawn in, and
    // the drawing as it was there.
    QRect mStrokeArea;
    TileCopy mStrokeBefore;
    // The buffer pixels where the copy in mTempBuf lags behind mBigBuf.
    QRect mCopyBehind;
    int mLessonNumber = 1;
    QSize mDesignSize;
    DrawingHistory mHistory;
    // How the control lay on the screen's pixels at the last paint, so that
    // the pointer maps to what the learner sees.
    DeviceGrid mShownGrid;
    // Where showRect reduces a band of rows before it goes to the screen.
    static constexpr int kBandPixels = 16 * 1024;
    QImage mBand;
};
