/*
 * Checks week numbers, days of the year and weekday names against fixed expectations, first
 * through the functions that compute them and then through the text interface that picks one by
 * tool. Qt Test runs a slot once for every row built by the slot of the same name ending in _data,
 * and QFETCH hands the row's values over by column name. Locale and current time are passed in
 * explicitly, so the results don't depend on the machine's settings or clock. A last table ties
 * window type numbers to their tool, caption and label.
 */
#include "daycounts.h"
#include "testmain.h"

#include <QTest>

using DateReading::Moment;
using namespace DayCounts;

namespace {
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale Germany(QLocale::German, QLocale::Germany);
} // namespace

class DayCountsTest : public QObject
{
    Q_OBJECT

private slots:
    void weekNumber_data();
    void weekNumber();
    void weekNumberStepsUpEachSunday();
    void dayOfYear_data();
    void dayOfYear();
    void weekdayOf_data();
    void weekdayOf();
    void resultOfEachTool_data();
    void resultOfEachTool();
    void toolOfWindowType_data();
    void toolOfWindowType();
};

void DayCountsTest::weekNumber_data()
{
    // Columns must exist before the first row is added, and a row streams its values in column
    // order with exactly the column's type. A string literal is accepted for a QString column.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("week");

    // Week 1 holds 1 January whatever its weekday, and Sunday opens a new week, unlike ISO 8601
    // weeks. From a Thursday start, week 1 is only three days long.
    QTest::newRow("2004 begins on a Thursday") << QDate(2004, 1, 1) << 1;
    QTest::newRow("its first Saturday") << QDate(2004, 1, 3) << 1;
    QTest::newRow("its first Sunday") << QDate(2004, 1, 4) << 2;
    QTest::newRow("31 December 2004") << QDate(2004, 12, 31) << 53;
    // The highest number possible. With 1 January on a Saturday, Sundays fall on day 2 and, 52
    // weeks later, on day 366 of a leap year. That makes 53 steps up from 1, hence 54.
    QTest::newRow("leap year from a Saturday, last day") << QDate(2000, 12, 31) << 54;
    QTest::newRow("leap year from a Saturday, 1 January") << QDate(2000, 1, 1) << 1;
    QTest::newRow("leap year from a Saturday, 2 January") << QDate(2000, 1, 2) << 2;
    // A Sunday on 1 January opens week 1 and is not a step up, so the number first rises on 8
    // January.
    QTest::newRow("year from a Sunday, 1 January") << QDate(2006, 1, 1) << 1;
    QTest::newRow("year from a Sunday, first Saturday") << QDate(2006, 1, 7) << 1;
    QTest::newRow("year from a Sunday, second Sunday") << QDate(2006, 1, 8) << 2;
    QTest::newRow("common year from a Saturday, last day") << QDate(2005, 12, 31) << 53;
    QTest::newRow("year 100") << QDate(100, 1, 1) << 1;
    QTest::newRow("year 9999, last day") << QDate(9999, 12, 31) << 53;
}

void DayCountsTest::weekNumber()
{
    QFETCH(QDate, date);
    QFETCH(int, week);
    QCOMPARE(WeekNumber(date), week);
}

// Walking through the days, the week number is 1 on January 1 and goes up
// by one exactly on every Sunday after it, over a whole 400-year cycle.
void DayCountsTest::weekNumberStepsUpEachSunday()
{
    int expected = 0;
    // The years 2000 to 2399 have 146097 days, exactly 20871 weeks, so weekdays and leap years
    // repeat after them in the same pattern.
    for (QDate d(2000, 1, 1); d.year() < 2400; d = d.addDays(1)) {
        // Has to be asked before the Sunday question: in a year that starts on a Sunday the number
        // must return to 1, not go on from the old year's count.
        if (d.dayOfYear() == 1)
            expected = 1;
        else if (d.dayOfWeek() == Qt::Sunday)
            ++expected;
        if (WeekNumber(d) != expected)
            QFAIL(qPrintable(d.toString(Qt::ISODate)));
    }
}

void DayCountsTest::dayOfYear_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");

    const QTime midnight(0, 0);
    QTest::newRow("1 January") << UnitedStates << QDate(2004, 1, 1) << midnight << "1";
    QTest::newRow("31 December of a leap year") << UnitedStates << QDate(2004, 12, 31) << midnight << "366";
    QTest::newRow("31 December of a common year") << UnitedStates << QDate(2003, 12, 31) << midnight << "365";
    QTest::newRow("1 March of a leap year") << UnitedStates << QDate(2004, 3, 1) << midnight << "61";
    // The time adds its share of a day to the day number: 18 of 24 hours are 0.75, so day 1
    // becomes 1.75.
    QTest::newRow("18:00 on 1 January") << UnitedStates << QDate(2004, 1, 1) << QTime(18, 0) << "1.75";
    QTest::newRow("noon") << UnitedStates << QDate(2004, 2, 1) << QTime(12, 0) << "32.5";
    // The limit of 15 digits includes those before the point: one and 14 here, three and 12 in the
    // 23:59:59 row, where 86399 / 86400 rounds to 0.999988425926.
    QTest::newRow("a third of a day, 15 digits") << UnitedStates << QDate(2004, 1, 1) << QTime(8, 0)
                                                 << "1.33333333333333";
    QTest::newRow("last second of a leap year") << UnitedStates << QDate(2004, 12, 31) << QTime(23, 59, 59)
                                                << "366.999988425926";
    QTest::newRow("German decimal comma") << Germany << QDate(2004, 1, 1) << QTime(18, 0) << "1,75";
    QTest::newRow("German whole day") << Germany << QDate(2004, 12, 31) << midnight << "366";
}

