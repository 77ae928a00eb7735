/*
 * Checks how a distance in time is written out as days, hours, minutes and seconds, first from a
 * plain number of seconds and then from dates given as text. The sign appears on the day count
 * alone, and a count too large for the chosen integer width gives an empty text, as does input
 * that is not a date. Counting from now keeps to 16-bit days, while the distance between two given
 * dates may go beyond them.
 */
#include "spans.h"
#include "testmain.h"

#include <QTest>

using namespace Spans;

namespace {
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale Germany(QLocale::German, QLocale::Germany);
// The 64-bit type matters: 32767 * Day is about 2.8 thousand million and would overflow an int,
// and the products must match the qint64 column exactly.
constexpr qint64 Day = 86400;
constexpr qint64 Hour = 3600;

QString span(qint64 days, int h, int m, int s)
{
    return QStringLiteral("%1 days, %2 hours, %3 minutes, and %4 seconds").arg(days).arg(h).arg(m).arg(s);
}
} // namespace

class SpansTest : public QObject
{
    Q_OBJECT

private slots:
    void formatSpan_data();
    void formatSpan();
    void timeUntil_data();
    void timeUntil();
    void timeBetween_data();
    void timeBetween();
};

void SpansTest::formatSpan_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    const int i16 = int(DayCount::Int16), i32 = int(DayCount::Int32);
    QTest::newRow("nothing") << qint64(0) << i32 << "0 days, 0 hours, 0 minutes, and 0 seconds";
    QTest::newRow("one day and 18 hours") << 42 * Hour << i32 << "1 days, 18 hours, 0 minutes, and 0 seconds";
    QTest::newRow("its negative") << -42 * Hour << i32 << "-1 days, 18 hours, 0 minutes, and 0 seconds";
    // With less than a day the count is 0 and has no sign to show, so 30 seconds ago reads the
    // same as 30 seconds ahead.
    QTest::newRow("30 seconds ago") << qint64(-30) << i32 << "0 days, 0 hours, 0 minutes, and 30 seconds";
    QTest::newRow("2 days 6 hours ago") << -(2 * Day + 6 * Hour) << i32 << span(-2, 6, 0, 0);
    QTest::newRow("twelve hours") << 12 * Hour << i32 << span(0, 12, 0, 0);
    QTest::newRow("one second short of a day") << Day - 1 << i32 << span(0, 23, 59, 59);
    QTest::newRow("mixed") << 3 * Day + 4 * Hour + 5 * 60 + 6 << i32 << span(3, 4, 5, 6);
    // The limit applies to whole days with the remainder cut off, so 23:59:59 still fits on top of
    // day 32767. Downwards it works alike, to -32768 days and 23:59:59.
    QTest::newRow("16-bit, largest") << 32767 * Day + Day - 1 << i16 << span(32767, 23, 59, 59);
    QTest::newRow("16-bit, one day more") << 32768 * Day << i16 << "";
    QTest::newRow("16-bit, smallest") << -(32768 * Day + Day - 1) << i16 << span(-32768, 23, 59, 59);
    QTest::newRow("16-bit, one day less") << -32769 * Day << i16 << "";
    QTest::newRow("32-bit takes what 16 does not") << 32768 * Day << i32 << span(32768, 0, 0, 0);
    QTest::newRow("32-bit, largest") << 2147483647 * Day << i32 << span(2147483647, 0, 0, 0);
    QTest::newRow("32-bit, beyond") << 2147483648 * Day << i32 << "";
}

void SpansTest::formatSpan()
{
    QFETCH(qint64, seconds);
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(FormatSpan(seconds, DayCount(count)), text);
}

