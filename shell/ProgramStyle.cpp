/*
 * A proxy style that builds only the two tool-bar extension icons itself, from Qt's built-in arrow
 * pictures through IconFiles, so no file is read until an arrow is drawn. Every other icon comes
 * from the base style.
 */
#include "ProgramStyle.h"

#include "IconFiles.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

// Qt's own drawings of the arrow, named by their width.
QIcon arrow(const char* stem, std::initializer_list<QSize> sizes)
{
    QList<IconFiles::File> files;
    for (const QSize& size : sizes)
        files.append({size, QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                .arg(QLatin1String(stem))
                                .arg(size.width())});
    return QIcon(new IconFiles(files));
}

}  // namespace

ProgramStyle::ProgramStyle() = default;

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The widget's own direction wins; without a widget, the application's is used.
    const bool rtl = widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        // The paths become, for example, "toolbar-ext-h-16.png"; the vertical arrow has one
        // drawing for both directions.
        return arrow(rtl ? "toolbar-ext-h-rtl" : "toolbar-ext-h", {{8, 5}, {16, 10}, {32, 20}});
    case SP_ToolBarVerticalExtensionButton:
        return arrow("toolbar-ext-v", {{5, 8}, {10, 16}, {20, 32}});
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}
