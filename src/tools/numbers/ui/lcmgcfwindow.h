#pragma once
// The Least Common Multiple and Greatest Common Factor tools, of two typed
// numbers.
#include "integertools.h"
#include "toolwindow.h"

class QLabel;
class QLineEdit;
class QToolButton;

class LcmGcfWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit LcmGcfWindow(QWidget *parent = nullptr);

    void SetWindowType(int type) override;
    // The two numbers.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;
    // Takes the first and the second number.
    bool TakeValue(const ToolValue &value) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Recompute();

    QLabel *Label1;
    QLineEdit *txtFirst;
    QLabel *Label2;
    QLineEdit *txtSecond;
    QLabel *lblResult;
    QToolButton *cmdCopy;
    QLineEdit *txtResult;

    IntegerTools::CommonKind m_kind = IntegerTools::CommonKind::Multiple;
};
