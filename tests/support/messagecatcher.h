#pragma once
// Test support: answers every message box that opens while it lives (OK, or
// reject when there is no OK button) and notes what each one showed. Made
// with AllDialogs it also answers one-line input boxes and file dialogs
// (cancelling them unless an answer is queued). Queued answers take
// precedence: `answers` for message boxes, `inputs` for input boxes and
// `files` for file dialogs, each used once, in order.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <optional>

class MessageCatcher : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons = {};
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    struct SeenInput
    {
        QString title;
        QString prompt;
        QString start; // the text the box offered
    };

    struct SeenFile
    {
        QString title;
        QStringList filters;
        QString folder;
        bool saving = false;
    };

    enum Dialogs { MessageBoxes, AllDialogs };

    explicit MessageCatcher(Dialogs dialogs = MessageBoxes)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, dialogs] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == m_accepting)
                return;
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                answerBox(box);
            else if (dialogs == MessageBoxes)
                return;
            else if (auto *input = qobject_cast<QInputDialog *>(modal))
                answerInput(input);
            else if (auto *dialog = qobject_cast<QFileDialog *>(modal))
                answerFile(dialog);
        });
        m_timer.start(0);
    }

    // Buttons to press, one per message box; once used up, OK (or reject).
    QList<QMessageBox::StandardButton> answers;
    // Texts to enter, one per input box; nothing cancels. Used up: cancel.
    QList<std::optional<QString>> inputs;
    // Paths to choose, one per file dialog; nothing cancels. Used up: cancel.
    QList<std::optional<QString>> files;

    QList<Seen> seen;
    QList<SeenInput> seenInputs;
    QList<SeenFile> seenFiles;

private:
    void answerBox(QMessageBox *box)
    {
        seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     box->standardButton(box->defaultButton())});
        if (!answers.isEmpty()) {
            if (QAbstractButton *b = box->button(answers.takeFirst())) {
                b->click();
                return;
            }
        }
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    void answerInput(QInputDialog *input)
    {
        seenInputs.append({input->windowTitle(), input->labelText(), input->textValue()});
        const std::optional<QString> text = inputs.isEmpty() ? std::nullopt : inputs.takeFirst();
        if (!text) {
            input->reject();
            return;
        }
        input->setTextValue(*text);
        input->accept();
    }

    void answerFile(QFileDialog *dialog)
    {
        seenFiles.append({dialog->windowTitle(), dialog->nameFilters(),
                          dialog->directory().absolutePath(),
                          dialog->acceptMode() == QFileDialog::AcceptSave});
        const std::optional<QString> path = files.isEmpty() ? std::nullopt : files.takeFirst();
        if (!path) {
            dialog->reject();
            return;
        }
        dialog->selectFile(*path);
        // Accepting may ask whether to replace a file: answered by a later
        // round of this timer, so it must not run inside this one.
        m_accepting = dialog;
        QPointer<MessageCatcher> self(this);
        QTimer::singleShot(0, dialog, [self, dialog] {
            static_cast<QDialog *>(dialog)->accept(); // the file dialog's own check
            if (self)
                self->m_accepting = nullptr;
        });
    }

    QTimer m_timer;
    QPointer<QWidget> m_accepting;
};
