#pragma once
// The application's style with one change: the style's standard icons are
// made the first time they are drawn, not when a widget asks for them. Qt's
// menu bar and every child-window frame ask for several at creation (for an
// overflow button and a system menu that are rarely shown), and making the
// first one loads every image-format plugin.
#include <QProxyStyle>

class LazyIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    LazyIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Makes it the application's style unless it already is.
    static void Install();
};
