/*
 * Makes a text label pressable: mouse, keyboard and screen reader all end in the same clicked()
 * signal. The first label constructed installs a factory through which Qt's accessibility layer
 * gets a button interface for such labels. That interface builds its name from the current
 * caption, so SetText also announces a change.
 */
#include "clicklabel.h"

#include "screenreader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A screen reader meets the label as a button: its name (when the window
// gives it one) with the caption it shows, and a press that clicks it.
class ClickLabelAccessible : public QAccessibleWidget
{
public:
    explicit ClickLabelAccessible(ClickLabel *label) : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto *label = static_cast<const ClickLabel *>(widget());
        if (label->accessibleName().isEmpty())
            return label->text();
        // With the name "Color" and the caption "#FF0000" this reads "Color: #FF0000". One arg()
        // call fills both places, so a "%2" inside the name stays as it is.
        return QCoreApplication::translate("ClickLabel", "%1: %2")
            .arg(label->accessibleName(), label->text());
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            emit static_cast<ClickLabel *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

QAccessibleInterface *clickLabelFactory(const QString &key, QObject *object)
{
    // The cast relies on this check of the class name; nullptr leaves other objects to other
    // factories.
    if (key == QLatin1String("ClickLabel") && object && object->isWidgetType())
        return new ClickLabelAccessible(static_cast<ClickLabel *>(object));
    return nullptr;
}

} // namespace

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(clickLabelFactory), true);
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickLabel::SetText(const QString &text)
{
    if (text == this->text())
        return;
    setText(text);
    // Sent after setText, because a reader that asks back gets a name computed from text().
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    ScreenReader::Tell(changed);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    // QWidget's default handler passes a double-click on to mousePressEvent, so the second press
    // emits clicked() as well.
    QLabel::mouseDoubleClickEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the number pad arrives with KeypadModifier. With Shift, Ctrl or Alt held, the
        // key goes to QLabel instead.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit clicked();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // A label draws no focus of its own; this one can have it: a line in
    // the highlight colour just inside its frame.
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The pen is 2 wide and centred on the rectangle's edge, so an inset of 1 keeps the whole line
    // inside: at x = 1 it covers 0 to 2.
    p.drawRect(QRectF(contentsRect()).adjusted(1, 1, -1, -1));
}