void DayCountsTest::dayOfYear()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QCOMPARE(DayOfYear(Moment{date, time}, locale), text);
}

void DayCountsTest::weekdayOf_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");

    QTest::newRow("US Saturday") << UnitedStates << QDate(2004, 1, 3) << "Saturday";
    QTest::newRow("US Sunday") << UnitedStates << QDate(2004, 1, 4) << "Sunday";
    QTest::newRow("US Wednesday") << UnitedStates << QDate(2004, 1, 7) << "Wednesday";
    // Germany starts its weeks on Monday; the name is still the date's own.
    QTest::newRow("German Saturday") << Germany << QDate(2004, 1, 3) << "Samstag";
    QTest::newRow("German Sunday") << Germany << QDate(2004, 1, 4) << "Sonntag";
    QTest::newRow("German Monday") << Germany << QDate(2004, 1, 5) << "Montag";
    QTest::newRow("French Sunday") << QLocale(QLocale::French, QLocale::France) << QDate(2004, 1, 4)
                                   << "dimanche";
    QTest::newRow("year 100") << UnitedStates << QDate(100, 1, 1) << "Friday";
}

void DayCountsTest::weekdayOf()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QString, name);
    QCOMPARE(WeekdayOf(Moment{date, QTime(0, 0)}, locale), name);
}

void DayCountsTest::resultOfEachTool_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    const auto w = int(Tool::Weekday), d = int(Tool::DayOfYear), n = int(Tool::WeekNumber),
               u = int(Tool::TimeUntil);
    QTest::newRow("weekday") << w << UnitedStates << "January 3, 2004" << "Saturday";
    QTest::newRow("weekday, German") << w << Germany << "03.01.2004" << "Samstag";
    QTest::newRow("day of the year with time") << d << UnitedStates << "1/1/2004 6:00 PM" << "1.75";
    QTest::newRow("day of the year, German") << d << Germany << "1.1.2004 18:00" << "1,75";
    QTest::newRow("week number") << n << UnitedStates << "12/31/2000" << "54";
    QTest::newRow("week number, time ignored") << n << UnitedStates << "1/3/2004 23:59" << "1";
    // A text without a time counts as midnight. From 10:00 on 1 January to the start of 3 January
    // is 38 hours, that is 1 day and 14 hours.
    QTest::newRow("time until") << u << UnitedStates << "1/3/2004" << "1 days, 14 hours, 0 minutes, and 0 seconds";
    for (int tool : {w, d, n, u}) {
        QTest::addRow("empty text, tool %d", tool) << tool << UnitedStates << "" << "";
        QTest::addRow("no date, tool %d", tool) << tool << UnitedStates << "3 Smarch 2004" << "";
    }
}

// Every tool reads the text the same way; now is 10:00 on 1 January 2004.
void DayCountsTest::resultOfEachTool()
{
    QFETCH(int, tool);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, result);
    const QDateTime now(QDate(2004, 1, 1), QTime(10, 0));
    QCOMPARE(Result(Tool(tool), text, locale, now), result);
}

void DayCountsTest::toolOfWindowType_data()
{
    QTest::addColumn<int>("windowType");
    QTest::addColumn<bool>("served");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("resultLabel");
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("countsDown");

    QTest::newRow("weekday") << 28 << true << "Day of the Week" << "Weekday"
                             << int(Tool::Weekday) << false;
    QTest::newRow("day of the year") << 29 << true << "Day of the Year" << "Day of the Year"
                                     << int(Tool::DayOfYear) << false;
    QTest::newRow("time until") << 31 << true << "Time Until" << "Time Until"
                                << int(Tool::TimeUntil) << true;
    QTest::newRow("week number") << 32 << true << "Week Number" << "Week Number"
                                 << int(Tool::WeekNumber) << false;
    // The numbers around the served ones and the gap at 30. The columns after served only fill the
    // row, since the test returns before reading them.
    for (int other : {0, 27, 30, 33})
        QTest::addRow("type %d is not served", other) << other << false << "" << "" << 0 << false;
}

void DayCountsTest::toolOfWindowType()
{
    QFETCH(int, windowType);
    QFETCH(bool, served);
    const std::optional<ToolSetup> setup = ToolOf(windowType);
    // Has to precede the early return, which would otherwise let a served type without a setup
    // pass unnoticed.
    QCOMPARE(setup.has_value(), served);
    if (!setup)
        return;
    // QTEST fetches the expected value from the named column itself, so these columns need no
    // QFETCH.
    QTEST(QString::fromLatin1(setup->caption), "caption");
    QTEST(QString::fromLatin1(setup->resultLabel), "resultLabel");
    QTEST(int(setup->tool), "tool");
    QTEST(CountsDown(setup->tool), "countsDown");
}

KESTRIX_TEST_MAIN(DayCountsTest);
#include "tst_daycounts.moc"
