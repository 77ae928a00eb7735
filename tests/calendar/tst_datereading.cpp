/*
 * Checks the reader that turns typed text into a date and a time of day, or into nothing. Most
 * tests are tables: a data function declares the shared columns and adds rows through row() or
 * none(), and the test of the same name hands each row to check(). The locale is always passed in,
 * so the results do not depend on the system's settings. The other tests go without check(): they
 * read back what locales and the example function write, try the length cap, and feed in shuffled
 * pieces to see that whatever is read lies in the accepted range.
 */
#include "datereading.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QTest>

using DateReading::Moment;
using DateReading::Parse;

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale Germany(QLocale::German, QLocale::Germany);

// Each form is read in both locales; a row names the locale, the text and
// the moment it must give (an invalid date: no date at all).
void columns()
{
    // QTest needs the columns before the first row, and the rows must stream their values in this
    // order, so a data function calls columns() first.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
}

// The time defaults to midnight, which is what a text without a time must give.
void row(const char *name, const QLocale &locale, const char *text, QDate date,
         QTime time = QTime(0, 0))
{
    // The texts hold umlauts and right-to-left scripts, so they are decoded as UTF-8.
    QTest::newRow(name) << locale << QString::fromUtf8(text) << date << time;
}

void none(const char *name, const QLocale &locale, const char *text)
{
    // The null date marks a text that must be refused; check() then never looks at the time.
    QTest::newRow(name) << locale << QString::fromUtf8(text) << QDate() << QTime();
}

// Day and month are both small enough to be swapped: a reader with the wrong order gives 1 March,
// a valid date but not this one, so the mistake cannot pass as a mere refusal.
const QDate Jan3(2004, 1, 3);

} // namespace

class DateReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void localeShortAndLongForms_data();
    // QTest pairs a test with its table by the _data suffix, so the two names must stay in step
    // when one is renamed.
    void localeShortAndLongForms() { check(); }
    void isoDates_data();
    void isoDates() { check(); }
    void numericDates_data();
    void numericDates() { check(); }
    void namedMonths_data();
    void namedMonths() { check(); }
    void leadingWeekday_data();
    void leadingWeekday() { check(); }
    void timeOfDay_data();
    void timeOfDay() { check(); }
    void timeBeforeDate_data();
    void timeBeforeDate() { check(); }
    void twoDigitYears_data();
    void twoDigitYears() { check(); }
    void yearRange_data();
    void yearRange() { check(); }
    void notADate_data();
    void notADate() { check(); }

    void readsWhatEachLocaleWrites_data();
    void readsWhatEachLocaleWrites();
    void looksNoFurtherThanTheCap();
    void anyTextGivesAValidMomentOrNone();
    void theExampleIsReadBack_data();
    void theExampleIsReadBack();

private:
    // Not a slot, or QTest would run it as a test of its own, without any data to fetch.
    void check();
};

void DateReadingTest::check()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(QTime, time);

    const std::optional<Moment> read = Parse(text, locale);
    // A row from none(): the text must give nothing, and if it was read after all, the message
    // shows as what.
    if (!date.isValid()) {
        QVERIFY2(!read, qPrintable(QStringLiteral("read as %1 %2")
                                       .arg(read->date.toString(Qt::ISODate),
                                            read->time.toString(Qt::ISODate))));
        return;
    }
    // Leaves the function when nothing was read, so the comparisons below have a value to look
    // into.
    QVERIFY(read);
    QCOMPARE(read->date, date);
    QCOMPARE(read->time, time);
}

