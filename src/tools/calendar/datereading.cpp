#include "datereading.h"

#include "datewords.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <span>
#include <vector>

namespace DateReading {

namespace {

using DateWords::Table;

// One piece of the text as the grammar sees it.
enum class Kind {
    Number,
    Month,    // value 1-12
    Weekday,  // value 1-7
    Marker,   // value 0 AM, 1 PM
    Filler,   // a word of the locale's formats ("de", "年")
    TimeMark, // the "T" of an ISO date and time
    Sep       // value: the separator character
};

struct Item
{
    Kind kind;
    int value = 0;
    int digits = 0; // numbers only
};

using Items = std::vector<Item>;
using Span = std::span<const Item>;

// A number is kept exactly up to this many digits; longer ones only need to
// be known as too long.
constexpr int KeptDigits = 9;

using DateWords::IsWordChar;

// The marks that only steer the direction of right-to-left text: the locale
// writes them into its dates ("3\u200f/1\u200f/2004"), and a pasted date may
// carry more of them; they count as blanks.
bool isDirectionMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061c || u == 0x200e || u == 0x200f || (u >= 0x202a && u <= 0x202e)
        || (u >= 0x2066 && u <= 0x2069);
}

// The Arabic comma stands where other scripts write a comma.
constexpr char16_t ArabicComma = 0x060c;

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.')
        || c == QLatin1Char(',') || c == QLatin1Char(':');
}

bool isSep(const Item &item, char16_t c) { return item.kind == Kind::Sep && item.value == c; }

// The raw pieces before words get their meaning.
struct Piece
{
    enum { Number, Word, Sep } type;
    int value = 0;
    int digits = 0;
    QString word; // case-folded, without a trailing full stop
};

std::optional<std::vector<Piece>> split(const QString &text)
{
    std::vector<Piece> pieces;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace() || isDirectionMark(c)) {
            ++i;
        } else if (c.isDigit()) {
            Piece p{Piece::Number, 0, 0, QString()};
            while (i < n && text[i].isDigit()) {
                if (p.digits < KeptDigits)
                    p.value = p.value * 10 + text[i].digitValue();
                ++p.digits;
                ++i;
            }
            pieces.push_back(std::move(p));
        } else if (IsWordChar(c)) {
            const qsizetype start = i;
            while (i < n && IsWordChar(text[i]))
                ++i;
            // An abbreviation's full stop belongs to its word ("Jan.", "a.m.").
            if (i < n && text[i] == QLatin1Char('.'))
                ++i;
            pieces.push_back(
                Piece{Piece::Word, 0, 0, DateWords::Normalise(QStringView(text).sliced(start, i - start))});
        } else if (isSeparator(c) || c == QChar(ArabicComma)) {
            pieces.push_back(
                Piece{Piece::Sep, c == QChar(ArabicComma) ? u',' : c.unicode(), 0, QString()});
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return pieces;
}

// Scripts written without blanks between words ("1月3日星期六").
bool unspaced(const QString &word)
{
    for (QChar c : word)
        if (c.unicode() < 0x2e80)
            return false;
    return true;
}

// Cuts a run of such letters into known words, taking the longest known
// word at each place; the names are short, so this stays linear. Nothing
// when some part is no known word.
std::optional<std::vector<DateWords::Meaning>> segment(const QString &word, const Table &table)
{
    std::vector<DateWords::Meaning> meanings;
    qsizetype at = 0;
    while (at < word.size()) {
        qsizetype len = std::min(table.LongestWord(), word.size() - at);
        for (; len > 0; --len) {
            const DateWords::Meaning m = table.Lookup(QStringView(word).sliced(at, len));
            if (m.kind != DateWords::Kind::None) {
                meanings.push_back(m);
                break;
            }
        }
        if (len == 0)
            return std::nullopt;
        at += len;
    }
    return meanings;
}

