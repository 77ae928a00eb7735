#include "binarywidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace {
const QColor LitColour(0x22, 0xB8, 0x3A);
const QColor LitRim(0x12, 0x6B, 0x22);
const QColor UnlitColour(0x55, 0x55, 0x55);
const QColor UnlitRim(0x2E, 0x2E, 0x2E);
} // namespace

namespace BinaryWidgets {

QFont BinaryFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.6);
    return font;
}

} // namespace BinaryWidgets

BinaryLamp::BinaryLamp(QWidget *parent) : QWidget(parent) {}

void BinaryLamp::SetLit(bool lit)
{
    if (m_lit == lit)
        return;
    m_lit = lit;
    update();
}

void BinaryLamp::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The single border: whole pixels, so it is sharp at every scale.
    const QRect frame = rect();
    const QColor border = palette().color(QPalette::Dark);
    p.fillRect(frame.x(), frame.y(), frame.width(), 1, border);
    p.fillRect(frame.x(), frame.bottom(), frame.width(), 1, border);
    p.fillRect(frame.x(), frame.y(), 1, frame.height(), border);
    p.fillRect(frame.right(), frame.y(), 1, frame.height(), border);

    // The disc fills the inside, stretched with the lamp, a little clear of
    // the border.
    const qreal inset = qMax<qreal>(2.5, qMin(width(), height()) * 0.12);
    const QRectF disc = QRectF(frame).adjusted(inset, inset, -inset, -inset);
    if (disc.width() <= 0 || disc.height() <= 0)
        return;
    const QColor face = m_lit ? LitColour : UnlitColour;
    QRadialGradient shine(disc.center() - QPointF(disc.width() / 5, disc.height() / 5),
                          disc.width() * 0.75);
    shine.setColorAt(0, face.lighter(m_lit ? 150 : 135));
    shine.setColorAt(1, face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_lit ? LitRim : UnlitRim, 1));
    p.setBrush(shine);
    p.drawEllipse(disc);
}

void BinaryLamp::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}
