/*
 * Records painter output as shapes instead of pixels. PathRecorder reports a fixed size at 96 dpi
 * and gives QPainter its Engine. The Engine follows the latest transform, pen and brush from state
 * updates and turns every path, polygon and line batch into a Shape in device coordinates,
 * appended to the recorder's vector. The engine holds a reference to that vector, so it must not
 * outlive the recorder.
 */
#include "PathRecorder.h"

#include <QPaintEngine>

// Asks QPainter for every primitive untransformed, with the transform in the
// state, so that nothing is flattened or clipped before it arrives here.
class PathRecorder::Engine : public QPaintEngine {
public:
    explicit Engine(std::vector<Shape>& shapes) : QPaintEngine(AllFeatures), m_shapes(shapes) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only the parts marked dirty are replaced; the rest keep their earlier values.
    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform)
            m_transform = state.transform();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
    }

    void drawPath(const QPainterPath& path) override
    {
        Shape shape;
        // The transform is applied here because QPainter leaves it in the state rather than on the
        // points.
        shape.path = m_transform.map(path);
        // Only the colour is kept, without alpha; width, dashes and gradients are dropped.
        if (m_pen.style() != Qt::NoPen)
            shape.pen = m_pen.color().rgb();
        if (m_brush.style() != Qt::NoBrush)
            shape.brush = m_brush.color().rgb();
        m_shapes.push_back(std::move(shape));
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (count < 1)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        // A polyline stays open; every other mode closes the outline.
        if (mode != PolylineMode)
            path.closeSubpath();
        // A polyline is never filled. The brush is saved and put back so that later shapes still
        // see the painter's fill.
        const QBrush brush = m_brush;
        if (mode == PolylineMode)
            m_brush = Qt::NoBrush;
        drawPath(path);
        m_brush = brush;
    }

    void drawLines(const QLineF* lines, int count) override
    {
        QPainterPath path;
        for (int i = 0; i < count; ++i) {
            path.moveTo(lines[i].p1());
            path.lineTo(lines[i].p2());
        }
        const QBrush brush = m_brush;
        // Line batches are strokes only, so they are recorded without a brush.
        m_brush = Qt::NoBrush;
        drawPath(path);
        m_brush = brush;
    }

    // Pictures and text carry no lines to copy.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}

private:
    std::vector<Shape>& m_shapes;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
};

// m_shapes is declared before m_engine, so the vector exists when the engine takes its reference.
PathRecorder::PathRecorder(QSize size) : m_size(size), m_engine(std::make_unique<Engine>(m_shapes)) {}

PathRecorder::~PathRecorder() = default;

QPaintEngine* PathRecorder::paintEngine() const
{
    return m_engine.get();
}

int PathRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmWidthMM:
        // Millimetres follow from the 96 dpi above, for example 960 px gives 254 mm.
        return qRound(m_size.width() * 25.4 / 96);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / 96);
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Reports a device pixel ratio of 1 multiplied by Qt's scale factor.
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
