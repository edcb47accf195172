// doodle-icon: renders the program's icon from its SVG source at the pixel
// sizes a desktop's icon theme looks for.
//
//   doodle-icon SOURCE.svg OUTROOT NAME SIZE...
//
// writes OUTROOT/<SIZE>x<SIZE>/apps/NAME.png for every SIZE, the layout of
// share/icons/hicolor, on a transparent background.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

int fail(const QString& message)
{
    QTextStream(stderr) << "doodle-icon: " << message << Qt::endl;
    return 1;
}

QImage render(QSvgRenderer& svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&p, QRectF(0, 0, size, size));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char** argv)
{
    // SVG needs a GUI application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    if (a.size() < 4)
        return fail(QStringLiteral("usage: doodle-icon SOURCE.svg OUTROOT NAME SIZE..."));
    QSvgRenderer svg(a[0]);
    if (!svg.isValid())
        return fail(QStringLiteral("%1: not a readable SVG file").arg(a[0]));
    if (svg.defaultSize().width() != svg.defaultSize().height())
        return fail(QStringLiteral("%1: an icon must be square").arg(a[0]));
    for (const QString& text : a.mid(3)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 1 || size > 1024)
            return fail(QStringLiteral("%1: not an icon size").arg(text));
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(a[1]).arg(size);
        const QString file = QDir(dir).filePath(a[2] + QStringLiteral(".png"));
        if (!QDir().mkpath(dir) || !render(svg, size).save(file, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(file));
    }
    return 0;
}
