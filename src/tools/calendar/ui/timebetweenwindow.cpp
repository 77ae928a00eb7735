/*
 * Shows the span between two typed dates. A change in either field runs ComputeTimeBetween, which
 * reads both texts afresh and hands them with the locale to Spans, so no parsed date is kept
 * between edits. Restored contents reach the result by the same path, through the fields'
 * textChanged signals.
 */
#include "timebetweenwindow.h"

#include "accessiblenames.h"
#include "calendarcontrols.h"
#include "resizerule.h"
#include "spans.h"
#include "toolui.h"
#include "twips.h"
#include "windowfit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TimeBetweenWindow::TimeBetweenWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmCalendar2"));
    setWindowTitle(tr("Time Between"));

    Label1 = CalendarControls::MakeLabel(this, "Label1", tr("First Date"), 120, 1212);
    txtDate1 = CalendarControls::MakeDateBox(this, "txtDate1", 360);
    Label1->setBuddy(txtDate1);
    Label2 = CalendarControls::MakeLabel(this, "Label2", tr("Second Date"), 780, 1212);
    txtDate2 = CalendarControls::MakeDateBox(this, "txtDate2", 1020);
    Label2->setBuddy(txtDate2);
    lblResult = CalendarControls::MakeLabel(this, "lblResult", tr("Time Between"), 1500, 2472);
    // The button comes before txtResult is assigned; this works because the lambda looks the box
    // up only when called.
    cmdResult = ToolUi::MakeCopyButton(this, QStringLiteral("cmdResult"),
                                       [this] { return txtResult->text(); });
    Twips::Place(cmdResult, 120, 1740, 312, 312);
    txtResult = CalendarControls::MakeResultBox(this, 1740);
    // The window has a single tool, so the longest result can be set once here.
    WindowFit::SetLongestResult(txtResult, Spans::LongestOrdinarySpan());
    lblResult->setBuddy(txtResult);
    AccessibleNames::CopyResultButton(cmdResult);
    // Each call links just one pair, so the three together form the chain from txtDate1 to
    // txtResult.
    setTabOrder(txtDate1, txtDate2);
    setTabOrder(txtDate2, cmdResult);
    setTabOrder(cmdResult, txtResult);

    connect(txtDate1, &QLineEdit::textChanged, this, &TimeBetweenWindow::ComputeTimeBetween);
    connect(txtDate2, &QLineEdit::textChanged, this, &TimeBetweenWindow::ComputeTimeBetween);

    resize(Twips::ToPxX(4368, this), Twips::ToPxY(2232, this));
}

void TimeBetweenWindow::ComputeTimeBetween()
{
    CalendarControls::ShowResult(txtResult,
                                 Spans::TimeBetween(txtDate1->text(), txtDate2->text(), QLocale()));
}

namespace {
constexpr qint32 ContentsVersion = 1;
}

WindowContents TimeBetweenWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    contents.SetText(QStringLiteral("txtDate1"), txtDate1->text());
    contents.SetText(QStringLiteral("txtDate2"), txtDate2->text());
    return contents;
}

void TimeBetweenWindow::TakeContents(const WindowContents &contents)
{
    // Contents of another version are ignored whole, leaving both fields as they are.
    if (contents.Version != ContentsVersion)
        return;
    // If both texts change, the result is computed twice: first from the new first date with the
    // old second one, then from both new dates. The last computation is the one that stays.
    if (const auto text = contents.Text(u"txtDate1"))
        txtDate1->setText(*text);
    if (const auto text = contents.Text(u"txtDate2"))
        txtDate2->setText(*text);
}

void TimeBetweenWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    // The copy button shares a group with txtResult, the box it stands beside, while txtDate2
    // forms a group alone.
    ResizeRule::Apply(InnerWidth(), txtDate1, {{txtDate2}, {txtResult, cmdResult}});
}

bool TimeBetweenWindow::TakeValue(const ToolValue &value)
{
    return ToolUi::TypeValue(value, {txtDate1, txtDate2});
}
