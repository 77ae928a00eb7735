#pragma once
// The Binary Calculator tool: registers X, Y and R as texts, with shifts,
// rotations and Not on X and Y, AND, OR, XOR, X+Y and X-Y into R, and
// transfers between them. Values are entered and inspected in the binary
// selector. The controls keep their designed places at any window size.
#include "binarycalc.h"
#include "toolwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class BinaryCalculatorWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit BinaryCalculatorWindow(QWidget *parent = nullptr);

    // The three registers X, Y and R.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;
    // Takes binary digits into X, then Y, as the selector's answer would
    // set them.
    bool TakeValue(const ToolValue &value) override;

private:
    void Operate(int index, BinaryCalc::RegisterOp op);
    void CombineIntoResult(BinaryCalc::CombineOp op);
    void cmdVClick(int index);
    void cmdRClick();
    void cmdSWPClick();

    QLabel *Label1[3];
    QToolButton *cmdCopy[2];
    QLineEdit *txtV[2];
    QToolButton *cmdV[2];
    QPushButton *cmdSL[2];
    QPushButton *cmdSLC[2];
    QPushButton *cmdNot[2];
    QPushButton *cmdSR[2];
    QPushButton *cmdSRC[2];

    QToolButton *cmdResult;
    QLineEdit *txtResult;
    QToolButton *cmdR;
    QPushButton *cmdXOR;
    QPushButton *cmdOr;
    QPushButton *cmdAnd;
    QPushButton *cmdAdd;
    QPushButton *cmdSub;
    QPushButton *cmdSWP;
    QPushButton *cmdXR;
    QPushButton *cmdYR;
};
