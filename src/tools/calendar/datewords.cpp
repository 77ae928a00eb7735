#include "datewords.h"

#include <algorithm>
#include <utility>

namespace DateWords {

namespace {

bool isWordChar(QChar c) { return c.isLetter() || c.isMark(); }

// Only names that are one word can match one word of the text; names with a
// blank or a digit inside ("tháng 1") are left out.
bool isOneWord(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name)
        if (!isWordChar(c))
            return false;
    return true;
}

void add(QHash<QString, Meaning> &words, const QString &name, Kind kind, int value)
{
    const QString key = Normalise(name);
    if (isOneWord(key) && !words.contains(key))
        words.insert(key, Meaning{kind, value});
}

// A marker like "a. m." or "p.m." is matched with its stops and blanks
// taken out, since the text's words come without them.
void addMarker(QHash<QString, Meaning> &words, const QString &text, int value)
{
    QString key;
    for (QChar c : text)
        if (c != QLatin1Char('.') && !c.isSpace())
            key += c;
    add(words, key, Kind::Marker, value);
}

// The literal words of a Qt date format: quoted texts, and letters outside
// quotes that are not pattern letters (the CJK unit signs stand unquoted).
void addFormatWords(QHash<QString, Meaning> &words, const QString &format)
{
    QString word;
    auto flush = [&] {
        if (!word.isEmpty())
            add(words, word, Kind::Filler, 0);
        word.clear();
    };
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) {
            flush();
            quoted = !quoted;
        } else if (isWordChar(c) && (quoted || c.unicode() > 0x7f)) {
            word += c;
        } else {
            flush();
        }
    }
    flush();
}

void addNames(QHash<QString, Meaning> &words, const QLocale &locale)
{
    for (QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (int m = 1; m <= 12; ++m) {
            add(words, locale.monthName(m, form), Kind::Month, m);
            add(words, locale.standaloneMonthName(m, form), Kind::Month, m);
        }
    }
    for (QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (int d = 1; d <= 7; ++d) {
            add(words, locale.dayName(d, form), Kind::Weekday, d);
            add(words, locale.standaloneDayName(d, form), Kind::Weekday, d);
        }
    }
    addMarker(words, locale.amText(), 0);
    addMarker(words, locale.pmText(), 1);
}

const QHash<QString, Meaning> &englishWords()
{
    static const QHash<QString, Meaning> words = [] {
        QHash<QString, Meaning> w;
        addNames(w, QLocale(QLocale::English, QLocale::UnitedStates));
        addNames(w, QLocale(QLocale::English, QLocale::UnitedKingdom)); // "Sept"
        return w;
    }();
    return words;
}

Order orderOf(const QString &format)
{
    const qsizetype d = format.indexOf(QLatin1Char('d'));
    const qsizetype m = format.indexOf(QLatin1Char('M'));
    const qsizetype y = format.indexOf(QLatin1Char('y'));
    if (d < 0 || m < 0 || y < 0)
        return Order::MonthDayYear;
    if (y < m && m < d)
        return Order::YearMonthDay;
    if (d < m)
        return Order::DayMonthYear;
    return Order::MonthDayYear;
}

// The character right after the first hour pattern letter run, when it is a
// full stop (the one other hour separator in use besides the colon).
QChar timeSeparatorOf(const QString &format)
{
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != QLatin1Char('H') && c != QLatin1Char('h'))
            continue;
        while (i < format.size() && format[i] == c)
            ++i;
        if (i < format.size() && format[i] == QLatin1Char('.'))
            return format[i];
        break;
    }
    return QChar();
}

} // namespace

QString Normalise(QStringView name)
{
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.toString().toCaseFolded();
}

Table::Table(const QLocale &locale)
{
    // The formats' own words come first: in Japanese the unit signs 月 and 日
    // are also the short names of Monday and Sunday.
    for (QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
        addFormatWords(m_words, locale.dateFormat(form));
        addFormatWords(m_words, locale.dateTimeFormat(form));
    }
    addNames(m_words, locale);
    m_order = orderOf(locale.dateFormat(QLocale::ShortFormat));
    m_timeSeparator = timeSeparatorOf(locale.timeFormat(QLocale::ShortFormat));
    for (const QHash<QString, Meaning> *words : {&std::as_const(m_words), &englishWords()})
        for (auto it = words->cbegin(); it != words->cend(); ++it)
            m_longest = std::max(m_longest, it.key().size());
}

Meaning Table::Lookup(QStringView word) const
{
    const QString key = word.toString();
    const auto own = m_words.constFind(key);
    if (own != m_words.constEnd())
        return *own;
    const QHash<QString, Meaning> &english = englishWords();
    const auto found = english.constFind(key);
    return found != english.constEnd() ? *found : Meaning{};
}

std::shared_ptr<const Table> ForLocale(const QLocale &locale)
{
    thread_local QLocale lastLocale;
    thread_local std::shared_ptr<const Table> lastTable;
    if (!lastTable || !(lastLocale == locale)) {
        lastTable = std::make_shared<const Table>(locale);
        lastLocale = locale;
    }
    return lastTable;
}

} // namespace DateWords
