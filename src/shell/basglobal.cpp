#include "basglobal.h"

#include "icons.h"
#include "twips.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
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

QString ToCrLf(const QString &widgetText)
{
    QString out;
    out.reserve(widgetText.size() + widgetText.size() / 16);
    for (qsizetype i = 0; i < widgetText.size(); ++i) {
        const QChar c = widgetText[i];
        if (c == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            if (i + 1 < widgetText.size() && widgetText[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator
                   || c == QChar::LineSeparator) {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString FromCrLf(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

} // namespace basGlobal
