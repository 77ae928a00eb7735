/*
 * Drives the two calendar windows, the date calculator and the time-between window, through their
 * real widgets: a test looks a child up by its object name, types a date and reads the result box.
 * The countdown depends on the current time, so tests that count set a hand-moved clock and fire
 * the window's timer themselves instead of waiting. The window type number comes first, since it
 * settles what the calculator computes and whether its timer runs. Texts and results follow the
 * default locale, which is set to US English before the first test and again after each one. The
 * last test reaches the windows through the catalogue and the factory, as the shell does.
 */
#include "calendarwindows.h"
#include "catalogue.h"
#include "datecalculatorwindow.h"
#include "testmain.h"
#include "timebetweenwindow.h"
#include "toolfactory.h"
#include "twips.h"
#include "windowtesting.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QTest>

using WindowTesting::child;
using WindowTesting::typeInto;

namespace {

// A clock the test moves by hand, starting at 10:00 on 1 January 2004.
struct TestClock
{
    QDateTime now{QDate(2004, 1, 1), QTime(10, 0)};
    DateCalculatorWindow::Clock function()
    {
        // The lambda holds a pointer to this clock and not a copy of the time, so moving now is
        // seen at the next reading. The clock must outlive the window that uses it, which is why
        // the tests declare it first.
        return [this] { return now; };
    }
};

// The window's own timer going off, as it does once a second.
void tick(DateCalculatorWindow &w)
{
    // The timeout signal of QTimer is private to Qt and cannot be emitted from here, so it is
    // invoked by name. This works on a stopped timer too, which onlyTheCountdownTicks relies on.
    QTimer *tmr = child<QTimer>(w, "tmr");
    QVERIFY(QMetaObject::invokeMethod(tmr, "timeout"));
}

// Builds the expected wording of a span. The sign sits on the days alone and the other parts are
// magnitudes: 2 days and 6 hours in the past is span(-2, 6, 0, 0), not -3 days and 18 hours.
QString span(qint64 days, int h, int m, int s)
{
    return QStringLiteral("%1 days, %2 hours, %3 minutes, and %4 seconds").arg(days).arg(h).arg(m).arg(s);
}

// Horizontal twips to pixels, so that the expected sizes go through the same conversion whatever
// the screen resolution.
int px(double twips) { return Twips::ToPxX(twips); }

} // namespace

class CalendarWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void calculatorCaptions_data();
    void calculatorCaptions();
    void calculatorComputesAsUserTypes_data();
    void calculatorComputesAsUserTypes();
    void calculatorFollowsTheUsersLocale();
    void countdownTicksEachSecond();
    void onlyTheCountdownTicks();
    void activationBringsTheCountdownUpToDate();
    void countdownStopsAtSixteenBitDays();
    void calculatorCopiesAndResizes();

    void timeBetweenWindow();
    void timeBetweenComputesAsUserTypes_data();
    void timeBetweenComputesAsUserTypes();
    void timeBetweenResize();
    void tabbingIntoADateKeepsItUnselected();

    void everyCalendarToolOpensFromTheCatalogue_data();
    void everyCalendarToolOpensFromTheCatalogue();
};

void CalendarWindowsTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The factory can create the calendar windows only once they are registered; the catalogue
    // test at the end depends on it.
    CalendarWindows::Register();
}

void CalendarWindowsTest::cleanup()
{
    // Runs after every test function and data row, even a failed one, so the German locale of
    // calculatorFollowsTheUsersLocale cannot leak into the tests after it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void CalendarWindowsTest::calculatorCaptions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");

    QTest::newRow("weekday") << 28 << "Day of the Week" << "Weekday";
    QTest::newRow("day of the year") << 29 << "Day of the Year" << "Day of the Year";
    QTest::newRow("time until") << 31 << "Time Until" << "Time Until";
    QTest::newRow("week number") << 32 << "Week Number" << "Week Number";
    // Type 30 belongs to the time-between window. Given to the calculator, it leaves the captions
    // the window was designed with.
    QTest::newRow("another type keeps the design") << 30 << "Date Calculator" << "Result";
}

