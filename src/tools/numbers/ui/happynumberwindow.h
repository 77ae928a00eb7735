#pragma once
// The Happy Numbers tool: whether a typed number is happy.
#include "toolwindow.h"

class QLabel;
class QLineEdit;
class QToolButton;

class HappyNumberWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit HappyNumberWindow(QWidget *parent = nullptr);

    // The number.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;
    // Takes the number.
    bool TakeValue(const ToolValue &value) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Recompute();

    QLabel *Label1;
    QLineEdit *txtFirst;
    QLabel *lblResult;
    QToolButton *cmdCopy;
    QLineEdit *txtResult;
};
