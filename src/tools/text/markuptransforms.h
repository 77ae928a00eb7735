#pragma once
// The markup transforms of the conversion window: HTML line breaks and forum
// code. Each is a fixed sequence of replace-all steps; texts use CR LF.
#include <QString>

// Every CR LF as "<br>", and back (only the lower-case "<br>").
QString LineBreaksToHtml(const QString &text);
QString HtmlToLineBreaks(const QString &text);

// HTML paragraphs, breaks, the tags i, b, u, s and the entities &lt; &gt; as
// forum code.
QString HtmlToForumCode(const QString &text);

// Forum code with the tags i, b, u, s as HTML; "<", ">" and line breaks the
// user typed are escaped first.
QString ForumCodeToHtml(const QString &text);

// One tag (given in lower case, written in lower or upper case in the text)
// converted between "[tag]" and "<tag>" notation; the output always uses the
// lower-case name.
QString ConvertTag(const QString &text, const QString &tag, bool toHtml);
