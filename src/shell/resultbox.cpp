/*
 * Updates a plain text box in place and reads it back. Show compares the document with the new
 * text from both ends, replaces the span between and puts the scroll bars back. Text returns the
 * raw characters with their separators turned into LF.
 */
#include "resultbox.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ResultBox {

namespace {

// The document keeps paragraph breaks as U+2029; a shown LF is one of them.
bool same(QChar shown, QChar wanted)
{
    if (shown == wanted)
        return true;
    return shown == QChar::ParagraphSeparator
        && (wanted == QLatin1Char('\n') || wanted == QLatin1Char('\r'));
}

} // namespace

QString Text(const QPlainTextEdit *box)
{
    // The raw text keeps non-breaking spaces, which toPlainText would turn into ordinary ones.
    QString text = box->document()->toRawText();
    for (QChar &c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    return text;
}

void Show(QPlainTextEdit *box, const QString &text)
{
    QTextDocument *doc = box->document();
    const QString shown = doc->toRawText();
    const qsizetype oldLen = shown.size();
    const qsizetype newLen = text.size();

    // Showing "15 km" over "12 km" gives head 1 and tail 3, so just the span from position 1 to 2
    // is replaced, by "5".
    qsizetype head = 0;
    const qsizetype shortest = std::min(oldLen, newLen);
    while (head < shortest && same(shown[head], text[head]))
        ++head;
    if (head == oldLen && head == newLen)
        return;
    // The tail may not reach back into the head: from "aa" to "aaa" the head is 2 and the tail
    // stays 0, so one "a" is inserted at position 2.
    qsizetype tail = 0;
    while (tail < shortest - head && same(shown[oldLen - 1 - tail], text[newLen - 1 - tail]))
        ++tail;
    // Keep a surrogate pair whole on both sides of the edit.
    while (head > 0 && QChar::isHighSurrogate(text[head - 1].unicode()))
        --head;
    while (tail > 0 && QChar::isLowSurrogate(text[newLen - tail].unicode()))
        --tail;

    QScrollBar *vertical = box->verticalScrollBar();
    QScrollBar *horizontal = box->horizontalScrollBar();
    const int top = vertical->value();
    const int left = horizontal->value();

    // Switching undo off keeps this edit out of the history; it also clears what the history held.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    cursor.setPosition(int(head));
    cursor.setPosition(int(oldLen - tail), QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(head, newLen - head - tail));
    doc->setUndoRedoEnabled(undo);

    vertical->setValue(top);
    horizontal->setValue(left);
}

} // namespace ResultBox