void DateReadingTest::localeShortAndLongForms_data()
{
    columns();
    // Month first in the US and day first in Germany; the two-digit year 04 means 2004.
    row("US short", UnitedStates, "1/3/04", Jan3);
    row("US long", UnitedStates, "Saturday, January 3, 2004", Jan3);
    row("US long, other case", UnitedStates, "SATURDAY, january 3, 2004", Jan3);
    row("German short", Germany, "03.01.04", Jan3);
    row("German long", Germany, "Samstag, 3. Januar 2004", Jan3);
    row("German long with umlaut", Germany, "Mittwoch, 3. März 2004", QDate(2004, 3, 3));
    row("German long, lower case", Germany, "mittwoch, 3. märz 2004", QDate(2004, 3, 3));

    // Right-to-left locales: direction marks between the numbers, the Arabic
    // comma, a weekday of two words, a month with a prefix written against
    // it, a weekday with a zero-width non-joiner inside.
    const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
    const QLocale israel(QLocale::Hebrew, QLocale::Israel);
    const QLocale iran(QLocale::Persian, QLocale::Iran);
    const QLocale pakistan(QLocale::Urdu, QLocale::Pakistan);
    const QDate jan6(2004, 1, 6);
    // Day first, in Arabic-Indic digits, with a right-to-left mark before each slash that has to
    // be passed over.
    row("Arabic short", egypt, "٣\u200f/١\u200f/٢٠٠٤", Jan3);
    row("Arabic long", egypt, "الثلاثاء، ٦ يناير ٢٠٠٤", jan6);
    // Embeddings, isolates and the Arabic letter mark may stand around any part, and the long form
    // reads without weekday and comma too.
    row("Arabic other direction marks", egypt, "\u202b\u2067٦\u2069 يناير \u061c٢٠٠٤\u202c", jan6);
    row("Hebrew long", israel, "יום שלישי, 6 בינואר 2004", jan6);
    // The letter that is written against the month name in the row above is no month by itself.
    none("Hebrew prefix alone", israel, "6 ב 2004");
    // Year first, and in the Persian digits, which are other characters than the Arabic ones
    // above.
    row("Persian short", iran, "۲۰۰۴/۱/۳", Jan3);
    row("Persian long", iran, "سه\u200cشنبه ۶ ژانویهٔ ۲۰۰۴", jan6);
    // Ordinary digits mixed with the Arabic comma.
    row("Urdu long", pakistan, "منگل، 6 جنوری، 2004", jan6);
}

void DateReadingTest::isoDates_data()
{
    columns();
    // A date with the year first means the same everywhere, so both locales must give the same
    // answers.
    for (const QLocale &l : {UnitedStates, Germany}) {
        // The locale name in front keeps the row names apart, as the same rows are added twice.
        const QByteArray tag = l.name().toLatin1() + ' ';
        row(tag + "ISO", l, "2004-01-03", Jan3);
        row(tag + "ISO without zeros", l, "2004-1-3", Jan3);
        row(tag + "year first with slashes", l, "2004/01/03", Jan3);
        row(tag + "year first with stops", l, "2004.01.03", Jan3);
        // The T of the ISO form joins date and time where other texts have a blank.
        row(tag + "ISO with T and time", l, "2004-01-03T18:30:15", Jan3, QTime(18, 30, 15));
        row(tag + "ISO leap day", l, "2004-02-29", QDate(2004, 2, 29));
        // Days past the end of the month are refused, not carried over into March.
        none(tag + "ISO day 30 of February", l, "2004-02-30");
        none(tag + "ISO month 13", l, "2004-13-01");
        // A month has one or two digits, even if the extra one is a zero.
        none(tag + "ISO with three-digit month", l, "2004-001-03");
    }
}

void DateReadingTest::numericDates_data()
{
    columns();
    row("US slashes", UnitedStates, "1/3/2004", Jan3);
    row("US dashes", UnitedStates, "1-3-2004", Jan3);
    // Slash, dash and stop are all accepted in either locale; the separator does not change the
    // order of day and month.
    row("US stops", UnitedStates, "1.3.2004", Jan3);
    row("US leading zeros", UnitedStates, "01/03/2004", Jan3);
    row("US blanks around", UnitedStates, "  1 / 3 / 2004  ", Jan3);
    row("US month last of the year", UnitedStates, "12/31/2004", QDate(2004, 12, 31));
    // The order of the locale is binding: 13 is no month, and the text is not tried again as 13
    // January.
    none("US month 13", UnitedStates, "13/1/2004");
    // Both separators must be the same, and blanks alone do not separate numbers.
    none("US mixed separators", UnitedStates, "1/3-2004");
    none("US blanks only", UnitedStates, "1 3 2004");
    none("US trailing slash", UnitedStates, "1/3/2004/");
    row("German stops", Germany, "3.1.2004", Jan3);
    row("German slashes", Germany, "3/1/2004", Jan3);
    row("German dashes", Germany, "3-1-2004", Jan3);
    row("German leading zeros", Germany, "03.01.2004", Jan3);
    row("German day 31", Germany, "31.12.2004", QDate(2004, 12, 31));
    none("German 31 February", Germany, "31.2.2004");
    // 2003 has no 29 February; the row below shows the same day in 2004.
    none("German 29 February of a common year", Germany, "29.2.2003");
    row("German 29 February of a leap year", Germany, "29.2.2004", QDate(2004, 2, 29));
    none("German mixed separators", Germany, "3.1/2004");
    none("German three-digit day", Germany, "003.01.2004");
}