void CalendarWindowsTest::calculatorCaptions()
{
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(QString, label);

    DateCalculatorWindow w;
    QCOMPARE(w.objectName(), QStringLiteral("frmCalendar1"));
    w.SetWindowType(type);
    // The number is kept as given, even for type 30, which the calculator has no captions for.
    QCOMPARE(w.GetWindowType(), type);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(child<QLabel>(w, "lblResult")->text(), label);
    QCOMPARE(child<QLabel>(w, "Label1")->text(), QStringLiteral("Date"));
    QCOMPARE(child(w, "txtDate")->text(), QString());
    QCOMPARE(child(w, "txtResult")->text(), QString());
    QVERIFY(child(w, "txtResult")->isReadOnly());
}

void CalendarWindowsTest::calculatorComputesAsUserTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("result");

    QTest::newRow("weekday") << 28 << "1/3/2004" << "Saturday";
    QTest::newRow("weekday of a long form") << 28 << "Wednesday, March 3, 2004" << "Wednesday";
    QTest::newRow("day of the year, 1 January") << 29 << "1/1/2004" << "1";
    // 2004 is a leap year, so its last day is number 366.
    QTest::newRow("day of the year, 31 December") << 29 << "12/31/2004" << "366";
    // The time of day counts as a fraction of the day: 18 of 24 hours is 0.75, added to day 1.
    QTest::newRow("day of the year at 18:00") << 29 << "1/1/2004 18:00" << "1.75";
    // 31 days of January, plus 1, plus half a day.
    QTest::newRow("day of the year at noon") << 29 << "Feb 1 2004 12:00 PM" << "32.5";
    QTest::newRow("week 1 of 2004") << 32 << "1/3/2004" << "1";
    // Weeks start on Sunday and 1 January is in week 1 whatever its weekday. 3 January 2004 is a
    // Saturday and closes week 1, so the next day opens week 2.
    QTest::newRow("week 2 of 2004") << 32 << "1/4/2004" << "2";
    // The highest number a year can reach: 2000 is a leap year that starts on a Saturday, so week
    // 1 is a single day, and 31 December is a Sunday that opens week 54.
    QTest::newRow("week 54 of 2000") << 32 << "12/31/2000" << "54";
    // From 10:00 on 1 January to midnight at the start of 3 January is 38 hours, or 1 day and 14
    // hours.
    QTest::newRow("time until") << 31 << "1/3/2004" << span(1, 14, 0, 0);
    // The date lies 2 days and 6 hours before the test clock, and the minus goes on the days only.
    QTest::newRow("time since") << 31 << "12/30/2003 4:00 AM" << span(-2, 6, 0, 0);
    // An impossible time spoils the whole text; the date in front of it is not used on its own.
    QTest::newRow("not a date") << 28 << "1/3/2004 25:00" << "";
    QTest::newRow("another type computes nothing") << 30 << "1/3/2004" << "";
}

void CalendarWindowsTest::calculatorComputesAsUserTypes()
{
    QFETCH(int, type);
    QFETCH(QString, date);
    QFETCH(QString, result);

    TestClock clock;
    DateCalculatorWindow w;
    w.SetWindowType(type);
    // The clock goes in before the date is typed, because the result is computed as the text
    // changes.
    w.SetClock(clock.function());
    auto *txtDate = child(w, "txtDate");
    auto *txtResult = child(w, "txtResult");
    typeInto(txtDate, date);
    QCOMPARE(txtResult->text(), result);
    // Deleting the date empties the result.
    txtDate->selectAll();
    // A key press on the selected text takes the same path as a user's edit.
    QTest::keyClick(txtDate, Qt::Key_Delete);
    QCOMPARE(txtResult->text(), QString());
}

void CalendarWindowsTest::calculatorFollowsTheUsersLocale()
{
    // Changed before either window is built, so it makes no difference whether a window asks for
    // the locale when created or when computing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DateCalculatorWindow dayOfYear;
    dayOfYear.SetWindowType(29);
    typeInto(child(dayOfYear, "txtDate"), QStringLiteral("03.01.2004 18:00"));
    // Day 3 plus 18/24, written with the decimal comma. Read month first, the same text would be 1
    // March, day 61.
    QCOMPARE(child(dayOfYear, "txtResult")->text(), QStringLiteral("3,75"));

    DateCalculatorWindow weekday;
    weekday.SetWindowType(28);
    typeInto(child(weekday, "txtDate"), QStringLiteral("Sonntag, 4. Januar 2004"));
    // The weekday name is read in German and also written in German.
    QCOMPARE(child(weekday, "txtResult")->text(), QStringLiteral("Sonntag"));
}

