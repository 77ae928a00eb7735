/*
 * Lays out and drives a calculator with two operand registers, X and Y, and a result register R;
 * the line edits themselves hold the values. An operation on one register reads its text, passes
 * it through BinaryCalc and writes it back, while a combining one reads X and Y and overwrites R,
 * which the X=R and Y=R buttons copy back. The selector dialog edits X or Y but only shows R. The
 * registers can also be filled from stored contents or from a value passed in.
 */
#include "binarycalculatorwindow.h"

#include "accessiblenames.h"
#include "binaryselectordialog.h"
#include "binarywidgets.h"
#include "controls.h"
#include "toolui.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using BinaryCalc::CombineOp;
using BinaryCalc::RegisterOp;

namespace {

// Position is in twips, and the size is the same for all operation buttons. The parent owns the
// button. Auto-default is turned off so that Enter does not press it where the window is a dialog.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QString &tip, double left, double top)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    Twips::Place(button, left, top, 492, 312);
    return button;
}

} // namespace

BinaryCalculatorWindow::BinaryCalculatorWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmBinaryCalculator"));
    setWindowTitle(tr("Binary Calculator"));

    const char *names[2] = {"X", "Y"};
    const QString captions[3] = {QStringLiteral("X = "), QStringLiteral("Y ="),
                                 QStringLiteral("R =")};
    for (int i = 0; i < 2; ++i) {
        // X starts at 120 and Y at 960. The second line of buttons in each row lies 360 lower, at
        // 480 and 1320.
        const double top = 120 + 840 * i;
        // Widgets of one kind are named like array elements, for example "txtV(1)".
        const QString n = QStringLiteral("(%1)").arg(i);
        const QByteArray index = n.toLatin1();
        Label1[i] = Controls::Label(this, "", captions[i], 180, top + 60, 432, 252);
        Label1[i]->setObjectName(QStringLiteral("Label1") + n);
        // The box does not exist yet at this point. The lambda looks it up only when it runs, and
        // so also copies the text of that moment.
        cmdCopy[i] = ToolUi::MakeCopyButton(this, QStringLiteral("cmdCopy") + n,
                                            [this, i] { return txtV[i]->text(); });
        Twips::Place(cmdCopy[i], 540, top, 312, 312);
        // The joined name is a temporary, so its character pointer is good only for the duration
        // of this call.
        txtV[i] = Controls::ResultLine(this, ("txtV" + index).constData(), 840, top, 2412, 312);
        cmdV[i] = Controls::EllipsisButton(this, ("cmdV" + index).constData(), 3240, top, 312, 312);
        cmdV[i]->setToolTip(tr("Edit %1 in the Binary Selector").arg(QLatin1String(names[i])));
        cmdSL[i] = makeButton(this, QStringLiteral("cmdSL") + n, QStringLiteral("SL"),
                              tr("Shift left"), 3780, top);
        cmdSLC[i] = makeButton(this, QStringLiteral("cmdSLC") + n, QStringLiteral("SLC"),
                               tr("Shift left circular"), 4320, top);
        cmdNot[i] = makeButton(this, QStringLiteral("cmdNot") + n, QStringLiteral("Not"),
                               tr("Not"), 4860, top);
        cmdSR[i] = makeButton(this, QStringLiteral("cmdSR") + n, QStringLiteral("SR"),
                              tr("Shift right"), 3780, top + 360);
        cmdSRC[i] = makeButton(this, QStringLiteral("cmdSRC") + n, QStringLiteral("SRC"),
                               tr("Shift right circular"), 4320, top + 360);

        // A screen reader reads each register by its letter, the "..." button
        // by its tip, and each operation with the register it works on.
        const QString letter = QLatin1String(names[i]);
        txtV[i]->setAccessibleName(tr("Register %1").arg(letter));
        AccessibleNames::CopyButton(cmdCopy[i], tr("register %1").arg(letter));
        cmdV[i]->setAccessibleName(cmdV[i]->toolTip());
        // Each description is built from the button's tip, as in "Shift left, register X", so the
        // tips must be set before this loop.
        for (QPushButton *op : {cmdSL[i], cmdSLC[i], cmdNot[i], cmdSR[i], cmdSRC[i]})
            op->setAccessibleDescription(tr("%1, register %2").arg(op->toolTip(), letter));

        // The lambdas take `i` by value, because the loop variable is gone by the time a button is
        // clicked. With `this` as context, the connections end with the window.
        connect(cmdV[i], &QToolButton::clicked, this, [this, i] { cmdVClick(i); });
        connect(cmdSL[i], &QPushButton::clicked, this, [this, i] { Operate(i, RegisterOp::ShiftLeft); });
        connect(cmdSLC[i], &QPushButton::clicked, this,
                [this, i] { Operate(i, RegisterOp::ShiftLeftCircular); });
        connect(cmdNot[i], &QPushButton::clicked, this, [this, i] { Operate(i, RegisterOp::Not); });
        connect(cmdSR[i], &QPushButton::clicked, this, [this, i] { Operate(i, RegisterOp::ShiftRight); });
        connect(cmdSRC[i], &QPushButton::clicked, this,
                [this, i] { Operate(i, RegisterOp::ShiftRightCircular); });
    }

    // R stands outside the loop because it has no shift or Not buttons. Its label keeps the same
    // offset of 60 below the row's top.
    Label1[2] = Controls::Label(this, "Label1(2)", captions[2], 180, 1860, 432, 252);
    cmdResult = ToolUi::MakeCopyButton(this, QStringLiteral("cmdResult"),
                                       [this] { return txtResult->text(); });
    Twips::Place(cmdResult, 540, 1800, 312, 312);
    txtResult = Controls::ResultLine(this, "txtResult", 840, 1800, 2412, 312);
    cmdR = Controls::EllipsisButton(this, "cmdR", 3240, 1800, 312, 312);
    cmdR->setToolTip(tr("View R in the Binary Selector"));
    // All three boxes must exist by now. Each starts as a zero register, so the first operation
    // already has a register text to work on.
    for (QLineEdit *box : {txtV[0], txtV[1], txtResult}) {
        box->setFont(BinaryWidgets::BinaryFont());
        box->setText(BinaryCalc::ZeroRegister());
    }
    cmdXOR = makeButton(this, QStringLiteral("cmdXOR"), QStringLiteral("XOR"), QString(), 3780, 1800);
    cmdOr = makeButton(this, QStringLiteral("cmdOr"), QStringLiteral("OR"), QString(), 4320, 1800);
    cmdAnd = makeButton(this, QStringLiteral("cmdAnd"), QStringLiteral("AND"), QString(), 4860, 1800);
    cmdAdd = makeButton(this, QStringLiteral("cmdAdd"), QStringLiteral("X+Y"), QString(), 3780, 2160);
    cmdSub = makeButton(this, QStringLiteral("cmdSub"), QStringLiteral("X-Y"), QString(), 4320, 2160);
    cmdSWP = makeButton(this, QStringLiteral("cmdSWP"), QStringLiteral("SWP"),
                        tr("Swap X and Y"), 4860, 2160);
    cmdXR = makeButton(this, QStringLiteral("cmdXR"), QStringLiteral("X=R"),
                       tr("Send Result to X"), 3780, 2520);
    cmdYR = makeButton(this, QStringLiteral("cmdYR"), QStringLiteral("Y=R"),
                       tr("Send Result to Y"), 4320, 2520);

    txtResult->setAccessibleName(tr("Register R"));
    AccessibleNames::CopyButton(cmdResult, tr("register R"));
    cmdR->setAccessibleName(cmdR->toolTip());
    // These five buttons were made without a tip, so their descriptions are spelled out instead of
    // derived.
    cmdXOR->setAccessibleDescription(tr("R = X XOR Y"));
    cmdOr->setAccessibleDescription(tr("R = X OR Y"));
    cmdAnd->setAccessibleDescription(tr("R = X AND Y"));
    cmdAdd->setAccessibleDescription(tr("R = X + Y"));
    cmdSub->setAccessibleDescription(tr("R = X - Y"));

    connect(cmdR, &QToolButton::clicked, this, &BinaryCalculatorWindow::cmdRClick);
    connect(cmdXOR, &QPushButton::clicked, this, [this] { CombineIntoResult(CombineOp::Xor); });
    connect(cmdOr, &QPushButton::clicked, this, [this] { CombineIntoResult(CombineOp::Or); });
    connect(cmdAnd, &QPushButton::clicked, this, [this] { CombineIntoResult(CombineOp::And); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { CombineIntoResult(CombineOp::Add); });
    connect(cmdSub, &QPushButton::clicked, this, [this] { CombineIntoResult(CombineOp::Subtract); });
    connect(cmdSWP, &QPushButton::clicked, this, &BinaryCalculatorWindow::cmdSWPClick);
    // The text is copied unconverted and R keeps its value, so the same result can go to both X
    // and Y.
    connect(cmdXR, &QPushButton::clicked, this, [this] { txtV[0]->setText(txtResult->text()); });
    connect(cmdYR, &QPushButton::clicked, this, [this] { txtV[1]->setText(txtResult->text()); });

    // The rightmost buttons end at 4860 + 492 = 5352 and the lowest at 2520 + 312 = 2832, which
    // leaves margins of 120 and 72 twips. Moving or adding buttons means adjusting this size too.
    resize(Twips::ToPxX(5472, this), Twips::ToPxY(2904, this));
}

