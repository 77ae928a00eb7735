/*
 * Wraps the application's style so that a standard icon asked for without an option is built only
 * when it is needed. standardIcon returns an icon whose engine remembers the request; the first
 * paint, pixmap or size query fetches the real icon from the base style, and later ones reuse it.
 */
#include "lazyiconstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which, const QWidget *widget)
        : m_style(const_cast<QStyle *>(style)), m_which(which),
          m_widget(const_cast<QWidget *>(widget))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asked for when a widget takes the icon; a style's own icon is never
    // empty, and answering here must not make it.
    bool isNull() override { return m_made ? m_icon.isNull() : false; }
    QString key() const override { return QStringLiteral("KestrixDeferred"); }
    // A copy takes over an icon already made; otherwise it makes its own on first use.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    QIcon &icon()
    {
        if (!m_made) {
            // Set before the icon is fetched, so there is one attempt: if the style is gone by
            // then, the icon stays empty.
            m_made = true;
            // The base style has to be asked, since the proxy's own standardIcon would answer with
            // yet another deferred icon.
            if (auto *proxy = qobject_cast<QProxyStyle *>(m_style.data()))
                m_icon = proxy->baseStyle()->standardIcon(m_which, nullptr, m_widget.data());
        }
        return m_icon;
    }

    // The style and the widget can be destroyed while the icon lives on; the pointers then turn
    // null instead of dangling.
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<QWidget> m_widget;
    bool m_made = false;
    QIcon m_icon;
};

} // namespace

LazyIconStyle::LazyIconStyle() = default;

QIcon LazyIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                  const QWidget *widget) const
{
    // An option lives only for the call that passes it; icons asked for with
    // one are made at once.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return QIcon(new DeferredIconEngine(this, standardIcon, widget));
}

void LazyIconStyle::Install()
{
    // Without this test a repeated call would replace the installed style with a new one.
    if (!qobject_cast<LazyIconStyle *>(QApplication::style()))
        QApplication::setStyle(new LazyIconStyle);
}
