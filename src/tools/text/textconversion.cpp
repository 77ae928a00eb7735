/*
 * A fixed table ties each window type to its captions, its two transforms and its input limit, and
 * every function here works by looking up a row. A conversion calls ApplyLimit first, then hands
 * the text it returns to Transform, which does no cutting of its own for the two plain
 * 10000-character limits. The table is constant and nothing is kept between calls.
 */
#include "textconversion.h"

#include "codetransforms.h"
#include "markuptransforms.h"
#include "plaintransforms.h"
#include "textlimit.h"

#include <QCoreApplication>

namespace TextConversion {

namespace {

// The table needs a function of exactly the TextTransform type, which this wrapper supplies for
// the leet row.
QString leetFromText(const QString &text) { return TextToLeet(text); }

// Tools copies this string during its own initialisation, and objects in one source file are
// initialised in order of definition, so it has to stay above the table.
const QString ToPlainText = QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "Convert to plain text"));

// A row without a switch caption names the same function twice, so the switch state cannot alter
// its result. Captions are kept as source text: QT_TRANSLATE_NOOP only marks them, and a
// translation has to be looked up under the context "TextConversion".
const Tool Tools[] = {
    {ToolType::UpperCase, QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "Convert to Upper Case")), {}, ToUpperCase, ToUpperCase, Limit::None},
    {ToolType::LowerCase, QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "Convert to Lower Case")), {}, ToLowerCase, ToLowerCase, Limit::None},
    {ToolType::Reverse, QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "Reverse Text")), {}, ReverseText, ReverseText, Limit::WithComma},
    {ToolType::Statistics, QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "Text Statistics")), {}, TextStatistics, TextStatistics, Limit::None},
    {ToolType::ReverseCharacter, QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "Reversed Character Code")), {}, ReversedCharacterCode,
     ReversedCharacterCode, Limit::WithComma},
    {ToolType::Leet, QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "l33+ sp34k Converter")), ToPlainText, leetFromText, LeetToText,
     Limit::WithComma},
    {ToolType::NumberSubstitution, QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "Number Substitution Code")), ToPlainText, TextToNumbers, NumbersToText,
     Limit::WithoutComma},
    {ToolType::PigLatin, QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "Pig Latin")), {}, PigLatin, PigLatin, Limit::PigLatin},
    {ToolType::LineBreaks, QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "HTML Line Breaks")), ToPlainText, LineBreaksToHtml, HtmlToLineBreaks,
     Limit::None},
    {ToolType::AsciiConverter, QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "ASCII Converter")), ToPlainText, TextToCodes, CodesToText,
     Limit::WithComma},
    {ToolType::ForumCode, QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "Forum Code")), QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "Convert Forum Code to HTML")),
     HtmlToForumCode, ForumCodeToHtml, Limit::None},
};

const QString MessageWithComma = QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "Text will be truncated to 10,000 characters."));
const QString MessageWithoutComma = QStringLiteral(QT_TRANSLATE_NOOP("TextConversion", "Text will be truncated to 10000 characters."));

} // namespace

const Tool *FindTool(int windowType)
{
    // Comparing as numbers lets any int be asked for, without first casting it to a ToolType that
    // may not exist.
    for (const Tool &tool : Tools)
        if (TypeNumber(tool.windowType) == windowType)
            return &tool;
    return nullptr;
}

// The text in the result is what Transform must receive; an unknown type passes through uncut and
// without a message.
Input ApplyLimit(int windowType, const QString &text)
{
    const Tool *tool = FindTool(windowType);
    if (!tool)
        return {QString(), text};
    switch (tool->limit) {
    case Limit::None:
        return {QString(), text};
    case Limit::PigLatin:
        // Pig latin cuts its input itself, after appending its space.
        return {PigLatinCutsText(text) ? MessageWithComma : QString(), text};
    case Limit::WithComma:
    case Limit::WithoutComma:
        // Exactly 10000 UTF-16 units pass silently; 10001 give the message and the first 10000, or
        // 9999 if the cut would split a surrogate pair.
        if (text.size() <= TextLimit)
            return {QString(), text};
        return {tool->limit == Limit::WithComma ? MessageWithComma : MessageWithoutComma,
                CutToLimit(text)};
    }
    return {QString(), text};
}

QString Transform(int windowType, bool ticked, const QString &text)
{
    const Tool *tool = FindTool(windowType);
    if (!tool)
        return QString();
    // The row's ticked or unticked function is picked first and then called on the text.
    return (ticked ? tool->ticked : tool->unticked)(text);
}

} // namespace TextConversion
