#include "resultbox.h"

#include "linebreaks.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace ResultBox {

namespace {

// A text as Show or ShowCrLf received it.
struct Given
{
    QString text;
    bool crLf = false;

    QString lf() const { return crLf ? LineBreaks::FromCrLf(text) : text; }
};

// The document keeps a CR LF pair as one paragraph break, so positions in the
// document run behind positions in the text by the pairs before them.
qsizetype crLfPairs(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype at = text.indexOf(u'\r'); at >= 0; at = text.indexOf(u'\r', at + 1))
        if (at + 1 < text.size() && text[at + 1] == u'\n')
            ++count;
    return count;
}

// Characters that end a paragraph of the document when inserted.
bool endsParagraph(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1;
}

// Whether replacing [from, to) of the text leaves a paragraph longer than
// `limit` characters for the widget to lay out again. Looks at no more than
// the changed span and `limit` characters on either side.
bool touchesLongParagraph(QStringView text, qsizetype from, qsizetype to, qsizetype limit)
{
    qsizetype run = 0;
    for (qsizetype i = from; i > 0 && !endsParagraph(text[i - 1].unicode()); --i)
        if (++run > limit)
            return true;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (endsParagraph(text[i].unicode())) {
            if (i >= to)
                return false;
            run = 0;
        } else if (++run > limit) {
            return true;
        }
    }
    return false;
}

constexpr qsizetype Chunk = 256;

