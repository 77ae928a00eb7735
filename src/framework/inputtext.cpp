#include "inputtext.h"

#include "linebreaks.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

InputText::InputText(QPlainTextEdit *box) : QObject(box), m_box(box) {}

QString InputText::CrLf()
{
    QTextDocument *doc = m_box->document();
    if (doc != m_doc || !m_inStep)
        follow(doc);
    return m_crLf;
}

void InputText::follow(QTextDocument *doc)
{
    if (doc != m_doc) {
        if (m_doc)
            disconnect(m_doc, nullptr, this, nullptr);
        m_doc = doc;
        connect(doc, &QTextDocument::contentsChange, this, &InputText::edited);
    }
    const QString raw = doc->toRawText();
    m_lineSeparators = raw.contains(QChar::LineSeparator);
    m_crLf = LineBreaks::ToCrLf(raw);
    m_length = raw.size();
    m_inStep = true;
}

void InputText::edited(int position, int removed, int added)
{
    // A paragraph separator of the document stands as CR LF in the text, so
    // the text's place of a position runs ahead by the paragraphs before it.
    // Line separators are counted only by reading everything again.
    if (!m_inStep || m_lineSeparators || position < 0 || position > m_length) {
        m_inStep = false;
        return;
    }
    const qsizetype length = m_doc->characterCount() - 1;
    // A change that reaches the end may count the document's closing
    // paragraph end, which is no character of the text.
    const qsizetype gone = std::min<qsizetype>(removed, m_length - position);
    const qsizetype come = std::min<qsizetype>(added, length - position);
    if (come < 0 || m_length - gone + come != length) {
        m_inStep = false;
        return;
    }

    const qsizetype start = position + m_doc->findBlock(position).blockNumber();
    qsizetype end = start;
    for (qsizetype left = gone; left > 0 && end < m_crLf.size(); --left)
        end += m_crLf.at(end) == u'\r' ? 2 : 1;

    QTextCursor cursor(m_doc);
    cursor.setPosition(position);
    cursor.setPosition(int(position + come), QTextCursor::KeepAnchor);
    const QString inserted = cursor.selectedText();
    if (inserted.contains(QChar::LineSeparator)) {
        m_inStep = false;
        return;
    }
    m_crLf.replace(start, end - start, LineBreaks::ToCrLf(inserted));
    m_length = length;
    // Every paragraph but the last ends in CR LF.
    m_inStep = m_crLf.size() == length + m_doc->blockCount() - 1;
}
