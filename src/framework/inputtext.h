#pragma once
// The text of a multi-line input box in the CR LF form that the computations
// take, kept up to date edit by edit: an edit costs what it changes, and
// reading the text copies nothing, where copying the document out of the
// widget and converting it would cost two passes over a big text on every
// keystroke.
#include <QObject>
#include <QPointer>
#include <QString>

class QPlainTextEdit;
class QTextDocument;

class InputText : public QObject
{
public:
    // Follows `box`, whose child it becomes.
    explicit InputText(QPlainTextEdit *box);

    // The box's text with its paragraph and line separators as CR LF and
    // every other character, non-breaking spaces included, as it stands.
    QString CrLf();

private:
    void follow(QTextDocument *doc);
    void edited(int position, int removed, int added);

    QPlainTextEdit *m_box;
    QPointer<QTextDocument> m_doc;
    QString m_crLf;                // the document's text in CR LF form
    qsizetype m_length = 0;        // the document's length in characters
    bool m_inStep = false;         // m_crLf and m_length follow the document
    bool m_lineSeparators = false; // the text may hold a line separator
};
