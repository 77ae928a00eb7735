#pragma once
// The Time between tool: the time between two typed moments.
#include "toolwindow.h"

class QLabel;
class QLineEdit;
class QToolButton;

class TimeBetweenWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit TimeBetweenWindow(QWidget *parent = nullptr);

    // Takes the first and the second date.
    bool TakeValue(const ToolValue &value) override;

    // Writes the span from the first date to the second into the result box.
    void ComputeTimeBetween();

    // The two dates.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *Label1;
    QLineEdit *txtDate1;
    QLabel *Label2;
    QLineEdit *txtDate2;
    QLabel *lblResult;
    QToolButton *cmdResult;
    QLineEdit *txtResult;
};
