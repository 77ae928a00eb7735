#pragma once
// The Prime Factorization tool: the distinct primes of one typed number and
// its factorization with exponents.
#include "toolwindow.h"

class QLabel;
class QLineEdit;
class QToolButton;

class PrimeFactorsWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit PrimeFactorsWindow(QWidget *parent = nullptr);

    // The number.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;
    // Takes the number.
    bool TakeValue(const ToolValue &value) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Recompute();

    QLabel *Label2;
    QLineEdit *txtNumber;
    QLabel *lblResult;
    QToolButton *cmdCopy;
    QLineEdit *txtFactors;
    QLabel *Label1;
    QToolButton *Command1;
    QLineEdit *txtFactorization;
};