void DateReadingTest::namedMonths_data()
{
    columns();
    // With the month given by name, the day may stand before or after it, so the locale's order
    // does not matter.
    row("US day month year", UnitedStates, "3 January 2004", Jan3);
    row("US month day, year", UnitedStates, "January 3, 2004", Jan3);
    row("US abbreviated", UnitedStates, "Jan 3 2004", Jan3);
    row("US abbreviated with stop", UnitedStates, "Jan. 3, 2004", Jan3);
    row("US dashes", UnitedStates, "3-Jan-04", Jan3);
    row("US year month day", UnitedStates, "2004 Jan 3", Jan3);
    // Four letters, where US English shortens the month to Sep.
    row("US British abbreviation", UnitedStates, "3 Sept 2004", QDate(2004, 9, 3));
    row("US upper case", UnitedStates, "JANUARY 3 2004", Jan3);
    // One number cannot be day and year at once, and a missing part is not filled in from today's
    // date.
    none("US month and year", UnitedStates, "January 2004");
    none("US day and month", UnitedStates, "3 January");
    none("US two months", UnitedStates, "January February 2004");
    none("US day 32", UnitedStates, "January 32, 2004");
    // A name counts in full or in a known short form; any other beginning of it does not.
    none("US cut name", UnitedStates, "Janu 3 2004");
    // With the month last, no number is left in the place of the year.
    none("US numbers after the month", UnitedStates, "3 4 January");
    row("German day. month year", Germany, "3. Januar 2004", Jan3);
    row("German abbreviated", Germany, "3. Jan. 2004", Jan3);
    row("German abbreviated without stops", Germany, "3 Jan 2004", Jan3);
    row("German month first", Germany, "Januar 3, 2004", Jan3);
    // German shortens the month differently on its own than inside a date, and both forms are
    // read.
    row("German standalone abbreviation", Germany, "3. Mär 2004", QDate(2004, 3, 3));
    // English names are understood beside those of the locale.
    row("German reads English names too", Germany, "January 3, 2004", Jan3);
    row("German December", Germany, "24. Dezember 1999", QDate(1999, 12, 24));
}

void DateReadingTest::leadingWeekday_data()
{
    columns();
    row("US long name", UnitedStates, "Saturday, January 3, 2004", Jan3);
    row("US short name, numeric", UnitedStates, "Sat 1/3/2004", Jan3);
    row("US name, ISO", UnitedStates, "Saturday 2004-01-03", Jan3);
    // The date decides: a weekday that does not fit it is not held against it.
    row("US name of another day", UnitedStates, "Monday, January 3, 2004", Jan3);
    none("US weekday alone", UnitedStates, "Saturday");
    // One weekday is allowed, at the front. A second one, an unknown word or a weekday further in
    // makes the text no date.
    none("US two weekdays", UnitedStates, "Saturday Sunday, January 3, 2004");
    none("US unknown word", UnitedStates, "Someday, January 3, 2004");
    none("US weekday in the middle", UnitedStates, "January Saturday 3, 2004");
    row("German long name", Germany, "Samstag, 3. Januar 2004", Jan3);
    // The stop after a shortened weekday belongs to it and is no separator of the date.
    row("German short name", Germany, "Sa. 03.01.2004", Jan3);
    row("German English name", Germany, "Saturday 03.01.2004", Jan3);
}

