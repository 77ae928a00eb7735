// HTML line breaks and forum code.
#include "markuptransforms.h"
#include "replaceall.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the conversions between line breaks and HTML breaks, and between forum tags in square
// brackets and HTML, in both directions. The _data slots fill tables of input and expected text,
// and Qt Test runs the slot of the same name once for every row. Two helpers below spell the forum
// conversions out as replace-all steps whose order decides the result. The random test holds the
// real functions to these helpers, so a change of the rules has to be made in both places. The
// round-trip slot chains both forum conversions and expects the starting text back.
class MarkupTransformsTest : public QObject
{
    Q_OBJECT

private slots:
    void lineBreaksToHtml_data();
    void lineBreaksToHtml();
    void htmlToLineBreaks_data();
    void htmlToLineBreaks();
    void convertTag_data();
    void convertTag();
    void htmlToForumCode_data();
    void htmlToForumCode();
    void forumCodeToHtml_data();
    void forumCodeToHtml();
    void forumCodeRoundTrip_data();
    void forumCodeRoundTrip();
    void forumCodeFollowsTheStepsOnRandomText();
};

namespace {

// The forum transforms written as their plain sequence of replace-all steps.
QString forumToHtmlBySteps(const QString &text)
{
    // Typed angle brackets are escaped before any markup is put in. Done later, this step would
    // also escape the brackets of the inserted breaks and tags, and they would show up as text.
    QString s = ReplaceAll(text, u"<"_s, u"&lt;"_s);
    s = ReplaceAll(s, u">"_s, u"&gt;"_s);
    s = ReplaceAll(s, u"\r\n"_s, u"<br>"_s);
    for (const QString &tag : {u"i"_s, u"b"_s, u"u"_s, u"s"_s})
        s = ConvertTag(s, tag, true);
    return s;
}

QString htmlToForumBySteps(const QString &text)
{
    // Only the two spellings br and BR are replaced, each by an exact match, so a mixed-case Br
    // stays as it is.
    QString s = ReplaceAll(text, u"<br>"_s, u"\r\n"_s);
    s = ReplaceAll(s, u"<BR>"_s, u"\r\n"_s);
    for (const QString &tag : {u"i"_s, u"b"_s, u"u"_s, u"s"_s})
        s = ConvertTag(s, tag, false);
    // Opening paragraph tags go before the closing ones are looked for, because removing one can
    // join its neighbours into a closing tag: "<<P>/p>" becomes "</p>" here and two line breaks
    // below.
    s = ReplaceAll(s, u"<P>"_s, QString());
    s = ReplaceAll(s, u"<p>"_s, QString());
    s = ReplaceAll(s, u"</P>"_s, u"\r\n\r\n"_s);
    s = ReplaceAll(s, u"</p>"_s, u"\r\n\r\n"_s);
    // Entities are decoded last. Decoded earlier, "&lt;b&gt;" would become a bold tag and then
    // "[b]", although it stands for the literal text "<b>".
    s = ReplaceAll(s, u"&lt;"_s, u"<"_s);
    s = ReplaceAll(s, u"&gt;"_s, u">"_s);
    return s;
}

} // namespace

void MarkupTransformsTest::lineBreaksToHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one break") << u"a\r\nb"_s << u"a<br>b"_s;
    QTest::newRow("empty line") << u"a\r\n\r\nb\r\n"_s << u"a<br><br>b<br>"_s;
    // Only a carriage return followed directly by a line feed counts as a break; the reversed pair
    // before the d is two lone characters.
    QTest::newRow("lone breaks stay") << u"a\rb\nc\n\rd"_s << u"a\rb\nc\n\rd"_s;
}

void MarkupTransformsTest::lineBreaksToHtml()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(LineBreaksToHtml(text), expected);
}