Item itemOf(const DateWords::Meaning &meaning)
{
    switch (meaning.kind) {
    case DateWords::Kind::Month:
        return Item{Kind::Month, meaning.value};
    case DateWords::Kind::Weekday:
        return Item{Kind::Weekday, meaning.value};
    case DateWords::Kind::Marker:
        return Item{Kind::Marker, meaning.value};
    case DateWords::Kind::Filler:
    case DateWords::Kind::None:
        break;
    }
    return Item{Kind::Filler};
}

// Gives every word its meaning; a marker may be written as two words
// ("a. m."). Nothing when a word means nothing in a date.
std::optional<Items> classify(const QString &text, const Table &table)
{
    const auto pieces = split(text);
    if (!pieces)
        return std::nullopt;
    Items items;
    items.reserve(pieces->size());
    for (std::size_t k = 0; k < pieces->size(); ++k) {
        const Piece &p = (*pieces)[k];
        if (p.type == Piece::Number) {
            items.push_back(Item{Kind::Number, p.value, p.digits});
            continue;
        }
        if (p.type == Piece::Sep) {
            items.push_back(Item{Kind::Sep, p.value});
            continue;
        }
        DateWords::Meaning meaning = table.Lookup(p.word);
        if (meaning.kind == DateWords::Kind::None && k + 1 < pieces->size()
            && (*pieces)[k + 1].type == Piece::Word) {
            const DateWords::Meaning joined = table.Lookup(p.word + (*pieces)[k + 1].word);
            if (joined.kind == DateWords::Kind::Marker) {
                meaning = joined;
                ++k;
            }
        }
        // A name of several words ("יום רביעי"): the words that follow are
        // added while the phrase can still be a known name.
        if (meaning.kind == DateWords::Kind::None) {
            QString phrase = p.word;
            for (std::size_t next = k + 1; next < pieces->size()
                 && (*pieces)[next].type == Piece::Word;
                 ++next) {
                phrase += QLatin1Char(' ') + (*pieces)[next].word;
                if (phrase.size() > table.LongestWord())
                    break;
                if (const DateWords::Meaning named = table.Lookup(phrase);
                    named.kind != DateWords::Kind::None) {
                    meaning = named;
                    k = next;
                    break;
                }
            }
        }
        if (meaning.kind != DateWords::Kind::None) {
            items.push_back(itemOf(meaning));
        } else if (p.word == QLatin1String("t")) {
            items.push_back(Item{Kind::TimeMark});
        } else if (const auto parts = unspaced(p.word) ? segment(p.word, table) : std::nullopt) {
            for (const DateWords::Meaning &m : *parts)
                items.push_back(itemOf(m));
        } else {
            return std::nullopt;
        }
    }
    return items;
}

// The whole span as a time of day: H:MM or H:MM:SS, or an hour alone with a
// marker; the marker may stand before or after.
std::optional<QTime> readTime(Span s, QChar extraSeparator)
{
    int marker = -1;
    if (!s.empty() && s.front().kind == Kind::Marker) {
        marker = s.front().value;
        s = s.subspan(1);
    } else if (!s.empty() && s.back().kind == Kind::Marker) {
        marker = s.back().value;
        s = s.first(s.size() - 1);
    }
    if (s.empty() || s.size() % 2 == 0 || s.size() > 5)
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    int count = 0;
    int separator = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const Item &item = s[k];
        if (k % 2 == 0) {
            if (item.kind != Kind::Number || item.digits > 2)
                return std::nullopt;
            parts[count++] = item.value;
        } else {
            if (item.kind != Kind::Sep)
                return std::nullopt;
            if (item.value != u':' && item.value != extraSeparator.unicode())
                return std::nullopt;
            if (separator != 0 && item.value != separator)
                return std::nullopt;
            separator = item.value;
        }
    }
    if (count == 1 && marker < 0)
        return std::nullopt; // a bare number is no time
    int hour = parts[0];
    if (marker >= 0) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        hour = hour % 12 + (marker == 1 ? 12 : 0);
    } else if (hour > 23) {
        return std::nullopt;
    }
    if (parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    return QTime(hour, parts[1], parts[2]);
}

