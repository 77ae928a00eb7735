#pragma once
// The Day of the week, Day of the year, Time until and Week Number tools:
// the weekday, the day of the year, the time until a moment (counting down
// each second) and the week number of one typed date.
#include "daycounts.h"
#include "toolwindow.h"

#include <QDateTime>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

class DateCalculatorWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit DateCalculatorWindow(QWidget *parent = nullptr);

    void SetWindowType(int type) override;
    void Activated() override;
    // Takes the date into the date field.
    bool TakeValue(const ToolValue &value) override;

    // The date; a countdown goes on counting to it.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;

    // Where "now" comes from: the computer's local time unless a test sets
    // its own clock.
    using Clock = std::function<QDateTime()>;
    void SetClock(Clock clock);

    // Reads the date and writes the result of the window's tool.
    void ComputeDateResult();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool countsDown() const;
    void tmr_Timer();

    QLabel *Label1;
    QLineEdit *txtDate;
    QLabel *lblResult;
    QToolButton *cmdResult;
    QLineEdit *txtResult;
    QTimer *tmr;

    Clock m_clock;
    std::optional<DayCounts::Tool> m_tool;
};
