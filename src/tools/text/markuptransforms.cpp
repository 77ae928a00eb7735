#include "markuptransforms.h"

#include "replaceall.h"

// The two forum transforms are fixed sequences of replace-all steps. Run one
// after the other they scan a long text some twenty times, so most steps are
// done together in one scan. That gives the same text because their search
// texts cannot overlap each other ("<...>" tags, "[...]" tags and "&..;"
// entities share no characters where they could meet), and no replacement
// can take part in a later step's match. The one step whose replacement can
// join its neighbours into a new match is removing "<P>" and "<p>" (removal
// can close up "<" and "/p>"); it runs on its own, as replace-all.

namespace {

const QString LineBreak = QStringLiteral("\r\n");

bool isForumTagLetter(char16_t c)
{
    switch (c) {
    case 'i': case 'b': case 'u': case 's':
    case 'I': case 'B': case 'U': case 'S':
        return true;
    default:
        return false;
    }
}

char16_t lowerTagLetter(char16_t c) { return c < 'a' ? char16_t(c + ('a' - 'A')) : c; }

// True when the text at p (with `left` characters left) starts with `what`.
template <qsizetype N>
bool startsWith(const char16_t *p, qsizetype left, const char16_t (&what)[N])
{
    if (left < N - 1)
        return false;
    for (qsizetype i = 0; i < N - 1; ++i)
        if (p[i] != what[i])
            return false;
    return true;
}

// A tag at p: open bracket, optional "/", one of the four letters in either
// case, close bracket. Returns its length (3 or 4), 0 when there is none.
qsizetype forumTagAt(const char16_t *p, qsizetype left, char16_t close, bool &closing,
                     char16_t &letter)
{
    qsizetype i = 1;
    closing = left > 1 && p[1] == u'/';
    if (closing)
        ++i;
    if (i + 1 >= left || !isForumTagLetter(p[i]) || p[i + 1] != close)
        return 0;
    letter = lowerTagLetter(p[i]);
    return i + 2;
}

char16_t *writeForumTag(char16_t *w, bool closing, char16_t letter, char16_t open, char16_t close)
{
    *w++ = open;
    if (closing)
        *w++ = u'/';
    *w++ = letter;
    *w++ = close;
    return w;
}

char16_t *writeLineBreak(char16_t *w)
{
    *w++ = u'\r';
    *w++ = u'\n';
    return w;
}

// Steps 1-2 of HtmlToForumCode in one scan: "<br>" and "<BR>" to line
// breaks, the four tags to forum code. Notes whether the text holds "<P>" or
// "<p>" (these steps neither make nor break one). No replacement is longer
// than what it replaces, so the result fits in the input's length.
QString tagsAndBreaksToForum(const QString &text, bool &paragraphs)
{
    paragraphs = false;
    QString out;
    out.resize(text.size());
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *const end = p + text.size();
    char16_t *const start = reinterpret_cast<char16_t *>(out.data());
    char16_t *w = start;
    while (p < end) {
        if (*p == u'<') {
            const qsizetype left = end - p;
            bool closing = false;
            char16_t letter = 0;
            if (startsWith(p, left, u"<br>") || startsWith(p, left, u"<BR>")) {
                w = writeLineBreak(w);
                p += 4;
                continue;
            }
            if (const qsizetype n = forumTagAt(p, left, u'>', closing, letter)) {
                w = writeForumTag(w, closing, letter, u'[', u']');
                p += n;
                continue;
            }
            if (startsWith(p, left, u"<P>") || startsWith(p, left, u"<p>"))
                paragraphs = true;
        }
        *w++ = *p++;
    }
    out.truncate(w - start);
    return out;
}

// Steps 4-5 of HtmlToForumCode in one scan, in place: "</P>" and "</p>" to
// two line breaks, "&lt;" and "&gt;" to "<" and ">". No replacement is longer
// than what it replaces, so writing never overtakes reading.
void paragraphEndsAndEntities(QString &text)
{
    char16_t *const start = reinterpret_cast<char16_t *>(text.data());
    const char16_t *p = start;
    const char16_t *const end = start + text.size();
    char16_t *w = start;
    while (p < end) {
        const qsizetype left = end - p;
        if (*p == u'<' && (startsWith(p, left, u"</P>") || startsWith(p, left, u"</p>"))) {
            p += 4;
            w = writeLineBreak(writeLineBreak(w));
        } else if (*p == u'&' && startsWith(p, left, u"&lt;")) {
            p += 4;
            *w++ = u'<';
        } else if (*p == u'&' && startsWith(p, left, u"&gt;")) {
            p += 4;
            *w++ = u'>';
        } else {
            *w++ = *p++;
        }
    }
    text.truncate(w - start);
}

} // namespace

