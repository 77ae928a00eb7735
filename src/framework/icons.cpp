/*
 * Renders SVG resources to pixmaps on demand. Get hands out one icon per name, whose engine draws
 * nothing until a size is asked for and then keeps the pixmap under its pixel size and mode. The
 * engine and Pixmap both go through Render, which knows only device pixels, so they multiply size
 * by scale first and mark the result with that ratio.
 */
#include "icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace Icons {

namespace {

// Draws one of our SVG pictures at whatever size and pixel ratio it is asked
// for, the first time it is asked: a picture that is never shown (the leaves
// of a collapsed tree, the icon of a window not yet painted) costs nothing.
class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(const QString &name) : m_name(name) {}

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        Q_UNUSED(state);
        const QSize px = (QSizeF(size) * scale).toSize();
        if (px.isEmpty())
            return QPixmap();
        // The width fills the upper 32 bits and the mode (0 to 3) the lowest two, with the height
        // above them: 24 by 24 pixels in Disabled mode gives a lower half of 24 * 4 + 1 = 97.
        const quint64 key = (quint64(px.width()) << 32) | quint64(px.height()) << 2 | quint64(mode);
        if (const auto it = m_cache.constFind(key); it != m_cache.constEnd())
            return *it;
        QPixmap pixmap = Render(m_name, px);
        pixmap.setDevicePixelRatio(scale);
        // The style derives the disabled and selected looks from the normal picture; without an
        // application object this step is left out.
        if (mode != QIcon::Normal && mode != QIcon::Active && qApp) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        m_cache.insert(key, pixmap);
        return pixmap;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    // A vector picture has no largest size, so the requested size is granted as it is.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

    QString key() const override { return QStringLiteral("KestrixSvg"); }
    QIconEngine *clone() const override { return new SvgIconEngine(*this); }

private:
    QString m_name;
    QHash<quint64, QPixmap> m_cache;
};

} // namespace

QPixmap Render(const QString &name, const QSize &pixels)
{
    QPixmap pixmap(pixels);
    // A new QPixmap holds undefined pixels. The fill also means that a missing or invalid SVG
    // comes out fully transparent.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}

QPixmap Pixmap(const QString &name, int size, qreal devicePixelRatio)
{
    // A size of 16 at a ratio of 1.25 gives 20 pixels.
    const int px = qRound(size * devicePixelRatio);
    QPixmap pixmap = Render(name, QSize(px, px));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon Get(const QString &name)
{
    static QHash<QString, QIcon> cache;
    const auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    // QIcon takes ownership of the engine, and copies of the icon share it along with its rendered
    // pixmaps.
    QIcon icon(new SvgIconEngine(name));
    cache.insert(name, icon);
    return icon;
}

} // namespace Icons
