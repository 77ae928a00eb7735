#pragma once
// The Base Converter tool: a whole number from one base of 2 to 36 into
// another.
#include "toolwindow.h"

class QComboBox;
class QLineEdit;
class QToolButton;

class BaseConverterWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit BaseConverterWindow(QWidget *parent = nullptr);

    // The number and the two bases.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;
    // Picks the two bases (the tags are the bases), then types the digits.
    bool TakeValue(const ToolValue &value) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void txtFromChange();
    void Convert();

    QLineEdit *txtFrom;
    QComboBox *cmbUnitFrom;
    QToolButton *cmdCopy;
    QLineEdit *txtTo;
    QComboBox *cmbUnitTo;
    bool m_busy = false;
};
