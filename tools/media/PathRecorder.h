#pragma once

#include <QPaintDevice>
#include <QPainterPath>
#include <QRgb>

#include <memory>
#include <optional>
#include <vector>

// A paint device that keeps the outline of everything painted on it, in its
// own coordinates, with the pen's and the brush's colours, and paints no
// pixel. Qt's SVG renderer drawn onto it tells the exact geometry of every
// element as the page pictures show it: paths, arcs, ellipses, transforms.
class PathRecorder : public QPaintDevice {
public:
    struct Shape {
        QPainterPath path;
        std::optional<QRgb> pen;    // no value: not stroked
        std::optional<QRgb> brush;  // no value: not filled
    };

    explicit PathRecorder(QSize size);
    ~PathRecorder() override;

    const std::vector<Shape>& shapes() const { return m_shapes; }
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    std::vector<Shape> m_shapes;
    std::unique_ptr<Engine> m_engine;
};
