#include "toolofferlist.h"

#include "catalogue.h"
#include "recenttools.h"
#include "tooloffers.h"
#include "toolsearch.h"
#include "twips.h"
#include "valuereading.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

namespace {

// Only so much of the clipboard is looked at: no value is longer.
constexpr qsizetype ClipboardLimit = 64 * 1024;
// At most this many lines show at once; the list scrolls for more.
constexpr int ShownLines = 8;

// Whether a tool's caption or its branch's caption holds every typed word,
// as the tree's filter has it.
bool namesATool(const QString &typed)
{
    if (typed.size() > ValueReading::MaxLength)
        return false;
    const QStringList words = ToolSearch::Words(typed);
    if (words.isEmpty())
        return false;
    // The captions the tree shows, folded once for each language they come in.
    static QString language;
    static std::vector<std::pair<QString, QString>> folded;
    if (const QString first = Catalogue::ShownCaption(Catalogue::Categories().front().caption);
        folded.empty() || first != language) {
        language = first;
        folded.clear();
        for (const Catalogue::Category &category : Catalogue::Categories())
            for (const Catalogue::Tool &tool : Catalogue::ToolsOf(QLatin1String(category.key)))
                folded.emplace_back(ToolSearch::Fold(Catalogue::ShownCaption(tool.treeCaption)),
                                    ToolSearch::Fold(Catalogue::ShownCaption(category.caption)));
    }
    for (const auto &[caption, branch] : folded)
        if (ToolSearch::Matches(words, caption, branch))
            return true;
    return false;
}

// Letters and blanks only: what the user types to find a tool by its name.
bool plainWords(const QString &text)
{
    if (text.size() > ValueReading::MaxLength)
        return false;
    for (const QChar c : text)
        if (!c.isLetter() && !c.isMark() && !c.isSpace())
            return false;
    return true;
}

// A text that one line of the box cannot hold as it is.
bool tooLongForTheBox(const QString &text, const QLineEdit *box)
{
    return text.size() > ValueReading::MaxLength || text.size() > box->maxLength()
        || text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

ToolOfferList::ToolOfferList(QLineEdit *box, Actions actions)
    : QObject(box), m_box(box), m_list(new QListWidget(box->parentWidget())),
      m_actions(std::move(actions))
{
    m_list->setObjectName(QStringLiteral("lstToolOffers"));
    m_list->setAccessibleName(tr("Tools for the value"));
    // The sidebar is narrow: a line wraps rather than lose how it was read.
    m_list->setWordWrap(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setAlternatingRowColors(true);
    m_list->hide();

    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_pasted.isEmpty() && text != m_pastedPreview) {
            m_pasted.clear();
            m_pastedPreview.clear();
        }
        refresh();
    });
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const int row = m_list->row(item);
        if (row >= 0 && std::size_t(row) < m_lines.size())
            open(m_lines[std::size_t(row)]);
    });
    // With the box empty, the list goes when the keyboard leaves the search.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == m_box || now == m_list || !m_box->text().isEmpty() || !m_summoned)
            return;
        m_summoned = false;
        m_pasteLine.reset();
        refresh();
    });
    box->installEventFilter(this);
    m_list->installEventFilter(this);
}

double ToolOfferList::HeightTwips() const
{
    // The lines as they wrap at the list's present width.
    m_list->doItemsLayout();
    int height = 0;
    for (int i = 0; i < m_list->count() && i < ShownLines; ++i)
        height += std::max(m_list->visualItemRect(m_list->item(i)).height(),
                           m_list->fontMetrics().height());
    return Twips::FromPxY(height + 2 * m_list->frameWidth(), m_list);
}

void ToolOfferList::Summon()
{
    m_summoned = true;
    m_pasteLine.reset();
    refresh();
    QTimer::singleShot(0, this, &ToolOfferList::readClipboard);
}

void ToolOfferList::Dismiss()
{
    m_summoned = false;
    m_pasteLine.reset();
    refresh();
}

void ToolOfferList::readClipboard()
{
    if (!m_summoned)
        return;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasText())
        return;
    QString text = data->text();
    text.truncate(ClipboardLimit);
    const std::vector<ToolOffers::Offer> offers = ToolOffers::ValueOffers(text);
    if (offers.empty())
        return;
    const ToolOffers::Offer &first = offers.front();
    m_pasteLine = Line{Kind::Paste,
                       tr("Paste: %1 → %2").arg(ToolOffers::Quoted(text), ToolOffers::Caption(first)),
                       QString(), TypeNumber(first.tool), first.value};
    refresh();
}

