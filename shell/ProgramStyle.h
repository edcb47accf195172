#pragma once

#include <QProxyStyle>

// The platform's style, except that the menu bar's overflow arrow is read
// only when it is drawn. Qt reads it as each menu bar is made, and reading
// any picture through Qt's image reader loads every image plugin Qt has,
// the SVG one with its library. The arrow shows only on a menu bar too
// narrow for its menus, which the program's never are.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
