/*
 * Tells for the text in one box whether the number is happy, and offers the answer for copying.
 * Typing and restored contents both change txtFirst, whose textChanged signal runs Recompute. Only
 * the input is saved, since the result follows from it.
 */
#include "happynumberwindow.h"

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

HappyNumberWindow::HappyNumberWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmMath4"));
    setWindowTitle(tr("Happy Number?"));

    Label1 = Controls::Label(this, "Label1", tr("Number:"), 120, 120);
    txtFirst = Controls::InputLine(this, "txtFirst", 120, 360, 2292, 312);
    lblResult = Controls::Label(this, "lblResult", tr("Result"), 120, 780);
    // The lambda captures this, not the box: txtResult is set only further down, so it must not
    // run before then.
    cmdCopy = ToolUi::MakeCopyButton(this, QStringLiteral("cmdCopy"),
                                     [this] { return txtResult->text(); });
    Twips::Place(cmdCopy, 120, 1020, 312, 312);
    txtResult = Controls::ResultLine(this, "txtResult", 420, 1020, 1992, 312);
    // An unhappy number of two-digit cycles.
    WindowFit::SetLongestResult(txtResult, IntegerTools::HappyText(QStringLiteral("3")));
    Label1->setBuddy(txtFirst);
    lblResult->setBuddy(txtResult);
    AccessibleNames::CopyResultButton(cmdCopy);

    // textChanged also fires for setText from code, so TakeContents needs no Recompute of its own.
    connect(txtFirst, &QLineEdit::textChanged, this, &HappyNumberWindow::Recompute);

    resize(Twips::ToPxX(3984, this), Twips::ToPxY(1560, this));
}

void HappyNumberWindow::Recompute()
{
    txtResult->setText(IntegerTools::HappyText(txtFirst->text()));
}

namespace {
constexpr qint32 ContentsVersion = 1;
}

WindowContents HappyNumberWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    contents.SetText(QStringLiteral("txtFirst"), txtFirst->text());
    return contents;
}

void HappyNumberWindow::TakeContents(const WindowContents &contents)
{
    // Contents of another version are ignored whole; the box keeps its text.
    if (contents.Version != ContentsVersion)
        return;
    // A missing entry leaves the box alone, while a saved empty text clears it.
    if (const auto text = contents.Text(u"txtFirst"))
        txtFirst->setText(*text);
}

void HappyNumberWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    ResizeRule::Apply(InnerWidth(), txtFirst, {{txtResult, cmdCopy}});
}

bool HappyNumberWindow::TakeValue(const ToolValue &value)
{
    return ToolUi::TypeValue(value, {txtFirst});
}
