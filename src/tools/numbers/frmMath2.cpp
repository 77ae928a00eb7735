/*
 * Each change of the number's text refills two result boxes, one with the distinct primes and one
 * with the factorization. IntegerTools::PrimeFactors does the arithmetic, and the window only
 * passes texts on.
 */
#include "frmMath2.h"

#include "basglobal.h"
#include "controls.h"
#include "frmMathParts.h"
#include "integertools.h"
#include "resizerule.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

frmMath2::frmMath2(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmMath2"));
    setWindowTitle(QStringLiteral("Prime Factors"));

    Label2 = Controls::Label(this, "Label2", QStringLiteral("Number:"), 120, 60);
    txtNumber = MathParts::MakeInputBox(this, "txtNumber", 120, 300, 3972);
    lblResult = Controls::Label(this, "lblResult", QStringLiteral("Prime Factors:"), 120, 720);
    // txtFactors is created a few steps further down. The lambda captures this and looks the
    // member up when it runs, so it must not be called before the box exists; the same holds for
    // Command1 and txtFactorization.
    cmdCopy = basGlobal::MakeCopyButton(this, QStringLiteral("cmdCopy"),
                                        [this] { return txtFactors->text(); });
    Twips::Place(cmdCopy, 120, 960, 312, 312);
    txtFactors = MathParts::MakeResultBox(this, "txtFactors", 420, 960, 3672);
    Label1 = Controls::Label(this, "Label1", QStringLiteral("Factorization:"), 120, 1440);
    Command1 = basGlobal::MakeCopyButton(this, QStringLiteral("Command1"),
                                         [this] { return txtFactorization->text(); });
    Twips::Place(Command1, 120, 1680, 312, 312);
    txtFactorization = MathParts::MakeResultBox(this, "txtFactorization", 420, 1680, 3672);

    connect(txtNumber, &QLineEdit::textChanged, this, &frmMath2::Recompute);

    resize(Twips::ToPxX(4512, this), Twips::ToPxY(2208, this));
}

void frmMath2::Recompute()
{
    // 360 gives "2, 3, 5" and "2^3 * 3^2 * 5". Input without a result gives two empty texts, which
    // also removes the previous answer.
    const IntegerTools::PrimeFactorTexts result = IntegerTools::PrimeFactors(txtNumber->text());
    txtFactors->setText(result.factors);
    txtFactorization->setText(result.factorization);
}

void frmMath2::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    ResizeRule::Apply(InnerWidth(), txtNumber, {{txtFactors, cmdCopy}, {txtFactorization}});
}