QString LineBreaksToHtml(const QString &text)
{
    return ReplaceAll(text, LineBreak, QStringLiteral("<br>"));
}

QString HtmlToLineBreaks(const QString &text)
{
    return ReplaceAll(text, QStringLiteral("<br>"), LineBreak);
}

QString ConvertTag(const QString &text, const QString &tag, bool toHtml)
{
    const QString upper = tag.toUpper();
    const QString forumOpen = u'[' + tag + u']';
    const QString forumClose = QStringLiteral("[/") + tag + u']';
    const QString htmlOpen = u'<' + tag + u'>';
    const QString htmlClose = QStringLiteral("</") + tag + u'>';
    QString s = text;
    if (toHtml) {
        s = ReplaceAll(s, forumOpen, htmlOpen);
        s = ReplaceAll(s, forumClose, htmlClose);
        s = ReplaceAll(s, u'[' + upper + u']', htmlOpen);
        s = ReplaceAll(s, QStringLiteral("[/") + upper + u']', htmlClose);
    } else {
        s = ReplaceAll(s, htmlOpen, forumOpen);
        s = ReplaceAll(s, htmlClose, forumClose);
        s = ReplaceAll(s, u'<' + upper + u'>', forumOpen);
        s = ReplaceAll(s, QStringLiteral("</") + upper + u'>', forumClose);
    }
    return s;
}

QString HtmlToForumCode(const QString &text)
{
    // The steps: "<br>" and "<BR>" to line breaks; ConvertTag to forum code
    // for i, b, u, s; "<P>" and "<p>" removed; "</P>" and "</p>" to two line
    // breaks; "&lt;" and "&gt;" to "<" and ">" last, so escaped markup stays
    // literal text.
    try {
        bool paragraphs = false;
        QString s = tagsAndBreaksToForum(text, paragraphs);
        if (paragraphs) {
            s = ReplaceAll(s, QStringLiteral("<P>"), QString());
            s = ReplaceAll(s, QStringLiteral("<p>"), QString());
        }
        paragraphEndsAndEntities(s);
        return s;
    } catch (...) {
        return QString();
    }
}

QString ForumCodeToHtml(const QString &text)
{
    // The steps: "<" to "&lt;", ">" to "&gt;", line breaks to "<br>" (first,
    // so typed brackets show literally), then ConvertTag to HTML for i, b, u, s.
    try {
        const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
        const char16_t *const end = p + text.size();
        // The escapes grow by three characters, a line break by two (at most
        // one per CR); tags keep their length.
        qsizetype growth = 0;
        for (const char16_t *q = p; q < end; ++q)
            growth += (*q == u'<' || *q == u'>') ? 3 : *q == u'\r' ? 2 : 0;
        QString out;
        out.resize(text.size() + growth);
        char16_t *const start = reinterpret_cast<char16_t *>(out.data());
        char16_t *w = start;
        while (p < end) {
            const qsizetype left = end - p;
            bool closing = false;
            char16_t letter = 0;
            if (*p == u'<' || *p == u'>') {
                *w++ = u'&';
                *w++ = *p == u'<' ? u'l' : u'g';
                *w++ = u't';
                *w++ = u';';
                ++p;
            } else if (startsWith(p, left, u"\r\n")) {
                for (char16_t c : u"<br>")
                    if (c)
                        *w++ = c;
                p += 2;
            } else if (const qsizetype n = *p == u'[' ? forumTagAt(p, left, u']', closing, letter) : 0) {
                w = writeForumTag(w, closing, letter, u'<', u'>');
                p += n;
            } else {
                *w++ = *p++;
            }
        }
        out.truncate(w - start);
        return out;
    } catch (...) {
        return QString();
    }
}
