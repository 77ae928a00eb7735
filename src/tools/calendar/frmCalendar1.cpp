/*
 * Runs one window as any of four calendar tools. SetWindowType picks the tool with its title and
 * result label; after that, edits of the date, activation of the window and, for the countdown
 * alone, a one-second timer lead to ComputeDateResult. That passes the text to DayCounts::Result
 * and shows what comes back. While no tool is set, nothing is computed.
 */
#include "frmCalendar1.h"

#include "basglobal.h"
#include "frmCalendarParts.h"
#include "resizerule.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int TypeWeekday = 28;
constexpr int TypeDayOfYear = 29;
constexpr int TypeTimeUntil = 31;
constexpr int TypeWeekNumber = 32;

} // namespace

frmCalendar1::frmCalendar1(QWidget *parent)
    : ToolWindow(parent), m_clock([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("frmCalendar1"));
    setWindowTitle(QStringLiteral("Date Calculator"));

    Label1 = CalendarParts::MakeLabel(this, "Label1", QStringLiteral("Date"), 120, 1212);
    txtDate = CalendarParts::MakeDateBox(this, "txtDate", 360);
    Label1->setBuddy(txtDate);
    lblResult = CalendarParts::MakeLabel(this, "lblResult", QStringLiteral("Result"), 780, 2472);
    // The lambda looks up txtResult through this when it runs, which lets the button be made
    // before the box; it must not run until txtResult is assigned below.
    cmdResult = basGlobal::MakeCopyButton(this, QStringLiteral("cmdResult"),
                                          [this] { return txtResult->text(); });
    Twips::Place(cmdResult, 120, 1020, 312, 312);
    txtResult = CalendarParts::MakeResultBox(this, 1020);
    setTabOrder(txtDate, cmdResult);
    setTabOrder(cmdResult, txtResult);

    // Precise, so that the countdown does not drift against the clock's seconds.
    tmr = new QTimer(this);
    tmr->setObjectName(QStringLiteral("tmr"));
    tmr->setTimerType(Qt::PreciseTimer);
    tmr->setInterval(1000);
    connect(tmr, &QTimer::timeout, this, &frmCalendar1::tmr_Timer);
    tmr->start();

    // textChanged also fires when code sets the text, not just when the user types, so the result
    // follows both.
    connect(txtDate, &QLineEdit::textChanged, this, &frmCalendar1::ComputeDateResult);

    resize(Twips::ToPxX(4392, this), Twips::ToPxY(1584, this));
}

void frmCalendar1::SetWindowType(int type)
{
    ToolWindow::SetWindowType(type);
    struct Setup
    {
        int type;
        const char *caption;
        const char *label;
        DayCounts::Tool tool;
    };
    static constexpr Setup setups[] = {
        {TypeWeekday, "Day of the Week", "Weekday", DayCounts::Tool::Weekday},
        {TypeDayOfYear, "Day of the Year", "Day of the Year", DayCounts::Tool::DayOfYear},
        {TypeTimeUntil, "Time Until", "Time Until", DayCounts::Tool::TimeUntil},
        {TypeWeekNumber, "Week Number", "Week Number", DayCounts::Tool::WeekNumber},
    };
    for (const Setup &s : setups) {
        if (s.type == type) {
            setWindowTitle(QLatin1String(s.caption));
            lblResult->setText(QLatin1String(s.label));
            m_tool = s.tool;
            return;
        }
    }
    // An unlisted type drops the earlier tool, so ComputeDateResult returns early instead of
    // computing for the previous type.
    m_tool.reset();
}

void frmCalendar1::Activated()
{
    ToolWindow::Activated();
    ComputeDateResult();
}

void frmCalendar1::SetClock(Clock clock)
{
    // The clock must be callable: each countdown computation calls it afresh. A new clock shows
    // only from the next computation on, since nothing is recomputed here.
    m_clock = std::move(clock);
}

void frmCalendar1::ComputeDateResult()
{
    if (!m_tool)
        return;
    // Only the countdown reads the time; the other tools get a null QDateTime, which
    // DayCounts::Result does not use for them.
    const QDateTime now = *m_tool == DayCounts::Tool::TimeUntil ? m_clock() : QDateTime();
    CalendarParts::ShowResult(txtResult,
                              DayCounts::Result(*m_tool, txtDate->text(), QLocale(), now));
}

void frmCalendar1::tmr_Timer()
{
    // The timer ticks for every window type, but the other results depend on the text alone and
    // need no refresh.
    if (GetWindowType() == TypeTimeUntil)
        ComputeDateResult();
}

void frmCalendar1::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    ResizeRule::Apply(InnerWidth(), txtDate, {{txtResult, cmdResult}});
}
