/*
 * Puts a button beside a copy button that hands the copied text on to other tools. Attach only
 * leaves a waiting filter on the copy button; at the first show event that filter looks for the
 * text box to its right and creates the SendToButton, which then keeps up with both controls
 * through its own event filter. Button menu, context menu and shortcut fetch the text at the
 * moment of use, get their choices from offersFor, and end in the window's SendRequested signal.
 */
#include "sendto.h"

#include "accessiblenames.h"
#include "icons.h"
#include "tooloffers.h"
#include "toolwindow.h"
#include "twips.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QStyle>

#include <climits>
#include <memory>

namespace {

// Its texts, in the context the translations file them under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SendTo)
};

// The tool window a control stands in, within its own top-level window.
ToolWindow *toolWindowOf(QWidget *control)
{
    for (QWidget *w = control; w; w = w->parentWidget()) {
        if (auto *tool = qobject_cast<ToolWindow *>(w))
            return tool;
        // Tested after the cast, so a tool window that is itself top-level is still found, while a
        // dialog whose parent is a tool window does not count as part of it.
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// The result box that a copy button stands to the left of: a text box of the
// same parent whose top is the button's and whose left edge is just right of it.
QWidget *resultBoxOf(QToolButton *copy)
{
    QWidget *parent = copy->parentWidget();
    if (!parent)
        return nullptr;
    const QRect c = copy->geometry();
    const int slack = 3;
    QWidget *best = nullptr;
    int bestGap = INT_MAX;
    for (QWidget *w : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QPlainTextEdit *>(w))
            continue;
        const QRect g = w->geometry();
        // QRect::right() is the last pixel inside, hence the + 1: a button at x 100, 20 wide, ends
        // at 119, so a box starting at 122 has a gap of 2.
        const int gap = g.left() - (c.right() + 1);
        // The box may overlap the button by up to 3 pixels and stand off by at most the button's
        // width. The nearest one wins; on equal gaps the first found stays.
        if (std::abs(g.top() - c.top()) > slack || gap < -slack || gap > c.width() || gap >= bestGap)
            continue;
        best = w;
        bestGap = gap;
    }
    return best;
}

// Waits until the copy button is first shown, when its window has placed its
// controls, and then gives it its neighbour.
class NeighbourWait : public QObject
{
public:
    NeighbourWait(QToolButton *copy, std::function<QString()> text)
        : QObject(copy), m_copy(copy), m_text(std::move(text))
    {
        // As a child of the copy button, the wait goes with it if the button is never shown.
        copy->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_copy && event->type() == QEvent::Show) {
            // The filter goes first, so a later show cannot make a second neighbour; this also
            // allows m_text to be moved out below.
            m_copy->removeEventFilter(this);
            if (toolWindowOf(m_copy)) {
                if (QWidget *box = resultBoxOf(m_copy))
                    new SendToButton(m_copy->parentWidget(), m_copy, box, std::move(m_text));
            }
            // Not a plain delete, because the object is still inside its own event handler.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QToolButton *m_copy;
    std::function<QString()> m_text;
};

void installShortcut(ToolWindow *window)
{
    static const char *const name = "sendMainResult";
    // Every SendToButton in the window calls this, so the object name marks a window already
    // served. A second pair of the same keys would be ambiguous, and Qt would then not emit
    // activated.
    if (window->findChild<QShortcut *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        return;
    // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | key), window);
        shortcut->setObjectName(QLatin1String(name));
        // Works only while the focus is in this window or its children, so tool windows sharing
        // one top-level window do not answer for each other.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [window] { SendTo::SendMainResult(window); });
    }
}

// The value tools and the text tools that take the text, without the
// window's own tool.
struct Offers
{
    std::vector<ToolOffers::Offer> values;
    std::vector<ToolOffers::Offer> texts;
};

Offers offersFor(const ToolWindow *window, const QString &text)
{
    Offers offers;
    if (text.isEmpty())
        return offers;
    auto keep = [window](std::vector<ToolOffers::Offer> list) {
        // Sending a result to the same kind of tool is not offered, in the menus or by the
        // shortcut, since both come through here.
        std::erase_if(list, [window](const ToolOffers::Offer &offer) {
            return TypeNumber(offer.tool) == window->GetWindowType();
        });
        return list;
    };
    offers.values = keep(ToolOffers::ValueOffers(text));
    offers.texts = keep(ToolOffers::TextOffers(text));
    return offers;
}

void send(ToolWindow *window, const ToolOffers::Offer &offer)
{
    // What goes along is the offer's value, not the text the offers were made from.
    emit window->SendRequested(TypeNumber(offer.tool), offer.value);
}

} // namespace

namespace SendTo {

QString NeighbourName(const QString &copyButtonName)
{
    // Must be tested before the shorter prefix: cmdCopyHex becomes cmdSendToHex here, but would
    // become cmdSendToCopyHex below. SendMainResult finds its buttons by these names, so the two
    // must change together.
    const QLatin1StringView copy("cmdCopy");
    if (copyButtonName.startsWith(copy))
        return QStringLiteral("cmdSendTo") + copyButtonName.mid(copy.size());
    const QLatin1StringView command("cmd");
    const QString rest =
        copyButtonName.startsWith(command) ? copyButtonName.mid(command.size()) : copyButtonName;
    return QStringLiteral("cmdSendTo") + rest;
}

void Attach(QToolButton *copyButton, std::function<QString()> text)
{
    new NeighbourWait(copyButton, std::move(text));
}

void FillMenu(QMenu *menu, ToolWindow *window, const QString &text)
{
    const Offers offers = offersFor(window, text);
    // A disabled entry says that no tool takes the text, where an empty menu would say nothing.
    if (offers.values.empty() && offers.texts.empty()) {
        menu->addAction(Texts::tr("Nothing to send"))->setEnabled(false);
        return;
    }
    QPointer<ToolWindow> from(window);
    for (const auto *list : {&offers.values, &offers.texts}) {
        if (list == &offers.texts && !offers.values.empty())
            menu->addSeparator();
        for (const ToolOffers::Offer &offer : *list) {
            QAction *action = menu->addAction(ToolOffers::Caption(offer));
            // The offer is captured by value because the local lists are gone when the action
            // fires. With the window as context, the connection ends with it.
            QObject::connect(action, &QAction::triggered, window, [from, offer] {
                if (from)
                    send(from, offer);
            });
        }
    }
}

bool SendMainResult(ToolWindow *window)
{
    const QList<SendToButton *> buttons = window->findChildren<SendToButton *>();
    SendToButton *main = nullptr;
    // The names are tried in order, so a cmdSendTo anywhere in the window beats a cmdSendToResult.
    for (const char *name : {"cmdSendTo", "cmdSendToResult"})
        for (SendToButton *b : buttons)
            if (!main && b->objectName() == QLatin1String(name))
                main = b;
    // Only without either name does the first button shown in the window count as the main one.
    for (SendToButton *b : buttons)
        if (!main && b->isVisibleTo(window))
            main = b;
    if (!main)
        return false;
    const Offers offers = offersFor(window, main->Text());
    if (offers.values.empty() && offers.texts.empty())
        return false;
    // The same order as in FillMenu, so the shortcut picks what stands first in the menu.
    send(window, offers.values.empty() ? offers.texts.front() : offers.values.front());
    return true;
}

} // namespace SendTo

SendToButton::Place SendToButton::placeFor(QWidget *resultBox)
{
    // The constructor calls this before any member exists, so it must stay static. The place is
    // fixed from then on, even if the box is resized: 100 x 20 gives Inside (100 >= 80), 60 x 20
    // gives After.
    if (!qobject_cast<QLineEdit *>(resultBox))
        return Place::Under;
    // A box of a few characters keeps all of its room for them.
    return resultBox->width() >= 4 * resultBox->height() ? Place::Inside : Place::After;
}

// Inside makes the box itself the parent, so the button moves along with it and its geometry
// counts from the box's corner; otherwise it is a sibling placed in the parent's coordinates.
SendToButton::SendToButton(QWidget *parent, QToolButton *copyButton, QWidget *resultBox,
                           std::function<QString()> text)
    : QToolButton(placeFor(resultBox) == Place::Inside ? resultBox : parent),
      m_copy(copyButton), m_box(resultBox), m_text(std::move(text)), m_place(placeFor(resultBox))
{
    setObjectName(SendTo::NeighbourName(copyButton->objectName()));
    setIcon(Icons::Get(QStringLiteral("sendto")));
    setToolTip(Texts::tr("Send to another tool"));
    setAccessibleName(AccessibleNames::SendToName(copyButton));
    setAutoRaise(m_place != Place::Under);
    // Inside a line edit the button would otherwise inherit the text cursor.
    setCursor(Qt::ArrowCursor);
    connect(this, &QToolButton::clicked, this, &SendToButton::ShowMenu);

    m_copy->installEventFilter(this);
    m_box->installEventFilter(this);
    // A context menu event from the mouse reaches a text area at its viewport, so watching the box
    // alone would miss it.
    if (auto *area = qobject_cast<QPlainTextEdit *>(m_box))
        area->viewport()->installEventFilter(this);
    if (ToolWindow *window = toolWindowOf(m_copy))
        installShortcut(window);
    // Made after the window's controls, it would come last on Tab; it comes
    // right after its copy button, as it stands.
    QWidget::setTabOrder(m_copy, this);
    Follow();
    // The copy button's show event may already be under way, so its state is copied once here;
    // eventFilter passes on later changes.
    setVisible(m_copy->isVisibleTo(m_copy->parentWidget()));
}

void SendToButton::ShowMenu()
{
    ToolWindow *window = toolWindowOf(this);
    if (!window)
        return;
    QMenu menu(this);
    SendTo::FillMenu(&menu, window, Text());
    // exec returns only after the menu has closed, which is what lets it live on the stack.
    menu.exec(mapToGlobal(rect().bottomLeft()));
}

void SendToButton::Follow()
{
    if (m_place == Place::Inside) {
        // Narrower than high, so the box's text loses little room to it.
        auto *line = static_cast<QLineEdit *>(m_box);
        const int frame = line->hasFrame()
            ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line)
            : 0;
        const int height = std::max(1, line->height() - 2 * frame);
        // A box 24 high with a frame of 2 gives height 20 and width 13 (20 * 2 / 3), and the text
        // then starts 13 pixels further in.
        const int width = std::max(12, height * 2 / 3);
        setGeometry(frame, frame, width, height);
        setIconSize(QSize(width - 2, width - 2));
        const QMargins margins = line->textMargins();
        // Follow runs at every move and resize, so the margin is written only when it differs; the
        // other three sides keep their values.
        if (margins.left() != width)
            line->setTextMargins(width, margins.top(), margins.right(), margins.bottom());
    } else if (m_place == Place::After) {
        // In the gap up to the next control on the box's row, or the edge.
        const QRect box = m_box->geometry();
        int room = parentWidget()->width() - (box.right() + 1);
        for (QWidget *other : parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect g = other->geometry();
            if (other != this && other != m_box && g.left() > box.right() && g.top() <= box.bottom()
                && g.bottom() >= box.top())
                room = std::min(room, g.left() - (box.right() + 1));
        }
        // One pixel stays free before the next control: a box ending at 99 with a neighbour at 110
        // has room 10, so the button is 9 wide, if the height allows it. With no room left it
        // still gets 1.
        const int width = std::clamp(room - 1, 1, std::max(12, box.height() * 2 / 3));
        setGeometry(box.right() + 1, box.top(), width, box.height());
        setIconSize(QSize(width - 2, width - 2));
    } else {
        // Under the copy button, below any other button already standing
        // there (the replace tool's transfer), one small gap apart.
        const int gap = Twips::ToPxY(30, this);
        QRect place = m_copy->geometry().translated(0, m_copy->height() + gap);
        // Each push downwards may run into a button already checked, so the passes repeat until
        // one moves nothing. It ends because the place only goes down. With a gap of 2, a button
        // whose bottom is 141 moves it to 144.
        for (bool moved = true; moved;) {
            moved = false;
            for (QWidget *other : parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
                // isHidden rather than isVisible: buttons in a window not yet on screen must still
                // count as obstacles.
                if (other != this && other != m_copy && !other->isHidden()
                    && other->geometry().intersects(place)) {
                    place.moveTop(other->geometry().bottom() + 1 + gap);
                    moved = true;
                }
            }
        }
        setGeometry(place);
        setIconSize(m_copy->iconSize());
    }
}