namespace {
// Written by GiveContents and compared by TakeContents. Changing it makes contents stored under
// the former number be ignored.
constexpr qint32 ContentsVersion = 1;
}

// The three keys must match those read in TakeContents letter for letter; a key changed on one
// side only would leave that register unrestored.
WindowContents BinaryCalculatorWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    contents.SetText(QStringLiteral("txtV(0)"), txtV[0]->text());
    contents.SetText(QStringLiteral("txtV(1)"), txtV[1]->text());
    contents.SetText(QStringLiteral("txtResult"), txtResult->text());
    return contents;
}

// A register is any text (the operations take every text), so each is taken
// as it was.
void BinaryCalculatorWindow::TakeContents(const WindowContents &contents)
{
    // Contents of another version leave all registers as they are.
    if (contents.Version != ContentsVersion)
        return;
    // Each register is restored on its own: a missing entry leaves that box unchanged and does not
    // stop the others.
    if (const auto x = contents.Text(u"txtV(0)"))
        txtV[0]->setText(*x);
    if (const auto y = contents.Text(u"txtV(1)"))
        txtV[1]->setText(*y);
    if (const auto r = contents.Text(u"txtResult"))
        txtResult->setText(*r);
}

// Works in place on X (0) or Y (1) and leaves R alone. The index is not checked, so callers must
// pass one of these two.
void BinaryCalculatorWindow::Operate(int index, RegisterOp op)
{
    txtV[index]->setText(BinaryCalc::Apply(op, txtV[index]->text()));
}