void DateReadingTest::timeOfDay_data()
{
    columns();
    row("US 24-hour", UnitedStates, "1/3/2004 18:30", Jan3, QTime(18, 30));
    row("US 24-hour with seconds", UnitedStates, "1/3/2004 18:30:15", Jan3, QTime(18, 30, 15));
    row("US PM", UnitedStates, "1/3/2004 6:30 PM", Jan3, QTime(18, 30));
    row("US pm with seconds", UnitedStates, "1/3/2004 6:30:15 pm", Jan3, QTime(18, 30, 15));
    // An hour without minutes needs AM or PM; the bare 18 further down is refused.
    row("US hour and PM", UnitedStates, "1/3/2004 6 PM", Jan3, QTime(18, 0));
    row("US PM without blank", UnitedStates, "1/3/2004 6:30PM", Jan3, QTime(18, 30));
    row("US p.m.", UnitedStates, "1/3/2004 6:30 p.m.", Jan3, QTime(18, 30));
    row("US AM", UnitedStates, "1/3/2004 6:30 AM", Jan3, QTime(6, 30));
    // On the 12-hour clock 12 stands for 0, so 12 AM is 0:00 and 12 PM is 12:00, while 6 PM is 6 +
    // 12 = 18:00.
    row("US midnight", UnitedStates, "1/3/2004 12:00 AM", Jan3, QTime(0, 0));
    row("US noon", UnitedStates, "1/3/2004 12:00 PM", Jan3, QTime(12, 0));
    row("US named month, comma, time", UnitedStates, "January 3, 2004, 6:30 PM", Jan3, QTime(18, 30));
    row("US long form and time", UnitedStates, "Saturday, January 3, 2004 23:59:59", Jan3,
        QTime(23, 59, 59));
    // 24:00 is not taken as midnight of the next day; hours end at 23.
    none("US hour 24", UnitedStates, "1/3/2004 24:00");
    // With a marker the hour runs from 1 to 12, so neither 13 PM nor 0 AM is a time.
    none("US 13 PM", UnitedStates, "1/3/2004 13:00 PM");
    none("US 0 AM", UnitedStates, "1/3/2004 0:00 AM");
    none("US minute 60", UnitedStates, "1/3/2004 18:60");
    none("US second 60", UnitedStates, "1/3/2004 18:30:60");
    none("US bare hour", UnitedStates, "1/3/2004 18");
    none("US hour and colon", UnitedStates, "1/3/2004 18:");
    none("US four parts", UnitedStates, "1/3/2004 18:30:15:10");
    none("US two markers", UnitedStates, "1/3/2004 PM 6:30 PM");
    row("German 24-hour", Germany, "03.01.2004 18:30", Jan3, QTime(18, 30));
    row("German long form with seconds", Germany, "3. Januar 2004 18:30:15", Jan3,
        QTime(18, 30, 15));
    // The markers work in a locale that writes 24-hour times as well.
    row("German PM", Germany, "03.01.2004 6:30 PM", Jan3, QTime(18, 30));
    row("German midnight", Germany, "03.01.2004 0:00", Jan3, QTime(0, 0));
    none("German hour 25", Germany, "03.01.2004 25:00");
}

void DateReadingTest::timeBeforeDate_data()
{
    columns();
    row("US 24-hour", UnitedStates, "18:30 1/3/2004", Jan3, QTime(18, 30));
    row("US PM and long form", UnitedStates, "6:30 PM Saturday, January 3, 2004", Jan3,
        QTime(18, 30));
    row("US with comma", UnitedStates, "6:30:15 AM, Jan 3 2004", Jan3, QTime(6, 30, 15));
    // A time needs a date with it; today is not assumed.
    none("US time alone", UnitedStates, "18:30");
    // The time may stand on either side of the date, but not on both.
    none("US time on both sides", UnitedStates, "18:30 1/3/2004 18:30");
    row("German 24-hour", Germany, "18:30 03.01.2004", Jan3, QTime(18, 30));
    row("German with comma", Germany, "18:30, 3. Januar 2004", Jan3, QTime(18, 30));
}

void DateReadingTest::twoDigitYears_data()
{
    columns();
    row("US 00", UnitedStates, "1/3/00", QDate(2000, 1, 3));
    // The century turns between 29 and 30: 00 to 29 fall in the 2000s and 30 to 99 in the 1900s.
    row("US 29", UnitedStates, "1/3/29", QDate(2029, 1, 3));
    row("US 30", UnitedStates, "1/3/30", QDate(1930, 1, 3));
    row("US 99", UnitedStates, "1/3/99", QDate(1999, 1, 3));
    // A single digit counts like two: 4 is 2004.
    row("US one digit", UnitedStates, "1/3/4", Jan3);
    row("US named month", UnitedStates, "Jan 3 04", Jan3);
    row("German 29", Germany, "3.1.29", QDate(2029, 1, 3));
    row("German 30", Germany, "3.1.30", QDate(1930, 1, 3));
    row("German named month", Germany, "3. Januar 99", QDate(1999, 1, 3));
}

