/*
 * Runs one window that serves several single-date tools, with SetWindowType choosing the tool and
 * its texts. Edits to txtDate, ticks of tmr and Activated all lead to ComputeDateResult, which
 * passes the typed text, the locale and the clock's current time to DayCounts and shows what comes
 * back. Until a known type has been set, m_tool is empty and nothing is computed.
 */
#include "datecalculatorwindow.h"

#include "accessiblenames.h"
#include "calendarcontrols.h"
#include "resizerule.h"
#include "toolui.h"
#include "twips.h"
#include "windowfit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

DateCalculatorWindow::DateCalculatorWindow(QWidget *parent)
    : ToolWindow(parent), m_clock([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("frmCalendar1"));
    setWindowTitle(tr("Date Calculator"));

    Label1 = CalendarControls::MakeLabel(this, "Label1", tr("Date"), 120, 1212);
    txtDate = CalendarControls::MakeDateBox(this, "txtDate", 360);
    Label1->setBuddy(txtDate);
    lblResult = CalendarControls::MakeLabel(this, "lblResult", tr("Result"), 780, 2472);
    // The lambda reads txtResult only when it is called, so the button can be made before the box
    // is assigned below.
    cmdResult = ToolUi::MakeCopyButton(this, QStringLiteral("cmdResult"),
                                       [this] { return txtResult->text(); });
    Twips::Place(cmdResult, 120, 1020, 312, 312);
    txtResult = CalendarControls::MakeResultBox(this, 1020);
    lblResult->setBuddy(txtResult);
    AccessibleNames::CopyResultButton(cmdResult);
    setTabOrder(txtDate, cmdResult);
    setTabOrder(cmdResult, txtResult);

    // Precise, so that the countdown does not drift against the clock's seconds.
    // It runs only in a window whose result counts down.
    tmr = new QTimer(this);
    tmr->setObjectName(QStringLiteral("tmr"));
    tmr->setTimerType(Qt::PreciseTimer);
    tmr->setInterval(1000);
    connect(tmr, &QTimer::timeout, this, &DateCalculatorWindow::tmr_Timer);

    connect(txtDate, &QLineEdit::textChanged, this, &DateCalculatorWindow::ComputeDateResult);

    // Sizing comes last because resizeEvent uses txtDate, txtResult and cmdResult, which must
    // exist by then.
    resize(Twips::ToPxX(4392, this), Twips::ToPxY(1584, this));
}

void DateCalculatorWindow::SetWindowType(int type)
{
    ToolWindow::SetWindowType(type);
    const std::optional<DayCounts::ToolSetup> setup = DayCounts::ToolOf(type);
    if (setup) {
        setWindowTitle(QCoreApplication::translate("DayCounts", setup->caption));
        lblResult->setText(QCoreApplication::translate("DayCounts", setup->resultLabel));
        m_tool = setup->tool;
        WindowFit::SetLongestResult(txtResult, DayCounts::LongestResult(setup->tool, QLocale()));
    } else {
        // With an unknown type the title and result label stay as they were, and the empty m_tool
        // makes ComputeDateResult return early.
        m_tool.reset();
    }
    if (countsDown())
        tmr->start();
    else
        tmr->stop();
}

void DateCalculatorWindow::Activated()
{
    ToolWindow::Activated();
    ComputeDateResult();
}

namespace {
constexpr qint32 ContentsVersion = 1;
}

WindowContents DateCalculatorWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    contents.SetText(QStringLiteral("txtDate"), txtDate->text());
    return contents;
}

void DateCalculatorWindow::TakeContents(const WindowContents &contents)
{
    if (contents.Version != ContentsVersion)
        return;
    // Setting a different text emits textChanged, so the result follows without a call here.
    if (const auto text = contents.Text(u"txtDate"))
        txtDate->setText(*text);
}

void DateCalculatorWindow::SetClock(Clock clock)
{
    // The new clock takes effect at the next computation. It must be callable, since calling an
    // empty std::function throws.
    m_clock = std::move(clock);
}

void DateCalculatorWindow::ComputeDateResult()
{
    if (!m_tool)
        return;
    CalendarControls::ShowResult(txtResult,
                                 DayCounts::Result(*m_tool, txtDate->text(), QLocale(), m_clock()));
}

bool DateCalculatorWindow::countsDown() const
{
    // The test of m_tool comes first because an empty optional must not be dereferenced.
    return m_tool && DayCounts::CountsDown(*m_tool);
}

void DateCalculatorWindow::tmr_Timer()
{
    if (countsDown())
        ComputeDateResult();
}

void DateCalculatorWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    ResizeRule::Apply(InnerWidth(), txtDate, {{txtResult, cmdResult}});
}

bool DateCalculatorWindow::TakeValue(const ToolValue &value)
{
    return ToolUi::TypeValue(value, {txtDate});
}
