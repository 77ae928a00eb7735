/*
 * Computes one common value of two typed numbers, with one window class serving both kinds.
 * SetWindowType picks the kind, the title and the result caption; after that a change in either
 * box runs Recompute, which reads both boxes and m_kind. Saved contents hold the two inputs only,
 * not the kind, so the window type has to be set separately.
 */
#include "lcmgcfwindow.h"

#include "accessiblenames.h"
#include "controls.h"
#include "integertools.h"
#include "resizerule.h"
#include "toolui.h"
#include "twips.h"
#include "windowfit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <limits>

LcmGcfWindow::LcmGcfWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmMath1"));
    setWindowTitle(QStringLiteral("Form1"));

    Label1 = Controls::Label(this, "Label1", tr("First number:"), 120, 120);
    txtFirst = Controls::InputLine(this, "txtFirst", 120, 360, 2292, 312);
    Label2 = Controls::Label(this, "Label2", tr("Second number:"), 120, 720);
    txtSecond = Controls::InputLine(this, "txtSecond", 120, 960, 2292, 312);
    lblResult = Controls::Label(this, "lblResult", tr("Result"), 120, 1380);
    cmdCopy = ToolUi::MakeCopyButton(this, QStringLiteral("cmdCopy"),
                                     [this] { return txtResult->text(); });
    Twips::Place(cmdCopy, 120, 1620, 312, 312);
    txtResult = Controls::ResultLine(this, "txtResult", 420, 1620, 1992, 312);
    // Room is made for 2147483647, ten digits, the largest signed 32-bit number.
    WindowFit::SetLongestResult(txtResult, QString::number(std::numeric_limits<qint32>::max()));
    Label1->setBuddy(txtFirst);
    Label2->setBuddy(txtSecond);
    lblResult->setBuddy(txtResult);
    AccessibleNames::CopyResultButton(cmdCopy);

    connect(txtFirst, &QLineEdit::textChanged, this, &LcmGcfWindow::Recompute);
    connect(txtSecond, &QLineEdit::textChanged, this, &LcmGcfWindow::Recompute);

    resize(Twips::ToPxX(3984, this), Twips::ToPxY(2160, this));
}

void LcmGcfWindow::SetWindowType(int type)
{
    ToolWindow::SetWindowType(type);
    const IntegerTools::CommonTool tool = IntegerTools::CommonToolOf(type);
    // A type without a caption keeps the title and label from the constructor, but m_kind is still
    // set below.
    if (!tool.caption.isEmpty()) {
        // The caption is a run-time string, so it is looked up under the context "IntegerTools"
        // instead of through tr(), which would use this class's own.
        setWindowTitle(QCoreApplication::translate("IntegerTools", tool.caption.toUtf8().constData()));
        lblResult->setText(QCoreApplication::translate("IntegerTools", tool.resultLabel.toUtf8().constData()));
    }
    // The label is in no layout and does not grow with its text by itself.
    lblResult->adjustSize();
    // Nothing is recomputed here: the new kind shows at the next change of either box.
    m_kind = tool.kind;
}

void LcmGcfWindow::Recompute()
{
    txtResult->setText(IntegerTools::CommonText(txtFirst->text(), txtSecond->text(), m_kind));
}

namespace {
constexpr qint32 ContentsVersion = 1;
}

WindowContents LcmGcfWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    contents.SetText(QStringLiteral("txtFirst"), txtFirst->text());
    contents.SetText(QStringLiteral("txtSecond"), txtSecond->text());
    return contents;
}

void LcmGcfWindow::TakeContents(const WindowContents &contents)
{
    if (contents.Version != ContentsVersion)
        return;
    // Each setText that changes a box recomputes, the first still with the old second number; the
    // last one leaves the right result.
    if (const auto text = contents.Text(u"txtFirst"))
        txtFirst->setText(*text);
    if (const auto text = contents.Text(u"txtSecond"))
        txtSecond->setText(*text);
}

void LcmGcfWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    ResizeRule::Apply(InnerWidth(), txtFirst, {{txtSecond}, {txtResult, cmdCopy}});
}

bool LcmGcfWindow::TakeValue(const ToolValue &value)
{
    return ToolUi::TypeValue(value, {txtFirst, txtSecond});
}