void DateReadingTest::yearRange_data()
{
    columns();
    // From three digits on the year is taken as written, and 100 is the smallest one accepted.
    row("US year 100", UnitedStates, "1/1/100", QDate(100, 1, 1));
    row("US year 100 with a zero", UnitedStates, "1/1/0100", QDate(100, 1, 1));
    row("US year 9999", UnitedStates, "12/31/9999", QDate(9999, 12, 31));
    row("US named month, year 1066", UnitedStates, "October 14, 1066", QDate(1066, 10, 14));
    // The leading zero makes it three digits, so it means the year 99 and not 1999, and 99 is
    // below the range.
    none("US three digits below 100", UnitedStates, "1/1/099");
    none("US four digits below 100", UnitedStates, "1/1/0099");
    // 9999 is the last year, and a fifth digit is not cut off.
    none("US five digits", UnitedStates, "1/1/10000");
    none("US ISO five digits", UnitedStates, "10000-01-01");
    row("German year 100", Germany, "1.1.100", QDate(100, 1, 1));
    row("German year 9999", Germany, "31. Dezember 9999", QDate(9999, 12, 31));
    none("German year 0099", Germany, "0099-01-01");
}

void DateReadingTest::notADate_data()
{
    columns();
    for (const QLocale &l : {UnitedStates, Germany}) {
        const QByteArray tag = l.name().toLatin1() + ' ';
        none(tag + "empty", l, "");
        none(tag + "blanks", l, "   ");
        none(tag + "word", l, "hello");
        none(tag + "number", l, "2004");
        none(tag + "day and month", l, "1/3");
        none(tag + "four numbers", l, "1/3/2004/5");
        none(tag + "trailing word", l, "1/3/2004 extra");
        none(tag + "sign", l, "+1/3/2004");
        none(tag + "punctuation", l, ",,,");
        // Twenty digits overflow even a 64-bit integer; the text must be refused, not read with a
        // wrapped number.
        none(tag + "digits beyond any int", l, "99999999999999999999/3/2004");
        // The same text without the Z is read above; a zone is refused, not silently dropped.
        none(tag + "time zone", l, "2004-01-03T18:30Z");
    }
}

void DateReadingTest::readsWhatEachLocaleWrites_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const char *name : {"en_US", "de_DE", "en_GB", "fr_FR", "es_ES", "nl_NL", "da_DK",
                             "fi_FI", "hu_HU", "ru_RU", "zh_CN", "ja_JP", "ko_KR", "ar_EG",
                             "he_IL", "fa_IR", "ur_PK", "C"})
        QTest::newRow(name) << QLocale(QString::fromLatin1(name));
}

// The short and long forms the locale itself writes, alone and with its own
// short time before or after them, read back as what was written. The short
// forms of some locales have two-digit years, so the dates stay in 1930-2029.
void DateReadingTest::readsWhatEachLocaleWrites()
{
    QFETCH(QLocale, locale);
    // An hour past noon, so that a locale with a 12-hour clock has to write its marker and the
    // reader has to understand it; a lost marker would give 6:47.
    const QTime time(18, 47);
    const QString timeText = locale.toString(time, QLocale::ShortFormat);
    // Steps of 97 days give 377 dates over the hundred years. 97 is one less than 14 weeks, so the
    // weekday moves back by one each time and all seven names come up.
    for (QDate date(1930, 1, 1); date.year() < 2030; date = date.addDays(97)) {
        for (QLocale::FormatType form : {QLocale::ShortFormat, QLocale::LongFormat}) {
            const QString text = locale.toString(date, form);
            const auto alone = Parse(text, locale);
            // A date written without a time must come back as midnight.
            QVERIFY2(alone && alone->date == date && alone->time == QTime(0, 0), qPrintable(text));
            for (const QString &withTime : {text + QLatin1Char(' ') + timeText,
                                            timeText + QLatin1Char(' ') + text}) {
                const auto read = Parse(withTime, locale);
                QVERIFY2(read && read->date == date && read->time == time, qPrintable(withTime));
            }
        }
    }
}

