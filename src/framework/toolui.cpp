/*
 * Shared helpers for tool windows: dialogs, clipboard, copy buttons, and the look and filling of
 * text boxes. A copy button and its "Send to" neighbour share one text function, called at each
 * use, so neither holds a stale result. A result box differs from an input box only by its
 * read-only flag and base colour.
 */
#include "toolui.h"

#include "icons.h"
#include "sendto.h"
#include "twips.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QToolButton>

namespace ToolUi {

void CopyToClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Cleared even for an empty text, so that a later paste cannot bring back what was copied
    // before.
    clipboard->clear();
    if (!text.isEmpty())
        clipboard->setText(text);
}

QMessageBox::StandardButton ShowMessage(QWidget *parent, const QString &text,
                                        QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, QStringLiteral("Kestrix"), text, buttons, parent);
    // Messages quote what the user typed: shown as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    // Without a default given, QMessageBox picks one itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

QToolButton *MakeCopyButton(QWidget *parent, const QString &objectName,
                            std::function<QString()> text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(Icons::Get(QStringLiteral("copy")));
    button->setToolTip(QCoreApplication::translate("ToolUi", "Copy"));
    button->setAutoRaise(false);
    button->resize(Twips::ToPxX(312, button), Twips::ToPxY(312, button));
    // The lambda takes its own copy of the function. This must come before the next line, which
    // moves the original away.
    QObject::connect(button, &QToolButton::clicked, button, [text] { CopyToClipboard(text()); });
    SendTo::Attach(button, std::move(text));
    return button;
}

static void styleBase(QWidget *box)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    box->setPalette(p);
}

void StyleResultBox(QLineEdit *box)
{
    box->setReadOnly(true);
    styleBase(box);
}

void StyleResultBox(QPlainTextEdit *box)
{
    box->setReadOnly(true);
    styleBase(box);
}

void SetResultLook(QLineEdit *box, bool result)
{
    box->setReadOnly(result);
    QPalette p = box->palette();
    const QPalette normal = QApplication::palette(box);
    // The input colour comes from the application's palette, because the box's own base may
    // already hold the button colour from an earlier call.
    p.setColor(QPalette::Base, result ? normal.color(QPalette::Button) : normal.color(QPalette::Base));
    box->setPalette(p);
}

bool TypeValue(const ToolValue &value, std::initializer_list<QWidget *> inputs)
{
    bool typed = false;
    qsizetype i = 0;
    for (QWidget *input : inputs) {
        if (i >= value.texts.size())
            break;
        // An empty text still uses up its place: "a", "", "c" fills the first and third input and
        // leaves the second as it is. Surplus texts or inputs are ignored.
        const QString &text = value.texts.at(i++);
        if (text.isEmpty())
            continue;
        if (auto *line = qobject_cast<QLineEdit *>(input))
            line->setText(text);
        else if (auto *area = qobject_cast<QPlainTextEdit *>(input))
            area->setPlainText(text);
        else
            continue;
        typed = true;
    }
    return typed;
}

QString AskText(QWidget *parent, const QString &prompt, const QString &start)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, QStringLiteral("Kestrix"), prompt,
                                                 QLineEdit::Normal, start, &ok);
    // The caller cannot tell a cancelled box from an empty answer that was confirmed.
    return ok ? answer : QString();
}

} // namespace ToolUi