void CalendarWindowsTest::countdownTicksEachSecond()
{
    TestClock clock;
    DateCalculatorWindow w;
    w.SetWindowType(31);
    w.SetClock(clock.function());
    auto *tmr = child<QTimer>(w, "tmr");
    // Setting type 31 is enough to start the timer; no date has been entered yet.
    QVERIFY(tmr->isActive());
    QCOMPARE(tmr->interval(), 1000);

    typeInto(child(w, "txtDate"), QStringLiteral("1/3/2004"));
    auto *txtResult = child(w, "txtResult");
    QCOMPARE(txtResult->text(), span(1, 14, 0, 0));
    for (int s = 59; s >= 57; --s) {
        // Moving the clock changes nothing on screen by itself; the tick makes the window read it
        // again. The first second turns 14:00:00 into 13:59:59, borrowing through minutes and
        // hours.
        clock.now = clock.now.addSecs(1);
        tick(w);
        QCOMPARE(txtResult->text(), span(1, 13, 59, s));
        QCOMPARE(txtResult->cursorPosition(), 0); // the days stay in sight
    }
    // Past the moment the span turns negative, without rolling over.
    clock.now = QDateTime(QDate(2004, 1, 3), QTime(0, 0, 30));
    tick(w);
    // Thirty seconds past the date the days are 0, so no sign is left to show and the seconds
    // count up again.
    QCOMPARE(txtResult->text(), span(0, 0, 0, 30));
}

void CalendarWindowsTest::onlyTheCountdownTicks()
{
    // The result box is put out of step with the date; a tick that
    // recomputes brings it back, and only the countdown does.
    for (int type : {28, 29, 31, 32}) {
        TestClock clock;
        DateCalculatorWindow w;
        w.SetWindowType(type);
        w.SetClock(clock.function());
        QCOMPARE(child<QTimer>(w, "tmr")->isActive(), type == 31);
        // Set by code, not typed: the window has to compute on any change of the text, as the
        // check for a non-empty result confirms.
        child(w, "txtDate")->setText(QStringLiteral("1/3/2004"));
        auto *txtResult = child(w, "txtResult");
        const QString computed = txtResult->text();
        QVERIFY(!computed.isEmpty());
        // Read-only stops the user's keys, not setText, so the test can plant a wrong result.
        txtResult->setText(QStringLiteral("out of step"));
        // The timeout is fired even where the timer is stopped, so the window itself must ignore
        // it for the other types.
        tick(w);
        QCOMPARE(txtResult->text(), type == 31 ? computed : QStringLiteral("out of step"));
    }
}

void CalendarWindowsTest::activationBringsTheCountdownUpToDate()
{
    TestClock clock;
    DateCalculatorWindow w;
    w.SetWindowType(31);
    w.SetClock(clock.function());
    typeInto(child(w, "txtDate"), QStringLiteral("1/3/2004"));
    // 3661 seconds are 1:01:01, and 38:00:00 less that is 36:58:59, or 1 day, 12:58:59. No tick is
    // fired: the activation alone has to refresh the result.
    clock.now = clock.now.addSecs(3600 + 61);
    w.Activated();
    QCOMPARE(child(w, "txtResult")->text(), span(1, 12, 58, 59));
}

void CalendarWindowsTest::countdownStopsAtSixteenBitDays()
{
    TestClock clock;
    // Midnight makes the spans below whole days, so the limit is met exactly. From 10:00 the first
    // one would fall 10 hours short of it.
    clock.now = QDateTime(QDate(2004, 1, 1), QTime(0, 0));
    DateCalculatorWindow w;
    w.SetWindowType(31);
    w.SetClock(clock.function());
    auto *txtDate = child(w, "txtDate");
    auto *txtResult = child(w, "txtResult");
    typeInto(txtDate, QStringLiteral("9/17/2093"));
    // 32767 is the largest signed 16-bit number and still gets a result.
    QCOMPARE(txtResult->text(), span(32767, 0, 0, 0));
    typeInto(txtDate, QStringLiteral("9/18/2093"));
    // One day more gives an empty result, not a number wrapped round to the negative.
    QCOMPARE(txtResult->text(), QString());
    // The same span has a result in the time-between window.
    TimeBetweenWindow between;
    typeInto(child(between, "txtDate1"), QStringLiteral("1/1/2004"));
    typeInto(child(between, "txtDate2"), QStringLiteral("9/18/2093"));
    QCOMPARE(child(between, "txtResult")->text(), span(32768, 0, 0, 0));
}

