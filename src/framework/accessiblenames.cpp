/*
 * Gives buttons and drop-down lists the names that assistive technology reads, with label captions
 * stripped of their mnemonic marks. A copy button keeps its subject as a property, and the name
 * for sending is built from that, so CopyButton has to run before SendToName. Names are set once,
 * at the call, and do not follow a label that changes later.
 */
#include "accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace AccessibleNames {

namespace {
// Its texts, in the context the translations file them under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(AccessibleNames)
};
} // namespace

QString FromCaption(const QString &caption)
{
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" stands for one "&"; a single one marks the mnemonic.
        if (caption.at(i) == QLatin1Char('&')) {
            // "Cut && &Paste:" gives "Cut & Paste"; a lone "&" at the very end is dropped.
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                name += caption.at(++i);
            continue;
        }
        name += caption.at(i);
    }
    // Blanks and colons go in any mix, so "Size : " becomes "Size".
    qsizetype end = name.size();
    while (end > 0 && (name.at(end - 1).isSpace() || name.at(end - 1) == QLatin1Char(':')))
        --end;
    name.truncate(end);
    return name.trimmed();
}

namespace {
// What a copy button copies, kept on the button for its "Send to" neighbour.
const char *const SubjectProperty = "accessibleSubject";
} // namespace

void CopyButton(QAbstractButton *button, const QString &subject)
{
    button->setAccessibleName(Texts::tr("Copy %1").arg(subject));
    button->setProperty(SubjectProperty, subject);
}

void CopyButton(QAbstractButton *button, const QLabel *label)
{
    CopyButton(button, FromCaption(label->text()));
}

void CopyResultButton(QAbstractButton *button)
{
    CopyButton(button, Texts::tr("result"));
}

QString SendToName(const QAbstractButton *copyButton)
{
    const QString subject = copyButton->property(SubjectProperty).toString();
    // A button that never went through CopyButton has no such property, which reads as empty text.
    if (subject.isEmpty())
        return Texts::tr("Send to another tool");
    return Texts::tr("Send %1 to another tool").arg(subject);
}

void List(QComboBox *list, const QString &name)
{
    list->setAccessibleName(name);
    list->view()->setAccessibleName(name);
    auto *caption = new QLabel(name, list->parentWidget());
    // The list needs its object name before this call, or the caption is named just "Caption".
    caption->setObjectName(list->objectName() + QLatin1String("Caption"));
    caption->hide();
    caption->setBuddy(list);
}

void List(QComboBox *list, const QLabel *label)
{
    list->view()->setAccessibleName(FromCaption(label->text()));
}

} // namespace AccessibleNames
