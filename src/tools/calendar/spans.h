#pragma once
// Spans between two moments, written as days, hours, minutes and seconds.
#include "datereading.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace Spans {

// Seconds from one moment to another (negative when `to` lies before).
qint64 SecondsBetween(const DateReading::Moment &from, const DateReading::Moment &to);

// How many whole days a span may have before it cannot be written.
enum class DayCount { Int16, Int32 };

// "<days> days, <h> hours, <m> minutes, and <s> seconds": the whole days
// dropping the fraction towards zero (with a minus sign for a negative span
// of a day or more), then the rest of the day without a sign. The words stay
// plural for 1. Empty when the whole days do not fit the day count.
QString FormatSpan(qint64 seconds, DayCount count = DayCount::Int32);

// The longest span text of two moments within a century of each other, the
// widest a span of ordinary dates is written.
QString LongestOrdinarySpan();

// The span from now (to the second) until the moment the text names; empty
// when the text is not a date or the days do not fit 16 bits.
QString TimeUntil(const QString &text, const QLocale &locale, const QDateTime &now);

// The span from the first text's moment to the second's; empty when either
// is not a date.
QString TimeBetween(const QString &first, const QString &second, const QLocale &locale);

} // namespace Spans