void CalendarWindowsTest::calculatorCopiesAndResizes()
{
    DateCalculatorWindow w;
    w.SetWindowType(28);
    w.resize(px(6000), px(1584));
    w.show();
    // The sizes and the click below need a window that is really shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    typeInto(child(w, "txtDate"), QStringLiteral("1/3/2004"));
    QTest::mouseClick(child<QToolButton>(w, "cmdResult"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Saturday"));

    auto *txtDate = child(w, "txtDate");
    auto *txtResult = child(w, "txtResult");
    // The width less a margin of 120 twips on either side: 5760 twips, which is 384 pixels at 15
    // twips to the pixel.
    const int wide = px(6000 - 2 * 120);
    QCOMPARE(txtDate->width(), wide);
    // The result box shares its row with the copy button and gives up the button's width.
    QCOMPARE(txtResult->width(), wide - child<QToolButton>(w, "cmdResult")->width());
    QCOMPARE(txtDate->height(), Twips::ToPxY(312));
    QCOMPARE(txtResult->height(), Twips::ToPxY(288));
    QCOMPARE(txtResult->y(), Twips::ToPxY(1020));

    // Too narrow for the margins: that step is skipped, the next still runs.
    w.resize(px(150), px(1584));
    // Lets pending resize events reach the window before the widths are compared.
    QTest::qWait(0);
    // 150 twips less the 240 of the margins is negative, so the boxes keep the widths of the last
    // size that fitted.
    QCOMPARE(txtDate->width(), wide);
    QCOMPARE(txtResult->width(), wide - child<QToolButton>(w, "cmdResult")->width());
}

void CalendarWindowsTest::timeBetweenWindow()
{
    TimeBetweenWindow w;
    QCOMPARE(w.objectName(), QStringLiteral("frmCalendar2"));
    w.SetWindowType(30);
    QCOMPARE(w.GetWindowType(), 30);
    QCOMPARE(w.windowTitle(), QStringLiteral("Time Between"));
    QCOMPARE(child<QLabel>(w, "Label1")->text(), QStringLiteral("First Date"));
    QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("Second Date"));
    QCOMPARE(child<QLabel>(w, "lblResult")->text(), QStringLiteral("Time Between"));
    QVERIFY(child(w, "txtResult")->isReadOnly());

    typeInto(child(w, "txtDate1"), QStringLiteral("1/1/2004 6:00"));
    typeInto(child(w, "txtDate2"), QStringLiteral("1/3/2004"));
    QTest::mouseClick(child<QToolButton>(w, "cmdResult"), Qt::LeftButton);
    // From 6:00 on the first to midnight at the start of the third is 42 hours. The button copies
    // the wording shown.
    QCOMPARE(QApplication::clipboard()->text(), span(1, 18, 0, 0));
}

void CalendarWindowsTest::timeBetweenComputesAsUserTypes_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("result");

    QTest::newRow("same date") << "1/1/2004" << "1/1/2004" << span(0, 0, 0, 0);
    // 31 days of January and 29 of February.
    QTest::newRow("60 days of a leap year") << "1/1/2004" << "3/1/2004" << span(60, 0, 0, 0);
    QTest::newRow("1 day 18 hours") << "1/1/2004 6:00" << "1/3/2004" << span(1, 18, 0, 0);
    // Swapping the dates changes nothing but the sign on the days.
    QTest::newRow("the same, swapped") << "1/3/2004" << "1/1/2004 6:00" << span(-1, 18, 0, 0);
    QTest::newRow("twelve hours") << "1/1/2004 06:00" << "1/1/2004 18:00" << span(0, 12, 0, 0);
    // 90 years of 365 days and 22 leap days. The number is past 32767, so this window must not
    // have the countdown's limit.
    QTest::newRow("more than 89 years") << "1/1/1910" << "1/1/2000" << span(32872, 0, 0, 0);
    QTest::newRow("second not a date") << "1/1/2004" << "someday" << "";
}

