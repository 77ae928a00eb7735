/*
 * Supplies the binary font and a lamp widget that paints itself, takes clicks and describes itself
 * to screen readers. The left mouse button, Space and the accessible actions all end in Click,
 * which just emits clicked; the lamp does not light itself, and its owner answers with SetLit.
 * SetLit and SetChangeable announce real changes through stateChanged. The first lamp constructed
 * installs the factory that gives lamps their accessible interface.
 */
#include "binarywidgets.h"

#include "screenreader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace {
const QColor LitColour(0x22, 0xB8, 0x3A);
const QColor LitRim(0x12, 0x6B, 0x22);
const QColor UnlitColour(0x55, 0x55, 0x55);
const QColor UnlitRim(0x2E, 0x2E, 0x2E);

// A lamp as a screen reader meets it: a check box, ticked while lit, that
// can be toggled unless the selector only shows the value.
class BinaryLampAccessible : public QAccessibleWidget
{
public:
    explicit BinaryLampAccessible(BinaryLamp *lamp) : QAccessibleWidget(lamp, QAccessible::CheckBox)
    {
    }

    // Adds to the base widget's state and is computed afresh at each query, so it cannot lag
    // behind the lamp.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const BinaryLamp *lamp = this->lamp();
        s.checkable = true;
        s.checked = lamp->IsLit();
        s.readOnly = !lamp->IsChangeable();
        return s;
    }

    QStringList actionNames() const override
    {
        // Toggle goes in front of the inherited actions, and is left out for a lamp that merely
        // shows its value.
        QStringList names = QAccessibleWidget::actionNames();
        if (lamp()->IsChangeable())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        // Press and toggle take the same route as a mouse click, so the receiver of clicked
        // decides whether the bit flips.
        if (action == toggleAction() || action == pressAction())
            lamp()->Click();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == toggleAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but a BinaryLamp.
    BinaryLamp *lamp() const { return static_cast<BinaryLamp *>(widget()); }
};

// Qt offers each factory a class name and the object. Returning null for other classes lets the
// remaining factories, and then the default, have their turn.
QAccessibleInterface *lampFactory(const QString &key, QObject *object)
{
    if (key == QLatin1String("BinaryLamp") && object && object->isWidgetType())
        return new BinaryLampAccessible(static_cast<BinaryLamp *>(object));
    return nullptr;
}

// The state in a state change event marks which flags changed, not their new values. That is why
// the callers' mark functions set a flag to true even when it has just been switched off; the
// reader asks state() for the value.
void stateChanged(BinaryLamp *lamp, void (*mark)(QAccessible::State &))
{
    if (!ScreenReader::Listening())
        return;
    QAccessible::State changed;
    mark(changed);
    QAccessibleStateChangeEvent event(lamp, changed);
    ScreenReader::Tell(event);
}

} // namespace

namespace BinaryWidgets {

QFont BinaryFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // The size is fractional, so it needs setPointSizeF; setPointSize takes whole points.
    font.setPointSizeF(9.6);
    return font;
}

} // namespace BinaryWidgets

BinaryLamp::BinaryLamp(QWidget *parent) : QWidget(parent)
{
    // A static initialiser runs once, however many lamps are made. The comma expression gives the
    // void call a value to initialise with.
    static const bool factoryInstalled = (QAccessible::installFactory(lampFactory), true);
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
}

void BinaryLamp::SetLit(bool lit)
{
    // The selector sets every lamp after each edit, so this check limits repaints and
    // announcements to the bits that really changed.
    if (m_lit == lit)
        return;
    m_lit = lit;
    update();
    stateChanged(this, [](QAccessible::State &s) { s.checked = true; });
}

void BinaryLamp::SetChangeable(bool changeable)
{
    if (m_changeable == changeable)
        return;
    // No repaint is needed, as paintEvent does not look at this flag.
    m_changeable = changeable;
    stateChanged(this, [](QAccessible::State &s) { s.readOnly = true; });
}

void BinaryLamp::Click() { emit clicked(); }

void BinaryLamp::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The single border: whole pixels, so it is sharp at every scale.
    const QRect frame = rect();
    // With the focus it is twice as wide, in the highlight colour, so the
    // lamp that Space would flip stands out from the row.
    const int line = hasFocus() ? 2 : 1;
    const QColor border = palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark);
    p.fillRect(frame.x(), frame.y(), frame.width(), line, border);
    p.fillRect(frame.x(), frame.bottom() - line + 1, frame.width(), line, border);
    p.fillRect(frame.x(), frame.y(), line, frame.height(), border);
    p.fillRect(frame.right() - line + 1, frame.y(), line, frame.height(), border);

    // The disc fills the inside, stretched with the lamp, a little clear of
    // the border.
    const qreal inset = qMax<qreal>(2.5, qMin(width(), height()) * 0.12);
    const QRectF disc = QRectF(frame).adjusted(inset, inset, -inset, -inset);
    // The inset is at least 2.5 on each side, so a lamp 5 pixels wide or high has no room for a
    // disc and shows its border alone. At 20 by 20 the disc is 15 across.
    if (disc.width() <= 0 || disc.height() <= 0)
        return;
    const QColor face = m_lit ? LitColour : UnlitColour;
    // The bright centre lies a fifth of the disc's size up and to the left of the middle, which
    // makes the disc look lit from that corner.
    QRadialGradient shine(disc.center() - QPointF(disc.width() / 5, disc.height() / 5),
                          disc.width() * 0.75);
    shine.setColorAt(0, face.lighter(m_lit ? 150 : 135));
    shine.setColorAt(1, face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_lit ? LitRim : UnlitRim, 1));
    p.setBrush(shine);
    p.drawEllipse(disc);
}

// Acts on the press, without waiting for the release.
void BinaryLamp::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Click();
    QWidget::mousePressEvent(event);
}

void BinaryLamp::keyPressEvent(QKeyEvent *event)
{
    // Space with a modifier is left to the base class. A plain Space is accepted, so it does not
    // travel on to the parent.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
