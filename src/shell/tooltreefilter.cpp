/*
 * Narrows a two-level tree to the leaves that match the typed text and steers the tree from the
 * keyboard while the focus stays in the box. A text change runs Apply, which hides and expands
 * items, or restore once no words are left. The key handler asks the list of offers, when one is
 * set, and the tree through Match. Both paths share the filtering flag, which also tells whether a
 * saved expansion state exists.
 */
#include "tooltreefilter.h"

#include "toolofferlist.h"
#include "toolsearch.h"
#include "valuereading.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

// The folded captions, kept with the items so a keystroke folds only what
// was typed.
constexpr int FoldedRole = Qt::UserRole + 10;

// The fold is made on first use and not renewed when the item's text changes later, so a changed
// caption needs a new item or a cleared role.
QString folded(QTreeWidgetItem *item)
{
    QVariant value = item->data(0, FoldedRole);
    if (!value.isValid()) {
        value = ToolSearch::Fold(item->text(0));
        item->setData(0, FoldedRole, value);
    }
    return value.toString();
}

} // namespace

ToolTreeFilter::ToolTreeFilter(QLineEdit *box, QTreeWidget *tree,
                               std::function<void(QTreeWidgetItem *)> open)
    : QObject(box), m_box(box), m_tree(tree), m_open(std::move(open))
{
    connect(box, &QLineEdit::textChanged, this, &ToolTreeFilter::Apply);
    box->installEventFilter(this);
}

void ToolTreeFilter::Apply(const QString &typed)
{
    // No caption is this long: a long text is one word that matches nothing,
    // without splitting it up on every keystroke.
    const QStringList words = typed.size() > ValueReading::MaxLength ? QStringList{typed}
                                                                     : ToolSearch::Words(typed);
    if (words.isEmpty()) {
        restore();
        return;
    }
    // The expansion state is saved on the first filtering keystroke only. Saving again on the
    // second would record the branches that the filter itself has opened, and restore would leave
    // them open.
    if (!m_filtering) {
        m_expandedBefore.clear();
        for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
            m_expandedBefore.insert(m_tree->topLevelItem(i), m_tree->topLevelItem(i)->isExpanded());
        m_filtering = true;
    }
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *branch = m_tree->topLevelItem(i);
        const QString branchCaption = folded(branch);
        bool any = false;
        for (int j = 0; j < branch->childCount(); ++j) {
            QTreeWidgetItem *leaf = branch->child(j);
            const bool match = ToolSearch::Matches(words, folded(leaf), branchCaption);
            leaf->setHidden(!match);
            any = any || match;
        }
        // A branch stays only for its matching leaves. It is also opened, since shownLeaf rejects
        // a leaf under a collapsed branch and Match would then miss it.
        branch->setHidden(!any);
        if (any)
            branch->setExpanded(true);
    }
}

void ToolTreeFilter::restore()
{
    if (!m_filtering)
        return;
    m_filtering = false;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *branch = m_tree->topLevelItem(i);
        branch->setHidden(false);
        for (int j = 0; j < branch->childCount(); ++j)
            branch->child(j)->setHidden(false);
        // A branch that was not there when filtering began has no saved state and ends up
        // collapsed.
        branch->setExpanded(m_expandedBefore.value(branch, false));
    }
    m_expandedBefore.clear();
}

bool ToolTreeFilter::shownLeaf(const QTreeWidgetItem *item)
{
    return item && item->childCount() == 0 && item->parent() && !item->isHidden()
        && !item->parent()->isHidden() && item->parent()->isExpanded();
}

QTreeWidgetItem *ToolTreeFilter::Match() const
{
    // A current leaf wins even without a filter; one that the filter has hidden fails the test,
    // and the search below takes over.
    if (QTreeWidgetItem *current = m_tree->currentItem(); shownLeaf(current))
        return current;
    // With no filter the first leaf is no match for anything typed, so Enter in an empty box does
    // not open it.
    if (!m_filtering)
        return nullptr;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *branch = m_tree->topLevelItem(i);
        for (int j = 0; j < branch->childCount(); ++j)
            if (shownLeaf(branch->child(j)))
                return branch->child(j);
    }
    return nullptr;
}

bool ToolTreeFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // The keypad's Enter carries KeypadModifier and must pass; with Shift, Ctrl or Alt held the
    // key is left to the box.
    if (key->modifiers() & ~(Qt::KeypadModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The order matters: an offer for the typed value, then the tree, then the remaining
        // offers. Enter is consumed even when nothing opens.
        if (m_offers && m_offers->OpenValueLine())
            return true;
        if (QTreeWidgetItem *item = Match()) {
            m_tree->setCurrentItem(item);
            m_open(item);
        } else if (m_offers) {
            m_offers->OpenOtherLine();
        }
        return true;
    case Qt::Key_Down: {
        if (m_offers && m_offers->EnterList())
            return true;
        // Without a match, Down still gives the tree a current item: the one it has, else the
        // first branch.
        QTreeWidgetItem *item = Match();
        if (!item && m_tree->topLevelItemCount() > 0)
            item = m_tree->currentItem() ? m_tree->currentItem() : m_tree->topLevelItem(0);
        if (item)
            m_tree->setCurrentItem(item);
        m_tree->setFocus(Qt::TabFocusReason);
        return true;
    }
    case Qt::Key_Escape:
        // Clearing the box emits textChanged, which restores the tree through Apply. An already
        // empty box emits nothing, so the offers are dismissed separately.
        m_box->clear();
        if (m_offers)
            m_offers->Dismiss();
        return true;
    default:
        return false;
    }
}