void CalendarWindowsTest::timeBetweenComputesAsUserTypes()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, result);

    TimeBetweenWindow w;
    w.SetWindowType(30);
    auto *txtDate1 = child(w, "txtDate1");
    auto *txtDate2 = child(w, "txtDate2");
    auto *txtResult = child(w, "txtResult");
    typeInto(txtDate1, first);
    QCOMPARE(txtResult->text(), QString()); // the second is still empty
    typeInto(txtDate2, second);
    QCOMPARE(txtResult->text(), result);
    QCOMPARE(txtResult->cursorPosition(), 0);
    // Clearing either field empties the result; typing it again brings it back.
    txtDate1->clear();
    QCOMPARE(txtResult->text(), QString());
    typeInto(txtDate1, first);
    // The second date was left alone, so a change in the first field has to compute with both
    // fields again.
    QCOMPARE(txtResult->text(), result);
    txtDate2->clear();
    QCOMPARE(txtResult->text(), QString());
}

void CalendarWindowsTest::timeBetweenResize()
{
    TimeBetweenWindow w;
    w.resize(px(6000), px(2232));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int wide = px(6000 - 2 * 120);
    QCOMPARE(child(w, "txtDate1")->width(), wide);
    QCOMPARE(child(w, "txtDate2")->width(), wide);
    QCOMPARE(child(w, "txtResult")->width(), wide - child<QToolButton>(w, "cmdResult")->width());
    QCOMPARE(child(w, "txtResult")->y(), Twips::ToPxY(1740));

    w.resize(px(150), px(2232));
    QTest::qWait(0);
    // Same rule as in the calculator: a window narrower than its margins leaves the widths as they
    // were.
    QCOMPARE(child(w, "txtDate1")->width(), wide);
    QCOMPARE(child(w, "txtDate2")->width(), wide);
}

void CalendarWindowsTest::tabbingIntoADateKeepsItUnselected()
{
    TimeBetweenWindow w;
    w.SetWindowType(30);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QLineEdit *first = child(w, "txtDate1");
    QLineEdit *second = child(w, "txtDate2");
    // Setting the text leaves the cursor at its end, which is where the Backspace below takes away
    // the 4.
    second->setText(QStringLiteral("1/3/2004"));
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    // A QLineEdit normally selects its whole text when Tab brings the focus, so the window has to
    // undo that.
    QVERIFY(!second->hasSelectedText());
    // Typing corrects the date instead of replacing it.
    QTest::keyClick(second, Qt::Key_Backspace);
    QTest::keyClicks(second, QStringLiteral("5"));
    QCOMPARE(second->text(), QStringLiteral("1/3/2005"));
}

void CalendarWindowsTest::everyCalendarToolOpensFromTheCatalogue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");

    QTest::newRow("28") << 28 << "Day of the Week";
    QTest::newRow("29") << 29 << "Day of the Year";
    QTest::newRow("30") << 30 << "Time Between";
    QTest::newRow("31") << 31 << "Time Until";
    QTest::newRow("32") << 32 << "Week Number";
}

// The shell opens a tool by its catalogue class through the factory, from
// the tree and from a layout alike.
void CalendarWindowsTest::everyCalendarToolOpensFromTheCatalogue()
{
    QFETCH(int, type);
    QFETCH(QString, caption);

    std::unique_ptr<ToolWindow> w(ToolFactory::Create(Catalogue::ClassOf(type)));
    QVERIFY(w);
    // The object name of a window is its catalogue class, which ties what the factory made to what
    // was asked for.
    QCOMPARE(w->objectName(), Catalogue::ClassOf(type));
    w->SetWindowType(type);
    // Several types share the calculator's class, so the caption is right only after the type has
    // been set.
    QCOMPARE(w->windowTitle(), caption);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included below it.
KESTRIX_TEST_MAIN(CalendarWindowsTest);
#include "tst_calendarwindows.moc"
