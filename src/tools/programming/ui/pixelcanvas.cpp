#include "pixelcanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PixelCanvas::PixelCanvas(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // The drawing covers the whole inside; nothing under it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PixelCanvas::DrawingSize() const { return contentsRect().size(); }

bool PixelCanvas::Clear()
{
    const QSize size = DrawingSize();
    const qreal ratio = devicePixelRatioF();
    if (size.isEmpty()) {
        m_canvas = QPixmap();
        update();
        return true;
    }
    QPixmap canvas(size * ratio);
    if (canvas.isNull())
        return false;
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(palette().color(QPalette::Button));
    m_canvas = canvas;
    update(contentsRect());
    return true;
}

void PixelCanvas::Draw(const QRect &changed, const std::function<void(QPainter &)> &paint)
{
    if (m_canvas.isNull())
        return;
    {
        QPainter p(&m_canvas);
        paint(p);
    }
    update(changed.translated(contentsRect().topLeft()));
}

void PixelCanvas::FilledBox(QPainter &p, const QRect &box, const QColor &fill)
{
    if (box.isEmpty())
        return;
    p.fillRect(box, Qt::black);
    p.fillRect(box.adjusted(1, 1, -1, -1), fill);
}

void PixelCanvas::Outline(QPainter &p, const QRect &box, const QColor &colour, int width)
{
    if (box.isEmpty())
        return;
    const int across = std::min(width, box.width());
    const int down = std::min(width, box.height());
    p.fillRect(QRect(box.left(), box.top(), box.width(), down), colour);
    p.fillRect(QRect(box.left(), box.bottom() - down + 1, box.width(), down), colour);
    p.fillRect(QRect(box.left(), box.top(), across, box.height()), colour);
    p.fillRect(QRect(box.right() - across + 1, box.top(), across, box.height()), colour);
}

void PixelCanvas::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect inside = contentsRect();
    const QRect dirty = event->rect() & inside;
    const QRect drawn(inside.topLeft(), m_canvas.deviceIndependentSize().toSize());
    for (const QRect &bare : QRegion(dirty).subtracted(QRegion(drawn)))
        p.fillRect(bare, palette().color(QPalette::Button));
    const QRect shown = dirty & drawn;
    if (!m_canvas.isNull() && !shown.isEmpty()) {
        const QRect source = shown.translated(-inside.topLeft());
        const qreal ratio = m_canvas.devicePixelRatio();
        p.drawPixmap(shown, m_canvas,
                     QRectF(source.x() * ratio, source.y() * ratio, source.width() * ratio,
                            source.height() * ratio));
    }
    if (!event->region().subtracted(QRegion(inside)).isEmpty())
        drawFrame(&p);
}

void PixelCanvas::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button(), event->position() - contentsRect().topLeft());
    event->accept();
}