void DateReadingTest::looksNoFurtherThanTheCap()
{
    const QString date = QStringLiteral("1/3/2004");
    // Blanks in front bring the text to exactly the longest length allowed, with the date at its
    // very end.
    const QString fits = QString(DateReading::MaxLength - date.size(), QLatin1Char(' ')) + date;
    QVERIFY(Parse(fits, UnitedStates));
    // One character too many, and the whole text is refused. Cut at the cap instead, it would end
    // in 1/3/200 and pass as a date in the year 200.
    QVERIFY(!Parse(QLatin1Char(' ') + fits, UnitedStates));
    QVERIFY(!Parse(date.repeated(1 << 17), UnitedStates)); // a 1 MB paste
}

// Texts made of the pieces dates are made of, shuffled: whatever is read is a
// real moment in the accepted years.
void DateReadingTest::anyTextGivesAValidMomentOrNone()
{
    const QStringList pieces = {
        QStringLiteral("1"),  QStringLiteral("12"), QStringLiteral("31"), QStringLiteral("2004"),
        QStringLiteral("0"),  QStringLiteral("99"), QStringLiteral("/"),  QStringLiteral("-"),
        QStringLiteral("."),  QStringLiteral(":"),  QStringLiteral(","),  QStringLiteral(" "),
        QStringLiteral("Jan"), QStringLiteral("März"), QStringLiteral("PM"), QStringLiteral("a.m."),
        QStringLiteral("T"),  QStringLiteral("Sat"), QStringLiteral("de"), QStringLiteral("9999")};
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(20040103);
    int read = 0;
    for (const QLocale &l : {UnitedStates, Germany}) {
        for (int n = 0; n < 20000; ++n) {
            QString text;
            // The upper bound is exclusive: a text has 1 to 11 pieces, with repeats.
            const int count = random.bounded(1, 12);
            for (int k = 0; k < count; ++k)
                text += pieces[random.bounded(qsizetype(pieces.size()))];
            // Being refused is a proper answer for such a text; the checks below are for the ones
            // that were read.
            const auto m = Parse(text, l);
            if (!m)
                continue;
            ++read;
            // 100 to 9999, the same limits as in the yearRange rows.
            QVERIFY2(m->date.isValid() && m->date.year() >= 100 && m->date.year() <= 9999,
                     qPrintable(text));
            QVERIFY2(m->time.isValid(), qPrintable(text));
        }
    }
    QVERIFY(read > 0); // the mix does produce dates, so the checks above ran
}

void DateReadingTest::theExampleIsReadBack_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("example"); // empty: any text that reads back
    QTest::newRow("en_US") << UnitedStates << QStringLiteral("12/31/2026");
    QTest::newRow("de_DE") << Germany << QStringLiteral("31.12.2026");
    // The C locale reads numeric dates day first, whatever it writes.
    QTest::newRow("C") << QLocale::c() << QStringLiteral("31/12/2026");
    // For these the exact wording is left open, and it has to read back as the same date.
    for (const char *name : {"en_GB", "fr_FR", "nl_NL", "hu_HU", "zh_CN", "ja_JP", "ko_KR", "ar_EG",
                             "fa_IR"})
        QTest::newRow(name) << QLocale(QString::fromLatin1(name)) << QString();
}

// The placeholder of a date field: what a user of the locale would type, and
// what the reader then reads as that very date.
void DateReadingTest::theExampleIsReadBack()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, example);
    // In the first date the day cannot be a month. In the other two, day and month could be
    // swapped and still give a valid date, so an example written in another order than the
    // reader's would show.
    for (const QDate date : {QDate(2026, 12, 31), QDate(2027, 1, 2), QDate(1999, 3, 11)}) {
        const QString text = DateReading::Example(date, locale);
        const auto read = Parse(text, locale);
        QVERIFY2(read && read->date == date, qPrintable(text));
        // The expected texts of the table are written for this one date, so the wording is
        // compared for it alone.
        if (!example.isEmpty() && date == QDate(2026, 12, 31))
            QCOMPARE(text, example);
    }
}

KESTRIX_TEST_MAIN(DateReadingTest);
#include "tst_datereading.moc"
