// The text conversion window's transforms: every one on the 10,000 characters
// of the input limit, and those without a limit on 1 MB of text.
#include "codetransforms.h"
#include "markuptransforms.h"
#include "plaintransforms.h"

#include <QLocale>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype Limit = 10000;
constexpr qsizetype OneMegabyte = 1 << 20;

// Repeats the pattern once more than fits whole, then cuts it to the exact length. The 27
// characters of Codes for a length of 10000: 10000 / 27 + 1 = 371 copies, 10017 characters, cut
// back to 10000. The pattern must not be empty, as its size is the divisor, and the cut may fall
// inside a tag or a word.
QString filled(const QString &pattern, qsizetype length)
{
    QString text = pattern.repeated(length / pattern.size() + 1);
    text.truncate(length);
    return text;
}

const QString Prose = QStringLiteral(
    "The quick brown fox jumps over the lazy dog; you hackers fake it, don't you?  "
    "Queen Anne's square rhythm, caf\u00e9 \u00c9t\u00e9.\r\n");
// Sharp s has a longer upper-case form, which sends case mapping down its
// character-by-character road.
const QString SharpS = QStringLiteral("Stra\u00dfe und Gr\u00fc\u00dfe, \u0444\u0438\u043b\u044c\u043c.\r\n");
// Upper-case and lower-case tags, entities and a real line break beside the br tag give both HTML
// readers something to do in each copy.
const QString Html = QStringLiteral(
    "<p>Some <b>bold</b> and <I>italic</I> text &lt;here&gt;,<br>"
    "<u>under</u> <s>struck</s>.</p>\r\n");
const QString Forum = QStringLiteral(
    "Some [b]bold[/b] and [I]italic[/I] text <here>,\r\n[u]under[/u] [s]struck[/s].\r\n");
const QString Leet = QStringLiteral("7h3 qu1c|< br0\\/\\/n ph0x, h4x0r j00 ph@|<3 \r\n");
// The blank at the end keeps the copies apart; without it 128 and the next 72 would run together
// as 12872.
const QString Codes = QStringLiteral("72 105 33 32 13 10 233 128 ");
const QString Numbers = QStringLiteral("8 9 ! 20 8 5  17 21 9 3 11 \r\n");

using Transform = QString (*)(const QString &);

// Text and locale are prepared before the loop, so the transform alone is timed, together with
// freeing its result.
void run(benchmark::State &state, Transform transform, const QString &pattern, qsizetype length)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text = filled(pattern, length);
    for (auto _ : state) {
        QString result = transform(text);
        benchmark::DoNotOptimize(result.constData());
    }
    // The rate counts the input, not the result: 10000 characters of two bytes make 20000 bytes a
    // pass.
    state.SetBytesProcessed(state.iterations() * length * qsizetype(sizeof(QChar)));
}

// Calls TextToLeet with the text alone and has exactly the signature that Transform asks for, so
// run can take its address.
QString leet(const QString &text) { return TextToLeet(text); }

} // namespace

// At the input limit.
BENCHMARK_CAPTURE(run, ToUpperCase_10k, ToUpperCase, Prose, Limit);
// With no unit given, the times at the input limit are reported in nanoseconds; those for 1 MB ask
// for milliseconds.
BENCHMARK_CAPTURE(run, ToLowerCase_10k, ToLowerCase, Prose, Limit);
BENCHMARK_CAPTURE(run, ReverseText_10k, ReverseText, Prose, Limit);
BENCHMARK_CAPTURE(run, TextStatistics_10k, TextStatistics, Prose, Limit);
BENCHMARK_CAPTURE(run, ReversedCharacterCode_10k, ReversedCharacterCode, Prose, Limit);
BENCHMARK_CAPTURE(run, TextToCodes_10k, TextToCodes, Prose, Limit);
// The transforms that read a notation back get a sample in that notation, since prose would leave
// them little to convert.
BENCHMARK_CAPTURE(run, CodesToText_10k, CodesToText, Codes, Limit);
BENCHMARK_CAPTURE(run, TextToLeet_10k, leet, Prose, Limit);
BENCHMARK_CAPTURE(run, LeetToText_10k, LeetToText, Leet, Limit);
BENCHMARK_CAPTURE(run, TextToNumbers_10k, TextToNumbers, Prose, Limit);
BENCHMARK_CAPTURE(run, NumbersToText_10k, NumbersToText, Numbers, Limit);
BENCHMARK_CAPTURE(run, PigLatin_10k, PigLatin, Prose, Limit);
BENCHMARK_CAPTURE(run, LineBreaksToHtml_10k, LineBreaksToHtml, Prose, Limit);
BENCHMARK_CAPTURE(run, HtmlToLineBreaks_10k, HtmlToLineBreaks, Html, Limit);
BENCHMARK_CAPTURE(run, HtmlToForumCode_10k, HtmlToForumCode, Html, Limit);
BENCHMARK_CAPTURE(run, ForumCodeToHtml_10k, ForumCodeToHtml, Forum, Limit);

// Without a limit: 1 MB of text.
BENCHMARK_CAPTURE(run, ToUpperCase_1M, ToUpperCase, Prose, OneMegabyte)->Unit(benchmark::kMillisecond);
// Each sharp s becomes SS, so the result outgrows the input. Compare with the line above for the
// cost of that road.
BENCHMARK_CAPTURE(run, ToUpperCase_1M_sharp_s, ToUpperCase, SharpS, OneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, ToLowerCase_1M, ToLowerCase, Prose, OneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, TextStatistics_1M, TextStatistics, Prose, OneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, LineBreaksToHtml_1M, LineBreaksToHtml, Prose, OneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, HtmlToLineBreaks_1M, HtmlToLineBreaks, Html, OneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, HtmlToForumCode_1M, HtmlToForumCode, Html, OneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, ForumCodeToHtml_1M, ForumCodeToHtml, Forum, OneMegabyte)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
