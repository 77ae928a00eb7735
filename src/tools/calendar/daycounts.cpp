/*
 * Turns the typed text into the result string of one calendar tool. Result parses the text and
 * hands the moment to the weekday, day-of-year or week-number calculation, while the countdown
 * goes to Spans with its text still unparsed. Text that is no date gives an empty string.
 * LongestResult runs the same three calculations on chosen dates, so those samples follow a change
 * in how results are written.
 */
#include "daycounts.h"

#include "numbertext.h"
#include "spans.h"
#include "tooltype.h"

#include <QCoreApplication>

namespace DayCounts {

QString WeekdayOf(const DateReading::Moment &moment, const QLocale &locale)
{
    const int day = moment.date.dayOfWeek();
    const QString name = locale.standaloneDayName(day, QLocale::LongFormat);
    if (!name.isEmpty())
        return name;
    return QLocale(QLocale::English).standaloneDayName(day, QLocale::LongFormat);
}

QString DayOfYear(const DateReading::Moment &moment, const QLocale &locale)
{
    const double value = moment.date.dayOfYear() + moment.time.msecsSinceStartOfDay() / 86400000.0;
    return NumberText::LongNumberText(value, locale);
}

int WeekNumber(const QDate &date)
{
    const int d = date.dayOfYear() - 1;
    // The modulo turns Qt's Sunday, 7, into 0 and so into 1; w - 1 is then the number of days of
    // week 1 that lie before January 1. For December 31, 2000, d is 365 and w is 7, as that year
    // began on a Saturday: 371 / 7 + 1 = 54.
    const int w = QDate(date.year(), 1, 1).dayOfWeek() % 7 + 1; // Sunday 1 .. Saturday 7
    return (d + w - 1) / 7 + 1;
}

std::optional<ToolSetup> ToolOf(int windowType)
{
    struct Row
    {
        ToolType windowType;
        ToolSetup setup;
    };
    // QT_TRANSLATE_NOOP only marks these texts, so whoever shows them has to translate them in the
    // context "DayCounts".
    static constexpr Row rows[] = {
        {ToolType::DayOfTheWeek, {QT_TRANSLATE_NOOP("DayCounts", "Day of the Week"), QT_TRANSLATE_NOOP("DayCounts", "Weekday"), Tool::Weekday}},
        {ToolType::DayOfTheYear, {QT_TRANSLATE_NOOP("DayCounts", "Day of the Year"), QT_TRANSLATE_NOOP("DayCounts", "Day of the Year"), Tool::DayOfYear}},
        {ToolType::TimeUntil, {QT_TRANSLATE_NOOP("DayCounts", "Time Until"), QT_TRANSLATE_NOOP("DayCounts", "Time Until"), Tool::TimeUntil}},
        {ToolType::WeekNumber, {QT_TRANSLATE_NOOP("DayCounts", "Week Number"), QT_TRANSLATE_NOOP("DayCounts", "Week Number"), Tool::WeekNumber}},
    };
    for (const Row &row : rows)
        if (TypeNumber(row.windowType) == windowType)
            return row.setup;
    return std::nullopt;
}

bool CountsDown(Tool tool)
{
    return tool == Tool::TimeUntil;
}

QString LongestResult(Tool tool, const QLocale &locale)
{
    switch (tool) {
    case Tool::Weekday: {
        QString longest;
        // 7 to 13 January 2030 run from Monday to Sunday.
        for (int day = 7; day <= 13; ++day) {
            const QString name = WeekdayOf({QDate(2030, 1, day)}, locale);
            // Length is counted in characters, not in drawn width; of equally long names the
            // earliest in the week stays.
            if (name.size() > longest.size())
                longest = name;
        }
        return longest;
    }
    case Tool::DayOfYear:
        // The last second of a leap year: 15 significant digits.
        return DayOfYear({QDate(2004, 12, 31), QTime(23, 59, 59)}, locale);
    case Tool::WeekNumber:
        return QString::number(WeekNumber(QDate(2000, 12, 31)));
    case Tool::TimeUntil:
        return Spans::LongestOrdinarySpan();
    }
    return QString();
}

QString Result(Tool tool, const QString &text, const QLocale &locale, const QDateTime &now)
{
    // Spans parses the text itself and needs the clock, so the countdown leaves before the parse
    // below.
    if (tool == Tool::TimeUntil)
        return Spans::TimeUntil(text, locale, now);
    const auto moment = DateReading::Parse(text, locale);
    if (!moment)
        return QString();
    switch (tool) {
    case Tool::Weekday:
        return WeekdayOf(*moment, locale);
    case Tool::DayOfYear:
        return DayOfYear(*moment, locale);
    case Tool::WeekNumber:
        return QString::number(WeekNumber(moment->date));
    case Tool::TimeUntil:
        break;
    }
    return QString();
}

} // namespace DayCounts