void MarkupTransformsTest::htmlToLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    // The plain conversion knows the lower-case break only, whereas HtmlToForumCode also takes the
    // capital one.
    QTest::newRow("lower case only") << u"a<br>b<BR>c"_s << u"a\r\nb<BR>c"_s;
    QTest::newRow("two") << u"<br><br>"_s << u"\r\n\r\n"_s;
    QTest::newRow("other forms stay") << u"<br/><Br><br >"_s << u"<br/><Br><br >"_s;
    QTest::newRow("nested brackets") << u"<<br>>"_s << u"<\r\n>"_s;
}

void MarkupTransformsTest::htmlToLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HtmlToLineBreaks(text), expected);
}

void MarkupTransformsTest::convertTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("toHtml");
    QTest::addColumn<QString>("expected");
    QTest::newRow("to html") << u"[b]x[/b]"_s << u"b"_s << true << u"<b>x</b>"_s;
    QTest::newRow("upper case to html") << u"[B]x[/B]"_s << u"b"_s << true << u"<b>x</b>"_s;
    // Opening and closing tags are converted independently of each other, so their cases need not
    // agree, and the result is in lower case.
    QTest::newRow("mixed pair to html") << u"[b]x[/B]"_s << u"b"_s << true << u"<b>x</b>"_s;
    QTest::newRow("other tag untouched") << u"[i]x[/i]"_s << u"b"_s << true << u"[i]x[/i]"_s;
    QTest::newRow("to forum") << u"<s>x</s>"_s << u"s"_s << false << u"[s]x[/s]"_s;
    QTest::newRow("upper case to forum") << u"<U>x</U>"_s << u"u"_s << false << u"[u]x[/u]"_s;
    // With toHtml false only the angle-bracket tag is rewritten; the square one that was already
    // there is left alone.
    QTest::newRow("direction matters") << u"[b]<b>"_s << u"b"_s << false << u"[b][b]"_s;
}

void MarkupTransformsTest::convertTag()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(bool, toHtml);
    QFETCH(QString, expected);
    QCOMPARE(ConvertTag(text, tag, toHtml), expected);
}

void MarkupTransformsTest::htmlToForumCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("bold and italic") << u"<b>Bold</b> and <I>it</I>"_s
                                     << u"[b]Bold[/b] and [i]it[/i]"_s;
    QTest::newRow("case of each tag on its own") << u"<B>x</b>"_s << u"[b]x[/b]"_s;
    QTest::newRow("underline and strike") << u"<U>u</U><s>s</s>"_s << u"[u]u[/u][s]s[/s]"_s;
    QTest::newRow("mixed case stays") << u"<Em>x</Em><Br>"_s << u"<Em>x</Em><Br>"_s;
    // A tag with attributes does not match, but its closing tag still does, so the result keeps
    // the HTML opening and gets a forum closing.
    QTest::newRow("attributes stay") << u"<b class=\"x\">y</b>"_s << u"<b class=\"x\">y[/b]"_s;
    // The opening paragraph tag vanishes and the closing one becomes two line breaks, so the text
    // also ends with an empty line.
    QTest::newRow("paragraphs") << u"<p>One</p><p>Two</p>"_s
                                << u"One\r\n\r\nTwo\r\n\r\n"_s;
    QTest::newRow("capital paragraphs") << u"<P>x</P>"_s << u"x\r\n\r\n"_s;
    QTest::newRow("breaks in both cases") << u"a<br>b<BR>c"_s << u"a\r\nb\r\nc"_s;
    QTest::newRow("escaped tag stays text") << u"&lt;b&gt;"_s << u"<b>"_s;
    QTest::newRow("escaped break stays text") << u"&lt;br&gt;"_s << u"<br>"_s;
    QTest::newRow("other entities stay") << u"&amp; &nbsp;"_s << u"&amp; &nbsp;"_s;
    // Removing the paragraph tags joins what stood around them into new tags.
    QTest::newRow("removed paragraph closes up") << u"<<P>/p>x<<p>p>"_s << u"\r\n\r\nx<p>"_s;
    // Taking out the paragraph tag leaves "&lt;", which the later entity step turns into a single
    // bracket.
    QTest::newRow("removed paragraph forms an entity") << u"&l<p>t;"_s << u"<"_s;
}

