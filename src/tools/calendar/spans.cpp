/*
 * Computes the seconds between two moments and writes them as days, hours, minutes and seconds.
 * TimeUntil and TimeBetween parse their texts, take the difference and pass it to FormatSpan; a
 * text that is no date ends in an empty string.
 */
#include "spans.h"

#include <limits>

namespace Spans {

namespace {
constexpr qint64 SecondsPerDay = 86400;
} // namespace

qint64 SecondsBetween(const DateReading::Moment &from, const DateReading::Moment &to)
{
    // The time difference may be negative and then corrects the day count: from 23:00 to 01:00 the
    // next day is 86400 - 79200 = 7200 seconds.
    return (to.date.toJulianDay() - from.date.toJulianDay()) * SecondsPerDay
        + from.time.secsTo(to.time);
}

QString FormatSpan(qint64 seconds, DayCount count)
{
    const qint64 days = seconds / SecondsPerDay; // towards zero
    const bool fits = count == DayCount::Int16
        ? days >= std::numeric_limits<qint16>::min() && days <= std::numeric_limits<qint16>::max()
        : days >= std::numeric_limits<qint32>::min() && days <= std::numeric_limits<qint32>::max();
    if (!fits)
        return QString();
    // The remainder takes the sign of seconds, so it is made positive: -90000 gives "-1 days, 1
    // hours, 0 minutes, and 0 seconds".
    qint64 rest = seconds % SecondsPerDay;
    if (rest < 0)
        rest = -rest;
    return QStringLiteral("%1 days, %2 hours, %3 minutes, and %4 seconds")
        .arg(days)
        .arg(rest / 3600)
        .arg(rest / 60 % 60)
        .arg(rest % 60);
}

QString LongestOrdinarySpan()
{
    // A hundred years (36524 days) back, less one second.
    return FormatSpan(-(36525 * SecondsPerDay - 1));
}

QString TimeUntil(const QString &text, const QLocale &locale, const QDateTime &now)
{
    const auto moment = DateReading::Parse(text, locale);
    if (!moment || !now.isValid())
        return QString();
    // The 16-bit limit leaves the countdown empty beyond 32767 whole days ahead or 32768 back.
    return FormatSpan(SecondsBetween(DateReading::FromDateTime(now), *moment), DayCount::Int16);
}

QString TimeBetween(const QString &first, const QString &second, const QLocale &locale)
{
    const auto from = DateReading::Parse(first, locale);
    if (!from)
        return QString();
    const auto to = DateReading::Parse(second, locale);
    if (!to)
        return QString();
    return FormatSpan(SecondsBetween(*from, *to), DayCount::Int32);
}

} // namespace Spans
