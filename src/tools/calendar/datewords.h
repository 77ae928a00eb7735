#pragma once
// The words and orders a locale writes its dates with, as the date reader
// needs them: month and weekday names (long and short, in running text and
// standing alone), the morning and afternoon markers, and the small words
// that its date formats put between the numbers ("de", "den", "г", "年").
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <memory>

namespace DateWords {

enum class Kind {
    None,
    Month,     // value 1-12
    Weekday,   // value 1-7, Monday first
    Marker,    // value 0 before noon, 1 after noon
    Filler     // a word of the locale's date formats that carries no value
};

struct Meaning
{
    Kind kind = Kind::None;
    int value = 0;
};

// The order of day, month and year in the locale's numeric dates.
enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };

class Table
{
public:
    explicit Table(const QLocale &locale);

    // What a word means, case-insensitively: the locale's own words first,
    // then English ones. `word` must already be case-folded, without a
    // trailing full stop. A name of several words ("יום רביעי") is looked up
    // as its normalised words joined by single blanks.
    Meaning Lookup(QStringView word) const;

    // The longest word that Lookup knows, in characters.
    qsizetype LongestWord() const { return m_longest; }

    Order NumericOrder() const { return m_order; }

    // A second separator between hours and minutes that the locale uses
    // besides ":" ("." in Finnish and Danish), or a null QChar.
    QChar TimeSeparator() const { return m_timeSeparator; }

private:
    QHash<QString, Meaning> m_words;
    Order m_order = Order::MonthDayYear;
    QChar m_timeSeparator;
    qsizetype m_longest = 0;
};

// The table of a locale, built once and kept for the next call with an equal
// locale (per thread).
std::shared_ptr<const Table> ForLocale(const QLocale &locale);

// Case-folds a name and drops one trailing full stop ("Sept." -> "sept").
QString Normalise(QStringView name);

// A character of a word: a letter, a mark, or the zero-width joiner or
// non-joiner that Persian and Indic names carry inside them.
bool IsWordChar(QChar c);

} // namespace DateWords
