/*
 * Declares a window with one input and one result box, where Recompute derives the result from the
 * input text alone.
 */
#pragma once
// Whether a typed number is happy (window type 27).
#include "toolwindow.h"

class QLabel;
class QLineEdit;
class QToolButton;

class frmMath4 : public ToolWindow
{
    Q_OBJECT
public:
    explicit frmMath4(QWidget *parent = nullptr);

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