int yearOf(const Item &item)
{
    if (item.digits <= 2)
        return item.value < 30 ? 2000 + item.value : 1900 + item.value;
    if (item.digits > 4 || item.value < 100)
        return 0;
    return item.value;
}

bool onlyFillersAndStops(Span run, bool stopsToo)
{
    for (const Item &item : run)
        if (item.kind != Kind::Filler && !(stopsToo && isSep(item, u'.')))
            return false;
    return true;
}

// Between a month name and a number: blank, or up to two of ", . - /" and
// the locale's small words ("3. Januar", "January 3, 2004", "3 de enero").
bool namedJoin(Span run)
{
    if (run.size() > 2)
        return false;
    for (const Item &item : run)
        if (item.kind != Kind::Filler && !isSep(item, u',') && !isSep(item, u'.')
            && !isSep(item, u'-') && !isSep(item, u'/'))
            return false;
    return true;
}

// Between the numbers of a numeric date: "/", "-" or "." alike both times,
// or the locale's unit words ("2004年1月3日").
bool numericJoins(Span first, Span second)
{
    if (first.size() == 1 && second.size() == 1 && first[0].kind == Kind::Sep
        && second[0].kind == Kind::Sep && first[0].value == second[0].value)
        return first[0].value == u'/' || first[0].value == u'-' || first[0].value == u'.';
    return !first.empty() && !second.empty() && first.size() <= 2 && second.size() <= 2
        && onlyFillersAndStops(first, false) && onlyFillersAndStops(second, false);
}

// The whole span as a date, with an optional weekday before it or after it.
std::optional<QDate> readDate(Span s, const Table &table)
{
    if (!s.empty() && s.front().kind == Kind::Weekday) {
        s = s.subspan(1);
        if (!s.empty() && isSep(s.front(), u','))
            s = s.subspan(1);
    } else if (!s.empty() && s.back().kind == Kind::Weekday) {
        s = s.first(s.size() - 1);
        if (!s.empty() && isSep(s.back(), u','))
            s = s.first(s.size() - 1);
    }

    // Three fields (numbers or a month name) and the runs around them.
    std::size_t fields[3] = {0, 0, 0};
    std::size_t runStart[4] = {0, 0, 0, 0};
    std::size_t runEnd[4] = {0, 0, 0, 0};
    int count = 0;
    int months = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const Kind kind = s[k].kind;
        if (kind == Kind::Number || kind == Kind::Month) {
            if (count == 3)
                return std::nullopt;
            runEnd[count] = k;
            fields[count] = k;
            ++count;
            runStart[count] = k + 1;
            months += kind == Kind::Month;
        } else if (kind != Kind::Sep && kind != Kind::Filler) {
            return std::nullopt;
        }
    }
    if (count != 3 || months > 1)
        return std::nullopt;
    runEnd[3] = s.size();
    auto run = [&](int r) { return s.subspan(runStart[r], runEnd[r] - runStart[r]); };

    if (run(0).size() > 2 || !onlyFillersAndStops(run(0), false))
        return std::nullopt;
    if (run(3).size() > 2 || !onlyFillersAndStops(run(3), true))
        return std::nullopt;

    const Item &a = s[fields[0]];
    const Item &b = s[fields[1]];
    const Item &c = s[fields[2]];
    const Item *day = nullptr;
    const Item *month = nullptr;
    const Item *year = nullptr;
    if (months == 0) {
        if (!numericJoins(run(1), run(2)))
            return std::nullopt;
        DateWords::Order order = table.NumericOrder();
        if (a.digits >= 3)
            order = DateWords::Order::YearMonthDay;
        switch (order) {
        case DateWords::Order::DayMonthYear: day = &a, month = &b, year = &c; break;
        case DateWords::Order::MonthDayYear: month = &a, day = &b, year = &c; break;
        case DateWords::Order::YearMonthDay: year = &a, month = &b, day = &c; break;
        }
        if (month->digits > 2)
            return std::nullopt;
    } else {
        if (!namedJoin(run(1)) || !namedJoin(run(2)))
            return std::nullopt;
        if (a.kind == Kind::Month)
            month = &a, day = &b, year = &c;
        else if (b.kind == Kind::Month && a.digits >= 3)
            year = &a, month = &b, day = &c;
        else if (b.kind == Kind::Month)
            day = &a, month = &b, year = &c;
        else
            return std::nullopt;
    }
    if (day->digits > 2)
        return std::nullopt;
    const int y = yearOf(*year);
    if (y == 0)
        return std::nullopt;
    const QDate date(y, month->value, day->value);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// What may stand between a date and its time: a comma, the ISO "T", a word