bool SendToButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_copy) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // The window may move the buttons under it next, in the same
            // layout: follow once it is done.
            if (m_place != Place::Inside && !m_followDue) {
                // A move and a resize in one layout share a single queued Follow. The flag is
                // cleared before that call, so changes from then on queue another.
                m_followDue = true;
                QMetaObject::invokeMethod(this, [this] {
                    m_followDue = false;
                    Follow();
                }, Qt::QueuedConnection);
            }
            break;
        case QEvent::Show:
            show();
            break;
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    } else if (watched == m_box && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // Under depends on the copy button alone, so the box's changes do not matter there.
        if (m_place != Place::Under)
            Follow();
    } else if (event->type() == QEvent::ContextMenu) {
        ToolWindow *window = toolWindowOf(m_copy);
        auto *e = static_cast<QContextMenuEvent *>(event);
        // The caller owns the standard menu, so it is deleted on every way out, including the
        // early return.
        std::unique_ptr<QMenu> menu;
        if (auto *line = qobject_cast<QLineEdit *>(m_box))
            menu.reset(line->createStandardContextMenu());
        else if (auto *area = qobject_cast<QPlainTextEdit *>(m_box))
            menu.reset(area->createStandardContextMenu());
        if (!window || !menu)
            return QToolButton::eventFilter(watched, event);
        menu->addSeparator();
        QMenu *sendMenu = menu->addMenu(Texts::tr("Send to"));
        sendMenu->setObjectName(QStringLiteral("mnuSendTo"));
        SendTo::FillMenu(sendMenu, window, Text());
        menu->exec(e->globalPos());
        // Marks the event as handled, or the box would open its own menu after this one.
        return true;
    }
    return QToolButton::eventFilter(watched, event);
}
