/*
 * Shows the span between two typed dates. A change in either date box runs ComputeTimeBetween,
 * which reads both boxes again and writes the text from Spans into the result box. The result
 * depends on nothing but the two texts and the default locale, so no timer is needed.
 */
#include "frmCalendar2.h"

#include "basglobal.h"
#include "resizerule.h"
#include "spans.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Positions and sizes are in twips; the left edge of 120 is shared with the date boxes, which
// keeps the labels flush with them.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, double top,
                  double width)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    Twips::Place(label, 120, top, width, 252);
    return label;
}

QLineEdit *makeDateBox(QWidget *parent, const char *name, double top)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    Twips::Place(box, 120, top, 4092, 312);
    return box;
}

} // namespace

frmCalendar2::frmCalendar2(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmCalendar2"));
    setWindowTitle(QStringLiteral("Time Between"));

    Label1 = makeLabel(this, "Label1", QStringLiteral("First Date"), 120, 1212);
    txtDate1 = makeDateBox(this, "txtDate1", 360);
    Label1->setBuddy(txtDate1);
    Label2 = makeLabel(this, "Label2", QStringLiteral("Second Date"), 780, 1212);
    txtDate2 = makeDateBox(this, "txtDate2", 1020);
    Label2->setBuddy(txtDate2);
    lblResult = makeLabel(this, "lblResult", QStringLiteral("Time Between"), 1500, 2472);
    // The lambda reads txtResult when it runs, not now; the box is created just below and has to
    // exist before the first copy.
    cmdResult = basGlobal::MakeCopyButton(this, QStringLiteral("cmdResult"),
                                          [this] { return txtResult->text(); });
    Twips::Place(cmdResult, 120, 1740, 312, 312);
    txtResult = new QLineEdit(this);
    txtResult->setObjectName(QStringLiteral("txtResult"));
    // 420 + 3792 gives the same right edge, 4212, as the date boxes' 120 + 4092.
    Twips::Place(txtResult, 420, 1740, 3792, 288);
    basGlobal::StyleResultBox(txtResult);
    setTabOrder(txtDate1, txtDate2);
    setTabOrder(txtDate2, cmdResult);
    setTabOrder(cmdResult, txtResult);

    connect(txtDate1, &QLineEdit::textChanged, this, &frmCalendar2::ComputeTimeBetween);
    connect(txtDate2, &QLineEdit::textChanged, this, &frmCalendar2::ComputeTimeBetween);

    resize(Twips::ToPxX(4368, this), Twips::ToPxY(2232, this));
}

void frmCalendar2::ComputeTimeBetween()
{
    // While either text is no date, TimeBetween returns an empty string, which also clears an
    // earlier result. A second date more than a day before the first gives a negative day count.
    txtResult->setText(Spans::TimeBetween(txtDate1->text(), txtDate2->text(), QLocale()));
}

void frmCalendar2::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    ResizeRule::Apply(InnerWidth(), txtDate1, {{txtDate2}, {txtResult, cmdResult}});
}