void SpansTest::timeUntil_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("span");

    const QDateTime ten(QDate(2004, 1, 1), QTime(10, 0));
    const QDateTime newYear(QDate(2004, 1, 1), QTime(0, 0));
    QTest::newRow("the day after next, at ten") << UnitedStates << "1/3/2004" << ten << span(1, 14, 0, 0);
    QTest::newRow("1 day 18 hours ahead") << UnitedStates << "1/3/2004 4:00 AM" << ten << span(1, 18, 0, 0);
    QTest::newRow("30 seconds ago") << UnitedStates << "1/1/2004 9:59:30" << ten << span(0, 0, 0, 30);
    QTest::newRow("2 days 6 hours ago") << UnitedStates << "12/30/2003 4:00 AM" << ten << span(-2, 6, 0, 0);
    // The fraction of a second in now is dropped before subtracting. 9:59:58.999 counts as
    // 9:59:58, which leaves 2 seconds although little more than one remains.
    QTest::newRow("now counts to the second") << UnitedStates << "1/1/2004 10:00"
                                              << QDateTime(QDate(2004, 1, 1), QTime(9, 59, 58, 999))
                                              << span(0, 0, 0, 2);
    QTest::newRow("German") << Germany << "03.01.2004" << ten << span(1, 14, 0, 0);
    // 17 September 2093 is 32767 days after 1 January 2004, the largest 16-bit count. Midnight one
    // second later makes it 32768 and the result empty.
    QTest::newRow("16-bit, last day") << UnitedStates << "9/17/2093 23:59:59" << newYear << span(32767, 23, 59, 59);
    QTest::newRow("16-bit, a day beyond") << UnitedStates << "9/18/2093" << newYear << "";
    // Midnight on 14 April 1914 lies 32769 days back, one too many. A second later the distance is
    // 32768 days and 23:59:59, which still fits.
    QTest::newRow("16-bit, first day back") << UnitedStates << "4/14/1914 0:00:01" << newYear
                                            << span(-32768, 23, 59, 59);
    QTest::newRow("16-bit, a day beyond back") << UnitedStates << "4/14/1914" << newYear << "";
    QTest::newRow("no date") << UnitedStates << "soon" << ten << "";
    QTest::newRow("empty") << UnitedStates << "" << ten << "";
}

void SpansTest::timeUntil()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QDateTime, now);
    // This local string hides the helper function span, which can't be called in this test.
    QFETCH(QString, span);
    QCOMPARE(TimeUntil(text, locale, now), span);
}

void SpansTest::timeBetween_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("span");

    QTest::newRow("same date") << UnitedStates << "1/1/2004" << "January 1, 2004" << span(0, 0, 0, 0);
    QTest::newRow("January to March of a leap year") << UnitedStates << "1/1/2004" << "3/1/2004" << span(60, 0, 0, 0);
    QTest::newRow("from 06:00 to midnight two days on") << UnitedStates << "1/1/2004 6:00" << "1/3/2004"
                                                        << span(1, 18, 0, 0);
    QTest::newRow("the same, swapped") << UnitedStates << "1/3/2004" << "1/1/2004 6:00" << span(-1, 18, 0, 0);
    QTest::newRow("twelve hours") << UnitedStates << "1/1/2004 6:00 AM" << "1/1/2004 6:00 PM" << span(0, 12, 0, 0);
    // 90 years of 365 days plus 22 leap days from 1912 to 1996 are 32872 days. That is more than
    // 16 bits hold, and the text is still expected.
    QTest::newRow("90 years") << UnitedStates << "1/1/1910" << "1/1/2000" << span(32872, 0, 0, 0);
    QTest::newRow("90 years back") << UnitedStates << "1/1/2000" << "1/1/1910" << span(-32872, 0, 0, 0);
    // A year written as 100 is taken as the year 100, not as a short form of a later one.
    QTest::newRow("first to last day read") << UnitedStates << "1/1/100" << "12/31/9999 23:59:59"
                                            << span(3615899, 23, 59, 59);
    QTest::newRow("German") << Germany << "1. Januar 2004" << "01.03.2004" << span(60, 0, 0, 0);
    QTest::newRow("first empty") << UnitedStates << "" << "1/1/2004" << "";
    QTest::newRow("second empty") << UnitedStates << "1/1/2004" << "" << "";
    QTest::newRow("second not a date") << UnitedStates << "1/1/2004" << "2/30/2004" << "";
}

void SpansTest::timeBetween()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, span);
    QCOMPARE(TimeBetween(first, second, locale), span);
}

KESTRIX_TEST_MAIN(SpansTest);
#include "tst_spans.moc"