qsizetype commonHead(const QChar *a, const QChar *b, qsizetype n)
{
    qsizetype i = 0;
    while (i + Chunk <= n && std::memcmp(a + i, b + i, Chunk * sizeof(QChar)) == 0)
        i += Chunk;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// Both pointers point one past the last character.
qsizetype commonTail(const QChar *aEnd, const QChar *bEnd, qsizetype n)
{
    qsizetype i = 0;
    while (i + Chunk <= n
           && std::memcmp(aEnd - i - Chunk, bEnd - i - Chunk, Chunk * sizeof(QChar)) == 0)
        i += Chunk;
    while (i < n && aEnd[-1 - i] == bEnd[-1 - i])
        ++i;
    return i;
}

// What a box was given and how much of it it shows; lives as a child of the box.
class State : public QObject
{
public:
    explicit State(QPlainTextEdit *box) : QObject(box), m_box(box)
    {
        m_pause.setSingleShot(true);
        m_pause.setInterval(PauseMs);
        connect(&m_pause, &QTimer::timeout, this, [this] {
            if (m_waiting) {
                m_waiting = false;
                apply(m_pending, false);
                m_pending = Given();
            }
        });
    }

    static State *of(const QPlainTextEdit *box)
    {
        for (QObject *child : box->children())
            if (auto *state = dynamic_cast<State *>(child))
                return state;
        return nullptr;
    }

    void show(const Given &wanted)
    {
        if (apply(wanted, true)) {
            m_waiting = false;
            m_pending = Given();
            m_pause.stop();
        } else {
            m_waiting = true;
            m_pending = wanted;
            m_pause.start();
        }
    }

    // The given text, if the box holds or awaits one that nothing else changed.
    const Given *given() const
    {
        if (m_waiting)
            return &m_pending;
        return inStep() ? &m_shown : nullptr;
    }

    bool waiting() const { return m_waiting; }

private:
    bool inStep() const
    {
        const QTextDocument *doc = m_box->document();
        return m_inStep && doc == m_doc
            && doc->characterCount() - 1 == m_shown.text.size() - m_shownPairs;
    }

    // Takes what the document holds as the shown text when something other
    // than this routine changed it.
    void follow()
    {
        if (inStep())
            return;
        QTextDocument *doc = m_box->document();
        if (doc != m_doc) {
            if (m_doc)
                disconnect(m_doc, nullptr, this, nullptr);
            m_doc = doc;
            connect(doc, &QTextDocument::contentsChange, this, [this](int, int, int) {
                if (m_editing)
                    return;
                m_inStep = false;
                m_waiting = false;
                m_pending = Given();
                m_pause.stop();
            });
        }
        m_shown = {doc->toRawText(), false};
        m_shownPairs = 0;
        m_inStep = true;
    }

    // Replaces the span of the box that differs from `wanted`. Returns false,
    // having changed nothing, when `mayWait` and the edit would lay out a
    // paragraph too long to lay out on a keystroke.
    bool apply(const Given &wanted, bool mayWait)
    {
        follow();
        const QString &old = m_shown.text;
        const QString &text = wanted.text;
        const qsizetype oldLen = old.size();
        const qsizetype newLen = text.size();
        const qsizetype shortest = std::min(oldLen, newLen);

        qsizetype head = commonHead(old.constData(), text.constData(), shortest);
        if (head == oldLen && head == newLen) {
            m_shown.crLf = wanted.crLf; // the same characters show the same
            return true;
        }
        qsizetype tail =
            commonTail(old.constData() + oldLen, text.constData() + newLen, shortest - head);

        // Neither edge of the edit may split a surrogate pair or a CR LF pair.
        if (head > 0 && text[head - 1].isHighSurrogate())
            --head;
        if (tail > 0 && text[newLen - tail].isLowSurrogate())
            --tail;
        auto pairAt = [](const QString &s, qsizetype i) {
            return i > 0 && i < s.size() && s[i - 1] == u'\r' && s[i] == u'\n';
        };
        if (pairAt(old, head) || pairAt(text, head))
            --head;
        if (pairAt(old, oldLen - tail) || pairAt(text, newLen - tail))
            --tail;

        const qsizetype oldMiddle = oldLen - head - tail;
        const qsizetype newMiddle = newLen - head - tail;
        if (mayWait && touchesLongParagraph(text, head, head + newMiddle, LongParagraph))
            return false;

        // Count pairs on the shorter side of the edit.
        const qsizetype oldMiddlePairs = crLfPairs(QStringView(old).mid(head, oldMiddle));
        const qsizetype newMiddlePairs = crLfPairs(QStringView(text).mid(head, newMiddle));
        const qsizetype headPairs = head <= tail
            ? crLfPairs(QStringView(old).first(head))
            : m_shownPairs - oldMiddlePairs - crLfPairs(QStringView(old).last(tail));
        const qsizetype start = head - headPairs;
        const qsizetype end = start + oldMiddle - oldMiddlePairs;

        QTextDocument *doc = m_box->document();
        QScrollBar *vertical = m_box->verticalScrollBar();
        QScrollBar *horizontal = m_box->horizontalScrollBar();
        const int top = vertical->value();
        const int left = horizontal->value();
        const bool undo = doc->isUndoRedoEnabled();

        m_editing = true;
        doc->setUndoRedoEnabled(false);
        QTextCursor cursor(doc);
        cursor.setPosition(int(start));
        cursor.setPosition(int(end), QTextCursor::KeepAnchor);
        if (newMiddle > 0)
            cursor.insertText(text.mid(head, newMiddle));
        else
            cursor.removeSelectedText();
        doc->setUndoRedoEnabled(undo);
        m_editing = false;

        vertical->setValue(top);
        horizontal->setValue(left);

        m_shown = wanted;
        m_shownPairs = m_shownPairs - oldMiddlePairs + newMiddlePairs;
        // Should the widget ever store a character otherwise than counted
        // here, the next call starts again from what the document holds.
        m_inStep = doc->characterCount() - 1 == newLen - m_shownPairs;
        return true;
    }

    QPlainTextEdit *m_box;
    QPointer<QTextDocument> m_doc;
    Given m_shown;              // what the document shows
    qsizetype m_shownPairs = 0; // CR LF pairs in m_shown.text
    bool m_inStep = false;      // the document holds m_shown and nothing else
    bool m_editing = false;
    bool m_waiting = false;     // m_pending awaits a pause in typing
    Given m_pending;
    QTimer m_pause;
};

void show(QPlainTextEdit *box, Given wanted)
{
    State *state = State::of(box);
    if (!state)
        state = new State(box);
    state->show(wanted);
}

} // namespace

void Show(QPlainTextEdit *box, const QString &text)
{
    show(box, {text, false});
}

void ShowCrLf(QPlainTextEdit *box, const QString &crLfText)
{
    show(box, {crLfText, true});
}

QString Text(const QPlainTextEdit *box)
{
    if (const State *state = State::of(box))
        if (const Given *given = state->given())
            return given->lf();
    QString text = box->document()->toRawText();
    for (QChar &c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    return text;
}

bool IsShown(const QPlainTextEdit *box)
{
    const State *state = State::of(box);
    return !state || !state->waiting();
}

} // namespace ResultBox
