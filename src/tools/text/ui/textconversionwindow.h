#pragma once
// The text conversion tools (Upper Case, Lower Case, Reverse, Statistics,
// Reverse Character, l33+ sp34k, Number Substitution, Pig Latin, Line
// Breaks, Forum Code, ASCII Converter): one input, one result, and for the
// two-way tools a direction switch. The window type picks the transform.
#include "toolwindow.h"

class InputText;
class Recomputation;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class TextConversionWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit TextConversionWindow(QWidget *parent = nullptr);

    void SetWindowType(int type) override;
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;
    bool TakeValue(const ToolValue &value) override;

    // Converts the whole input into the result box.
    void ConvertText();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutControls();
    QString resultText() const;

    QLabel *lbl1 = nullptr;
    QPlainTextEdit *txtFrom = nullptr;
    QLabel *lbl2 = nullptr;
    QToolButton *cmdCopy = nullptr;
    QPlainTextEdit *txtTo = nullptr;
    QCheckBox *chkReverse = nullptr;

    InputText *m_input = nullptr;
    // Edits convert at the next pass of the event loop, so that the edits of a
    // burst of keys that arrive together are converted once.
    Recomputation *m_conversion = nullptr;
    // The input limit's message was seen when the text was typed; a text
    // taken back converts without it.
    bool m_taking = false;
};
