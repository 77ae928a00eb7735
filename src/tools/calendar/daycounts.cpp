#include "daycounts.h"

#include "numbertext.h"
#include "spans.h"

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
    const int w = QDate(date.year(), 1, 1).dayOfWeek() % 7 + 1; // Sunday 1 .. Saturday 7
    return (d + w - 1) / 7 + 1;
}

QString Result(Tool tool, const QString &text, const QLocale &locale, const QDateTime &now)
{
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
