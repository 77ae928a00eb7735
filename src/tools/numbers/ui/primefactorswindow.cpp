/*
 * Splits one typed number into primes and shows the answer in two forms, each with its own copy
 * button. A change of txtNumber, typed or restored, runs Recompute, which fills both result boxes.
 * Only the number is saved, as both results follow from it.
 */
#include "primefactorswindow.h"

#include "accessiblenames.h"
#include "controls.h"
#include "integertools.h"
#include "resizerule.h"
#include "toolui.h"
#include "twips.h"
#include "windowfit.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

PrimeFactorsWindow::PrimeFactorsWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmMath2"));
    setWindowTitle(tr("Prime Factors"));

    Label2 = Controls::Label(this, "Label2", tr("Number:"), 120, 60);
    txtNumber = Controls::InputLine(this, "txtNumber", 120, 300, 3972, 312);
    lblResult = Controls::Label(this, "lblResult", tr("Prime Factors:"), 120, 720);
    // Reads the box when called, not now: txtFactors is set only after the button is placed.
    cmdCopy = ToolUi::MakeCopyButton(this, QStringLiteral("cmdCopy"),
                                     [this] { return txtFactors->text(); });
    Twips::Place(cmdCopy, 120, 960, 312, 312);
    txtFactors = Controls::ResultLine(this, "txtFactors", 420, 960, 3672, 312);
    Label1 = Controls::Label(this, "Label1", tr("Factorization:"), 120, 1440);
    Command1 = ToolUi::MakeCopyButton(this, QStringLiteral("Command1"),
                                      [this] { return txtFactorization->text(); });
    Twips::Place(Command1, 120, 1680, 312, 312);
    txtFactorization = Controls::ResultLine(this, "txtFactorization", 420, 1680, 3672, 312);
    // The 32-bit number with the most prime factors: 2 x 3 x ... x 23.
    const IntegerTools::PrimeFactorTexts longest = IntegerTools::PrimeFactors(QStringLiteral("223092870"));
    // That number has nine different primes. A tenth, 29, would make it 6469693230, which is past
    // 32 bits. Both boxes are sized from this one worst case.
    WindowFit::SetLongestResult(txtFactors, longest.factors);
    WindowFit::SetLongestResult(txtFactorization, longest.factorization);
    Label2->setBuddy(txtNumber);
    lblResult->setBuddy(txtFactors);
    Label1->setBuddy(txtFactorization);
    // With two results in the window, each button is named after the caption of its own box.
    AccessibleNames::CopyButton(cmdCopy, lblResult);
    AccessibleNames::CopyButton(Command1, Label1);

    // Connected once both result boxes exist, because Recompute writes to them.
    connect(txtNumber, &QLineEdit::textChanged, this, &PrimeFactorsWindow::Recompute);

    resize(Twips::ToPxX(4512, this), Twips::ToPxY(2208, this));
}

void PrimeFactorsWindow::Recompute()
{
    // One call yields both texts, so the two boxes cannot show different numbers.
    const IntegerTools::PrimeFactorTexts result = IntegerTools::PrimeFactors(txtNumber->text());
    txtFactors->setText(result.factors);
    txtFactorization->setText(result.factorization);
}

namespace {
constexpr qint32 ContentsVersion = 1;
}

WindowContents PrimeFactorsWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    contents.SetText(QStringLiteral("txtNumber"), txtNumber->text());
    return contents;
}

void PrimeFactorsWindow::TakeContents(const WindowContents &contents)
{
    // Contents of another version are ignored whole, and the number and results stay.
    if (contents.Version != ContentsVersion)
        return;
    // If the text differs from the present one, textChanged recomputes; if not, the results
    // already fit.
    if (const auto text = contents.Text(u"txtNumber"))
        txtNumber->setText(*text);
}

void PrimeFactorsWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    ResizeRule::Apply(InnerWidth(), txtNumber, {{txtFactors, cmdCopy}, {txtFactorization}});
}

bool PrimeFactorsWindow::TakeValue(const ToolValue &value)
{
    return ToolUi::TypeValue(value, {txtNumber});
}
