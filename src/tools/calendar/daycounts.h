#pragma once
// What the date calculator says about one moment: its weekday, its day of
// the year and its week number, and the result text of each calendar tool.
#include "datereading.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

namespace DayCounts {

// The full name of the moment's weekday in the locale's language (English
// when the locale has no names), as it stands alone.
QString WeekdayOf(const DateReading::Moment &moment, const QLocale &locale);

// Days since January 1 of the moment's year at midnight, plus one: a whole
// number for a date alone, with the time of day as a fraction (18:00 on
// January 1 is 1.75). Up to 15 significant digits, the locale's decimal
// separator.
QString DayOfYear(const DateReading::Moment &moment, const QLocale &locale);

// Weeks run Sunday to Saturday; week 1 is the one that holds January 1, so
// the result lies from 1 to 54.
int WeekNumber(const QDate &date);

enum class Tool { Weekday, DayOfYear, TimeUntil, WeekNumber };

// What a window type of the date calculator shows and computes.
struct ToolSetup
{
    const char *caption;      // the window's
    const char *resultLabel;  // the label above the result
    Tool tool;
};

// The setup of a window type (28, 29, 31, 32); nothing for any other type,
// which keeps the window's design captions and computes nothing.
std::optional<ToolSetup> ToolOf(int windowType);

// Whether a tool's result changes with the clock, so that it is recomputed
// every second.
bool CountsDown(Tool tool);

// The longest result text a tool gives for ordinary dates (within a century
// of today), in the locale's language, for a window to make room for.
QString LongestResult(Tool tool, const QLocale &locale);

// The result text of a tool for the typed text: empty when the text is not a
// date or the result cannot be written. `now` is used by TimeUntil only.
QString Result(Tool tool, const QString &text, const QLocale &locale, const QDateTime &now);

} // namespace DayCounts
