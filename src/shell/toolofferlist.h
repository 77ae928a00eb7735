#pragma once
// The lines under the tool search box: the tools that take the value typed or
// pasted into it ("12 km → Distance: kilometers to miles"), the value on the
// clipboard at the moment of Ctrl+K ("Paste: #FF8800 → HTML Colors"), and,
// while the box is empty, the tools opened most recently. The text tools are
// offered for a text that is no value, names no tool and is more than plain
// words (which only ever look for a tool by its name).
#include "toolvalue.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QListWidget;

class ToolOfferList : public QObject
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void(const QString &treeKey)> openTool;
        std::function<void(int windowType, const ToolValue &value)> openWithValue;
        std::function<void()> shownChanged; // the list came, went or changed its lines
    };

    // The list is made beside the box, in the box's parent.
    ToolOfferList(QLineEdit *box, Actions actions);

    QListWidget *List() const { return m_list; }
    // The height the list wants, in twips, while it is shown.
    double HeightTwips() const;

    // Ctrl+K: the recent tools while the box is empty, and the clipboard's
    // value once the event loop comes round (never while the key is handled).
    void Summon();
    // Esc: the list goes, and with it the clipboard's line.
    void Dismiss();

    // Enter in the box opens, in this order, a tool offered for the typed
    // value, else (when the tree shows no tool) any other line.
    bool OpenValueLine();
    bool OpenOtherLine();
    // Down in the box: into the list, at its first line; false when there is none.
    bool EnterList();

    // What the box stands for: a pasted text too long or too broken for one
    // line stands behind the short form the box shows; else the box's text.
    QString Value() const;

    // The pasted text that the box shows in short, as if the user had pasted
    // it into the box. Also the route of the box's own paste for such texts.
    void PasteIntoBox(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Kind { Paste, Value, Text, Recent };
    struct Line
    {
        Kind kind;
        QString text;
        QString treeKey;    // Recent
        int windowType = 0; // the others
        ToolValue value;
    };

    void refresh();
    void readClipboard();
    void open(const Line &line);
    bool openFirst(std::initializer_list<Kind> kinds);

    QLineEdit *m_box;
    QListWidget *m_list;
    Actions m_actions;
    std::vector<Line> m_lines;
    std::optional<Line> m_pasteLine;
    QString m_pasted;        // the whole of a long paste
    QString m_pastedPreview; // what the box shows for it
    bool m_summoned = false;
};
