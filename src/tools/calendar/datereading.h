#pragma once
// Reads a date, with an optional time of day, as a user of a locale types it.
//
// Accepted, in the locale's language with English names as a fallback:
//  - numeric dates: three numbers joined by "/", "-" or "." (the same one
//    twice) in the locale's order of day, month and year, or year first when
//    the first number has three or four digits (2004-01-03);
//  - dates with a month name, long or abbreviated: "3 January 2004",
//    "January 3, 2004", "Jan 3 2004", "3-Jan-04", "2004. január 3.", with the
//    small words of the locale's own long form ("3 de enero de 2004");
//  - an optional weekday name before the date, or after it where the
//    locale's long form puts it; it is not checked against the date;
//  - an optional time of day before or after the date: hours and minutes,
//    optionally seconds, joined by ":" (or the locale's own separator),
//    24-hour or with an AM/PM marker ("6 PM", "6:30:15 pm"); "T" may join an
//    ISO date to its time.
// Decimal digits of other scripts (Arabic, Persian) count as digits; the
// marks that steer right-to-left text count as blanks and the Arabic comma
// as a comma, so a date reads as the locale writes it ("٣\u200f/١\u200f/٢٠٠٤").
// Years of one or two digits 00-29 mean 2000-2029, 30-99 mean 1930-1999;
// years of three or four digits are taken as written, from 100 to 9999.
// Anything else, and any text longer than MaxLength, is no date.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <optional>

namespace DateReading {

// A calendar date with a time of day (midnight when the text gives none),
// to the second and without a time zone: the arithmetic of the calendar
// tools is that of the wall clock.
struct Moment
{
    QDate date;
    QTime time{0, 0};

    friend bool operator==(const Moment &, const Moment &) = default;
};

// Longer texts are not looked at: no date needs this many characters.
constexpr qsizetype MaxLength = 200;

// The moment the text names, or nothing. Pure; linear in the text.
std::optional<Moment> Parse(const QString &text, const QLocale &locale);

// The date written as a user of the locale would type it and the reader
// reads it back: its numbers in the locale's order with the locale's
// separator ("12/31/2026", "31.12.2026", "2026/12/31"; "31/12/2026" where the
// locale writes no numeric dates), else the locale's short form, else ISO.
QString Example(const QDate &date, const QLocale &locale);

// The moment of a local date and time, to the second.
Moment FromDateTime(const QDateTime &dateTime);

} // namespace DateReading
