// The recognisers behind the tool search and "Send to", on every kind of
// value and on the texts that cost them most: the longest texts that each
// still looks at, and texts far longer than any value (a 32,767-character
// search box, a 1 MB result). Each must stay well under 1 ms.
#include "tooloffers.h"

#include <QLocale>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

void offers(benchmark::State &state, const QString &text)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ToolOffers::ValueOffers(text); // the unit names are gathered once, on first use
    for (auto _ : state) {
        auto found = ToolOffers::ValueOffers(text);
        benchmark::DoNotOptimize(found.data());
    }
}

void textOffers(benchmark::State &state, const QString &text)
{
    for (auto _ : state) {
        auto found = ToolOffers::TextOffers(text);
        benchmark::DoNotOptimize(found.data());
        QString line = ToolOffers::Quoted(text);
        benchmark::DoNotOptimize(line.constData());
    }
}

QString repeated(const char *piece, qsizetype length)
{
    QString text = QString::fromUtf8(piece).repeated(length);
    text.truncate(length);
    return text;
}

} // namespace

BENCHMARK_CAPTURE(offers, colour_code, QStringLiteral("#FF8800"));
BENCHMARK_CAPTURE(offers, colour_name, QStringLiteral("cornflowerblue"));
BENCHMARK_CAPTURE(offers, rgb, QStringLiteral("rgb(255, 136, 0)"));
BENCHMARK_CAPTURE(offers, date, QStringLiteral("1/3/2004 6:00 PM"));
BENCHMARK_CAPTURE(offers, two_dates, QStringLiteral("January 3, 2004 to March 3, 2004"));
BENCHMARK_CAPTURE(offers, integer, QStringLiteral("2147483647"));
BENCHMARK_CAPTURE(offers, binary, QStringLiteral("1010101010101010"));
BENCHMARK_CAPTURE(offers, two_integers, QStringLiteral("12, 18"));
BENCHMARK_CAPTURE(offers, quantity, QStringLiteral("212 °F"));
BENCHMARK_CAPTURE(offers, quantity_with_target, QStringLiteral("12 km in mi"));
BENCHMARK_CAPTURE(offers, words, QStringLiteral("hello, world"));
// The longest texts the readers still look at, made to keep them busy:
// joining words everywhere, date separators everywhere.
BENCHMARK_CAPTURE(offers, quantity_joints_100, QStringLiteral("1") + repeated(" in km", 99));
BENCHMARK_CAPTURE(offers, date_joints_200, repeated("1/3/2004 to ", 200));
BENCHMARK_CAPTURE(offers, digits_200, repeated("1", 200));
// Longer than any value: turned down without reading it.
BENCHMARK_CAPTURE(offers, search_box_full_32767, repeated("12 km ", 32767));
BENCHMARK_CAPTURE(offers, text_1M, repeated("a line of text\n", 1 << 20));
BENCHMARK_CAPTURE(textOffers, text_1M, repeated("a line of text\n", 1 << 20));

BENCHMARK_MAIN();