void MarkupTransformsTest::htmlToForumCode()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HtmlToForumCode(text), expected);
}

void MarkupTransformsTest::forumCodeToHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("capital tag and bracket") << u"[B]x[/B] < y"_s << u"<b>x</b> &lt; y"_s;
    QTest::newRow("other tag stays") << u"[url]x[/url]"_s << u"[url]x[/url]"_s;
    QTest::newRow("mixed case stays") << u"[Bb][iI]"_s << u"[Bb][iI]"_s;
    QTest::newRow("spaces stay") << u"[b ]x[/ b]"_s << u"[b ]x[/ b]"_s;
    QTest::newRow("nested") << u"[i][u][s]x[/s][/u][/I]"_s << u"<i><u><s>x</s></u></i>"_s;
    QTest::newRow("typed markup escaped") << u"<b>"_s << u"&lt;b&gt;"_s;
    QTest::newRow("line breaks") << u"a\r\nb\rc"_s << u"a<br>b\rc"_s;
    // Only angle brackets are escaped. An entity typed by hand would therefore be decoded on the
    // way back, which is why the round-trip rows hold none.
    QTest::newRow("ampersand not escaped") << u"AT&T"_s << u"AT&T"_s;
}

void MarkupTransformsTest::forumCodeToHtml()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ForumCodeToHtml(text), expected);
}

// Only texts in the form the conversion back produces can survive the trip: "[B]" would return as
// "[b]", so the known tags here are in lower case.
void MarkupTransformsTest::forumCodeRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("tags") << u"[b]Bold[/b] and [i]it[/i], [u]u[/u] [s]s[/s]"_s;
    QTest::newRow("lines") << u"one\r\n\r\ntwo\r\n"_s;
    // The typed tags travel as entities, so neither the tag steps nor the paragraph removal see
    // them, and they are decoded at the very end.
    QTest::newRow("typed brackets") << u"x < y > z <b>literal</b> <p>"_s;
    QTest::newRow("other tags") << u"[url]a[/url] [Bb]"_s;
}

void MarkupTransformsTest::forumCodeRoundTrip()
{
    QFETCH(QString, text);
    QCOMPARE(HtmlToForumCode(ForumCodeToHtml(text)), text);
}

void MarkupTransformsTest::forumCodeFollowsTheStepsOnRandomText()
{
    // Pieces that make tags, entities and their near misses likely to meet.
    const QStringList pieces = {u"<"_s, u">"_s, u"/"_s, u"["_s, u"]"_s, u"p"_s, u"P"_s,
                                u"b"_s, u"B"_s, u"i"_s, u"I"_s, u"u"_s, u"U"_s, u"s"_s,
                                u"S"_s, u"r"_s, u"R"_s, u"&"_s, u"l"_s, u"g"_s, u"t"_s,
                                u";"_s, u"\r"_s, u"\n"_s, u"x"_s, u"<br>"_s, u"<p>"_s,
                                u"<P>"_s, u"</p>"_s, u"&lt;"_s, u"&gt;"_s, u"[b]"_s,
                                u"<b>"_s, u"</"_s, u"[/"_s};
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 50000; ++round) {
        QString text;
        // The upper bound is exclusive, so a text has 1 to 15 pieces.
        const int count = random.bounded(1, 16);
        for (int i = 0; i < count; ++i)
            text += pieces.at(random.bounded(int(pieces.size())));
        const QString html = ForumCodeToHtml(text);
        const QString forum = HtmlToForumCode(text);
        // The macros run only after a mismatch, to report the differing texts. If the first
        // comparison holds, the second one is the one that fails.
        if (html != forumToHtmlBySteps(text) || forum != htmlToForumBySteps(text)) {
            QCOMPARE(html, forumToHtmlBySteps(text));
            QCOMPARE(forum, htmlToForumBySteps(text));
        }
    }
}

// The generated moc source is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
KESTRIX_TEST_MAIN(MarkupTransformsTest);
#include "tst_markuptransforms.moc"
