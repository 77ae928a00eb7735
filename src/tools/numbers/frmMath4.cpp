/*
 * Tells whether the typed number is happy and after how many cycles this was settled. Each change
 * of the input runs Recompute, which replaces the result text.
 */
#include "frmMath4.h"

#include "basglobal.h"
#include "controls.h"
#include "integertools.h"
#include "resizerule.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

frmMath4::frmMath4(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmMath4"));
    setWindowTitle(QStringLiteral("Happy Number?"));

    Label1 = Controls::Label(this, "Label1", QStringLiteral("Number:"), 120, 120);
    txtFirst = Controls::InputLine(this, "txtFirst", 120, 360, 2292, 312);
    lblResult = Controls::Label(this, "lblResult", QStringLiteral("Result"), 120, 780);
    cmdCopy = basGlobal::MakeCopyButton(this, QStringLiteral("cmdCopy"),
                                        [this] { return txtResult->text(); });
    Twips::Place(cmdCopy, 120, 1020, 312, 312);
    txtResult = Controls::ResultLine(this, "txtResult", 420, 1020, 1992, 312);

    connect(txtFirst, &QLineEdit::textChanged, this, &frmMath4::Recompute);

    resize(Twips::ToPxX(3984, this), Twips::ToPxY(1560, this));
}

void frmMath4::Recompute()
{
    // The text goes in untrimmed because its exact form affects the count. For "19" the sums run
    // 82, 68, 100, 1, giving "Happy.  Calculated in 4 cycles."; a non-number empties the box.
    txtResult->setText(IntegerTools::HappyText(txtFirst->text()));
}

void frmMath4::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    ResizeRule::Apply(InnerWidth(), txtFirst, {{txtResult, cmdCopy}});
}