QString ToolOfferList::Value() const { return m_pasted.isEmpty() ? m_box->text() : m_pasted; }

void ToolOfferList::PasteIntoBox(const QString &text)
{
    m_pastedPreview = ToolOffers::Quoted(text);
    // The box's own change comes first and drops any earlier paste.
    m_box->setText(m_pastedPreview);
    m_pasted = text;
    refresh();
}

void ToolOfferList::refresh()
{
    m_lines.clear();
    if (m_pasteLine)
        m_lines.push_back(*m_pasteLine);
    const QString value = Value();
    if (ValueReading::Trimmed(value).isEmpty()) {
        if (m_summoned) {
            for (const QString &key : RecentTools::Load()) {
                const auto tool = Catalogue::LookupKey(key);
                const auto entry = Catalogue::ToolOf(tool->windowType);
                m_lines.push_back({Kind::Recent, Catalogue::ShownCaption(entry->treeCaption), key, 0, {}});
            }
        }
    } else {
        const QString quoted = ToolOffers::Quoted(value);
        auto add = [&](Kind kind, const std::vector<ToolOffers::Offer> &offers) {
            for (const ToolOffers::Offer &offer : offers)
                m_lines.push_back({kind, tr("%1 → %2").arg(quoted, ToolOffers::Caption(offer)),
                                   QString(), TypeNumber(offer.tool), offer.value});
        };
        const std::vector<ToolOffers::Offer> values = ToolOffers::ValueOffers(value);
        add(Kind::Value, values);
        // Plain words keep to the tree's names; any other text that names no
        // tool goes to the text tools.
        if (values.empty() && !plainWords(value) && !namesATool(value))
            add(Kind::Text, ToolOffers::TextOffers(value));
    }

    m_list->clear();
    for (const Line &line : m_lines)
        m_list->addItem(line.text);
    m_list->setVisible(!m_lines.empty() && (m_summoned || !m_box->text().isEmpty()));
    if (m_actions.shownChanged)
        m_actions.shownChanged();
}

void ToolOfferList::open(const Line &line)
{
    if (line.kind == Kind::Recent) {
        if (m_actions.openTool)
            m_actions.openTool(line.treeKey);
    } else if (m_actions.openWithValue) {
        m_actions.openWithValue(line.windowType, line.value);
    }
}

bool ToolOfferList::openFirst(std::initializer_list<Kind> kinds)
{
    if (m_list->isHidden())
        return false;
    for (const Line &line : m_lines) {
        if (std::find(kinds.begin(), kinds.end(), line.kind) != kinds.end()) {
            const Line chosen = line; // opening may change the lines
            open(chosen);
            return true;
        }
    }
    return false;
}

bool ToolOfferList::OpenValueLine() { return openFirst({Kind::Value}); }

bool ToolOfferList::OpenOtherLine() { return openFirst({Kind::Text, Kind::Paste, Kind::Recent}); }

bool ToolOfferList::EnterList()
{
    if (m_list->isHidden() || m_list->count() == 0)
        return false;
    m_list->setCurrentRow(0);
    m_list->setFocus(Qt::TabFocusReason);
    return true;
}

bool ToolOfferList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        const QClipboard *clipboard = QGuiApplication::clipboard();
        const QString text = clipboard ? clipboard->text() : QString();
        if (!tooLongForTheBox(text, m_box))
            return false; // the box pastes it itself
        PasteIntoBox(text);
        return true;
    }
    if (watched == m_box && event->type() == QEvent::ContextMenu) {
        // The box's own menu, with its paste taking the route of Ctrl+V. Its
        // paste is known by its text, as the box's own translation has it.
        std::unique_ptr<QMenu> menu(m_box->createStandardContextMenu());
        const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction *action : menu->actions()) {
            if (action->objectName() != QLatin1String("edit-paste")
                && action->text().section(u'\t', 0, 0) != paste)
                continue;
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] {
                const QClipboard *clipboard = QGuiApplication::clipboard();
                const QString text = clipboard ? clipboard->text() : QString();
                if (tooLongForTheBox(text, m_box))
                    PasteIntoBox(text);
                else
                    m_box->paste();
            });
        }
        menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Up from the first line and Esc go back to the box.
        if ((key->key() == Qt::Key_Up && m_list->currentRow() <= 0) || key->key() == Qt::Key_Escape) {
            m_box->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
