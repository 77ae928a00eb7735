/*
 * Gathers the clipboard, message, input and text box helpers of the tool windows, and converts
 * line breaks between widget text and CR LF text. The helpers keep no state of their own: a copy
 * button holds the function that supplies its text and passes the result to CopyToClipboard at
 * each click.
 */
#include "basglobal.h"

#include "icons.h"
#include "twips.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QToolButton>

namespace basGlobal {

void CopyToClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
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
    // With NoButton the choice of default is left to QMessageBox.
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
    button->setToolTip(QObject::tr("Copy"));
    button->setAutoRaise(false);
    button->resize(Twips::ToPxX(312, button), Twips::ToPxY(312, button));
    // The button is also the connection's context, so the stored function lives as long as the
    // button; whatever it captures by reference must last that long too.
    QObject::connect(button, &QToolButton::clicked, button,
                     [text = std::move(text)] { CopyToClipboard(text()); });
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
    // Colours come from the application's palette because an earlier call may have overwritten the
    // box's own Base, which could then not be restored.
    const QPalette normal = QApplication::palette(box);
    p.setColor(QPalette::Base, result ? normal.color(QPalette::Button) : normal.color(QPalette::Base));
    box->setPalette(p);
}

QString AskText(QWidget *parent, const QString &prompt, const QString &start)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, QStringLiteral("Kestrix"), prompt,
                                                 QLineEdit::Normal, start, &ok);
    // A cancelled box and an accepted blank one both give an empty text, so callers cannot tell
    // them apart by isEmpty().
    return ok ? answer : QString();
}

// Copies whole runs between breaks and writes one CR LF for each CR, LF, CR LF pair, line
// separator or paragraph separator. "a\nb\r\nc" becomes "a\r\nb\r\nc".
QString ToCrLf(const QString &widgetText)
{
    QString out;
    out.reserve(widgetText.size() + widgetText.size() / 16);
    const QChar *const end = widgetText.constEnd();
    const QChar *run = widgetText.constBegin();
    for (const QChar *p = run; p != end; ++p) {
        const char16_t c = p->unicode();
        // Settles nearly all characters with one comparison; the next test lets tabs and other low
        // control characters stay in the run.
        if (c > u'\r' && c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
            continue;
        if (c != u'\r' && c != u'\n' && c != QChar::LineSeparator
            && c != QChar::ParagraphSeparator)
            continue;
        out.append(run, p - run);
        out += QLatin1String("\r\n");
        // Steps over the LF of a pair, which would otherwise count as a second break.
        if (c == u'\r' && p + 1 != end && p[1] == u'\n')
            ++p;
        run = p + 1;
    }
    out.append(run, end - run);
    return out;
}

QString FromCrLf(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

} // namespace basGlobal