// of the locale's formats.
bool isJoiner(const Item &item)
{
    return isSep(item, u',') || item.kind == Kind::TimeMark || item.kind == Kind::Filler;
}

Span dropJoiners(Span s, bool atEnd)
{
    for (int k = 0; k < 2 && !s.empty(); ++k) {
        if (atEnd && isJoiner(s.back()))
            s = s.first(s.size() - 1);
        else if (!atEnd && isJoiner(s.front()))
            s = s.subspan(1);
        else
            break;
    }
    return s;
}

// The longest time: marker, hours, separator, minutes, separator, seconds.
constexpr std::size_t LongestTime = 6;

} // namespace

std::optional<Moment> Parse(const QString &text, const QLocale &locale)
{
    if (text.size() > MaxLength)
        return std::nullopt;
    const auto table = DateWords::ForLocale(locale);
    const auto items = classify(text, *table);
    if (!items || items->empty())
        return std::nullopt;
    const Span all(*items);

    if (const auto date = readDate(all, *table))
        return Moment{*date, QTime(0, 0)};

    const std::size_t longest = std::min(LongestTime, all.size() - 1);
    for (std::size_t len = 1; len <= longest; ++len) {
        if (const auto time = readTime(all.last(len), table->TimeSeparator())) {
            if (const auto date = readDate(dropJoiners(all.first(all.size() - len), true), *table))
                return Moment{*date, *time};
        }
    }
    for (std::size_t len = 1; len <= longest; ++len) {
        if (const auto time = readTime(all.first(len), table->TimeSeparator())) {
            if (const auto date = readDate(dropJoiners(all.subspan(len), false), *table))
                return Moment{*date, *time};
        }
    }
    return std::nullopt;
}

Moment FromDateTime(const QDateTime &dateTime)
{
    const QTime t = dateTime.time();
    return Moment{dateTime.date(), QTime(t.hour(), t.minute(), t.second())};
}

QString Example(const QDate &date, const QLocale &locale)
{
    auto readsBack = [&](const QString &text) {
        const auto moment = Parse(text, locale);
        return moment && moment->date == date;
    };
    QChar separator = u'/';
    for (const QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        if (c == u'/' || c == u'-' || c == u'.') {
            separator = c;
            break;
        }
    }
    const QString day = QString::number(date.day());
    const QString month = QString::number(date.month());
    const QString year = QString::number(date.year());
    QStringList fields;
    switch (DateWords::ForLocale(locale)->NumericOrder()) {
    case DateWords::Order::DayMonthYear: fields = {day, month, year}; break;
    case DateWords::Order::MonthDayYear: fields = {month, day, year}; break;
    case DateWords::Order::YearMonthDay: fields = {year, month, day}; break;
    }
    const QString numeric = fields.join(separator);
    if (readsBack(numeric))
        return numeric;
    const QString shortForm = locale.toString(date, QLocale::ShortFormat);
    if (readsBack(shortForm))
        return shortForm;
    return date.toString(Qt::ISODate);
}

} // namespace DateReading
