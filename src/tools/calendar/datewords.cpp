#include "datewords.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace DateWords {

namespace {

// The key of a name: its words normalised and joined by single blanks;
// empty when some part of it is no word ("tháng 1", "d.M").
QString keyOf(QStringView name)
{
    QString key;
    qsizetype i = 0;
    while (i < name.size()) {
        if (name[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < name.size() && IsWordChar(name[i]))
            ++i;
        if (i > start && i < name.size() && name[i] == QLatin1Char('.'))
            ++i;
        if (i == start || (i < name.size() && !name[i].isSpace()))
            return {};
        if (!key.isEmpty())
            key += QLatin1Char(' ');
        key += Normalise(name.sliced(start, i - start));
    }
    return key;
}

void add(QHash<QString, Meaning> &words, const QString &name, Kind kind, int value)
{
    const QString key = keyOf(name);
    if (!key.isEmpty() && !words.contains(key))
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

// The month names with a word of the format written against their front,
// as the locale writes them ("בינואר" of "בMMMM").
void addGluedMonths(QHash<QString, Meaning> &words, const QLocale &locale, const QString &prefix,
                    int patternLength)
{
    const QLocale::FormatType form = patternLength >= 4 ? QLocale::LongFormat : QLocale::ShortFormat;
    for (int m = 1; m <= 12; ++m) {
        add(words, prefix + locale.monthName(m, form), Kind::Month, m);
        add(words, prefix + locale.standaloneMonthName(m, form), Kind::Month, m);
    }
}

// The literal words of a Qt date format: quoted texts, and letters outside
// quotes that are not pattern letters (the CJK unit signs stand unquoted).
void addFormatWords(QHash<QString, Meaning> &words, const QString &format, const QLocale &locale)
{
    // The format as literal words, runs of one pattern letter, and anything
    // else between them; a quote ends a word but keeps what it touches.
    struct Token
    {
        enum { Word, Pattern, Other } type;
        QString text;
    };
    std::vector<Token> tokens;
    bool quoted = false;
    bool wordEnded = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            wordEnded = true;
            continue;
        }
        if (IsWordChar(c) && (quoted || c.unicode() > 0x7f)) {
            if (tokens.empty() || tokens.back().type != Token::Word || wordEnded)
                tokens.push_back({Token::Word, {}});
            tokens.back().text += c;
        } else if (!quoted && c.unicode() <= 0x7f && c.isLetter()) {
            if (tokens.empty() || tokens.back().type != Token::Pattern || tokens.back().text.front() != c)
                tokens.push_back({Token::Pattern, {}});
            tokens.back().text += c;
        } else if (tokens.empty() || tokens.back().type != Token::Other) {
            tokens.push_back({Token::Other, {}});
        }
        wordEnded = false;
    }
    auto monthPattern = [&](std::size_t k) {
        return k < tokens.size() && tokens[k].type == Token::Pattern
            && tokens[k].text.front() == QLatin1Char('M') && tokens[k].text.size() >= 3;
    };
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].type != Token::Word)
            continue;
        add(words, tokens[k].text, Kind::Filler, 0);
        if (monthPattern(k + 1))
            addGluedMonths(words, locale, tokens[k].text, int(tokens[k + 1].text.size()));
    }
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

bool IsWordChar(QChar c)
{
    return c.isLetter() || c.isMark() || c == QChar(0x200c) || c == QChar(0x200d);
}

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
        addFormatWords(m_words, locale.dateFormat(form), locale);
        addFormatWords(m_words, locale.dateTimeFormat(form), locale);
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
