// The calendar tools from the command line give what their windows show
// for the same dates, in the same locale: typed into the real windows and
// run through the real program.
#include "runprogram.h"
#include "testmain.h"
#include "toolareas.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace RunProgram;

// Opens a tool's window in this process, types dates into it and reads its result box, then starts
// the command with the same dates and compares what it prints. The window is the reference: no row
// holds the expected answer, only whether there is one. An empty result box goes with exit status
// 1, a filled one with 0. The tools must be registered before the first window opens, and the
// default locale, which the whole process shares, is put back after each test.
class RunCalendarWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolAreas::RegisterAll(); }
    // Runs after each data row, also after a failed one, so a row's locale does not reach the
    // tests that follow.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::C)); }

    void dateCalculator_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date");

        const auto row = [](const char *name, ToolType type, const QString &locale, const QString &date) {
            QTest::newRow(name) << TypeNumber(type) << locale << date;
        };
        row("weekday, year first", ToolType::DayOfTheWeek, u"C"_s, u"2004-01-03"_s);
        row("weekday, month named", ToolType::DayOfTheWeek, u"en_US"_s, u"January 3, 2004 6 PM"_s);
        row("weekday in German", ToolType::DayOfTheWeek, u"de_DE"_s, u"3.1.2004"_s);
        row("day of a leap year", ToolType::DayOfTheYear, u"C"_s, u"2004-12-31"_s);
        row("day with a time", ToolType::DayOfTheYear, u"de_DE"_s, u"1.1.2004 18:00"_s);
        // 1 January 2000 was a Saturday, so with weeks from Sunday it is week 1 alone; 2 January
        // to 30 December fill weeks 2 to 53, and Sunday the 31st opens week 54.
        row("week 54", ToolType::WeekNumber, u"en_US"_s, u"12/31/2000"_s);
        row("week 2 from a Sunday", ToolType::WeekNumber, u"C"_s, u"2004-01-04"_s);
        row("not a date (nothing)", ToolType::DayOfTheWeek, u"C"_s, u"someday"_s);
        row("beyond 32767 days (nothing)", ToolType::TimeUntil, u"C"_s, u"9999-12-31"_s);
    }

    void dateCalculator()
    {
        QFETCH(int, type);
        QFETCH(QString, locale);
        QFETCH(QString, date);
        // Set before the window opens, because a QLocale made earlier keeps the old default. The
        // command is another process and gets the locale by its option.
        QLocale::setDefault(QLocale(locale));
        auto window = openTool(ToolType(type));
        typeLine(line(window.get(), u"txtDate"_s), date);
        const QString shown = line(window.get(), u"txtResult"_s)->text();
        // Without this check a window and a command that both wrongly give nothing would count as
        // agreeing.
        QCOMPARE(shown.isEmpty(), emptyExpected());

        const Ran ran = run({caption(ToolType(type)), date, u"--locale"_s, locale});
        QCOMPARE(ran.out, printed({shown}));
        QCOMPARE(ran.exitCode, shown.isEmpty() ? 1 : 0);
    }

    // The time until a moment counts down with the clock: the command's
    // answer is what the window showed just before or just after it ran.
    void timeUntil()
    {
        auto window = openTool(ToolType::TimeUntil);
        // Noon three days on is 2.5 to 3.5 days away at whatever hour the test runs, so the answer
        // has whole days in it. The "12:00" holds no format letters and is copied as it stands.
        const QString moment = QDateTime::currentDateTime().addDays(3).toString(u"yyyy-MM-dd 12:00"_s);
        typeLine(line(window.get(), u"txtDate"_s), moment);
        // If the shown time changes twice while the command runs, its answer can fall between the
        // two readings; a new attempt takes new ones.
        for (int attempt = 0; attempt < 3; ++attempt) {
            window->Activated(); // recomputes, as the window's each activation does
            const QString before = line(window.get(), u"txtResult"_s)->text();
            const Ran ran = run({u"time until"_s, moment});
            window->Activated();
            const QString after = line(window.get(), u"txtResult"_s)->text();
            QVERIFY(before.contains(u" days, "_s));
            if (ran.out == printed({before}) || ran.out == printed({after}))
                return;
        }
        QFAIL("the command's time until is neither of the window's");
    }

    void timeBetween_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("a leap year") << u"2004-01-01"_s << u"2004-03-01"_s;
        QTest::newRow("with a time") << u"2004-01-01 06:00"_s << u"2004-01-03"_s;
        QTest::newRow("backwards") << u"2004-01-03"_s << u"2004-01-01 06:00"_s;
        // 38047 days, more than the 32767 that leave the time until a date blank; here a result is
        // still expected.
        QTest::newRow("far apart") << u"1900-01-01"_s << u"2004-03-03 18:30"_s;
        QTest::newRow("not a date (nothing)") << u"2004-01-01"_s << u"later"_s;
    }

    void timeBetween()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        auto window = openTool(ToolType::TimeBetween);
        typeLine(line(window.get(), u"txtDate1"_s), first);
        typeLine(line(window.get(), u"txtDate2"_s), second);
        const QString shown = line(window.get(), u"txtResult"_s)->text();
        QCOMPARE(shown.isEmpty(), emptyExpected());

        const Ran ran = run({u"time between"_s, first, second});
        QCOMPARE(ran.out, printed({shown}));
        QCOMPARE(ran.exitCode, shown.isEmpty() ? 1 : 0);
    }
};

KESTRIX_TEST_MAIN(RunCalendarWindowsTest);
#include "tst_runcalendarwindows.moc"
