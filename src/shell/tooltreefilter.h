#pragma once
// The filter box above the tool tree: typing narrows the tree to the tools
// whose caption or branch caption holds every typed word; Enter opens the
// selected match (the first one when none is selected), Down moves into the
// tree, Esc clears the box and gives the tree back as it was. With a list of
// offers for values beside it, Enter opens the first tool offered for the
// typed value before any match of the tree, and Down goes into that list.
#include <QHash>
#include <QObject>
#include <functional>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class ToolOfferList;

class ToolTreeFilter : public QObject
{
    Q_OBJECT
public:
    // `open` opens the tool of a leaf, as a double-click on it does.
    ToolTreeFilter(QLineEdit *box, QTreeWidget *tree,
                   std::function<void(QTreeWidgetItem *)> open);

    void Apply(const QString &typed);
    void SetOffers(ToolOfferList *offers) { m_offers = offers; }
    bool Filtering() const { return m_filtering; }

    // The selected leaf when it is shown, else the first shown leaf.
    QTreeWidgetItem *Match() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool shownLeaf(const QTreeWidgetItem *item);
    void restore();

    QLineEdit *m_box;
    QTreeWidget *m_tree;
    std::function<void(QTreeWidgetItem *)> m_open;
    ToolOfferList *m_offers = nullptr;
    bool m_filtering = false;
    QHash<QTreeWidgetItem *, bool> m_expandedBefore;
};