// X is always the first operand, which matters for subtraction: R = X - Y. Neither operand is
// changed, so operations can be tried in turn on the same pair.
void BinaryCalculatorWindow::CombineIntoResult(CombineOp op)
{
    txtResult->setText(BinaryCalc::Combine(op, txtV[0]->text(), txtV[1]->text()));
}

void BinaryCalculatorWindow::cmdSWPClick()
{
    // X must be saved first, since the next line overwrites its box.
    const QString x = txtV[0]->text();
    txtV[0]->setText(txtV[1]->text());
    txtV[1]->setText(x);
}

// The value and the permission to change it are set before each exec, here and in cmdRClick, so
// neither depends on what the other left behind.
void BinaryCalculatorWindow::cmdVClick(int index)
{
    BinarySelectorDialog *selector = BinarySelectorDialog::Instance(this);
    selector->SetDefaultValue(txtV[index]->text());
    selector->SetCanChange(true);
    // exec runs an event loop of its own, in which this window may be destroyed. The QPointer then
    // turns null, and the test below returns before any member is touched.
    QPointer<BinaryCalculatorWindow> self(this);
    selector->exec();
    if (!self)
        return;
    // The answer comes from a static function, so the dialog pointer is not used again after exec.
    // An empty answer leaves the register as it was.
    const QString answer = BinarySelectorDialog::BinarySelectorResult();
    if (!answer.isEmpty())
        txtV[index]->setText(BinaryCalc::RegisterText(answer));
}

// Changing is switched off and no answer is read back, so R stays as calculated. No member is used
// after exec, which is why no QPointer is needed here.
void BinaryCalculatorWindow::cmdRClick()
{
    BinarySelectorDialog *selector = BinarySelectorDialog::Instance(this);
    selector->SetDefaultValue(txtResult->text());
    selector->SetCanChange(false);
    selector->exec();
}

// The first text goes to X, the second to Y, and further ones are ignored. An empty text skips its
// register: an empty first and "101" second sets only Y and returns true. The result is false when
// neither register was set. Unlike in TakeContents, each text passes through RegisterText.
bool BinaryCalculatorWindow::TakeValue(const ToolValue &value)
{
    bool taken = false;
    for (int i = 0; i < 2 && i < value.texts.size(); ++i) {
        if (value.texts.at(i).isEmpty())
            continue;
        txtV[i]->setText(BinaryCalc::RegisterText(value.texts.at(i)));
        taken = true;
    }
    return taken;
}
