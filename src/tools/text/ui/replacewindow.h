#pragma once
// The Replace Text tool (Replace in the tree): every occurrence of the search
// text in the input is replaced, recomputed on every change of the three
// fields. The result box may be edited, and the transfer button moves it into
// the input so that replacements can be applied one after the other.
#include "toolwindow.h"

class InputText;
class QLabel;
class Recomputation;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

class ReplaceWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit ReplaceWindow(QWidget *parent = nullptr);

    // Takes the text into the input.
    bool TakeValue(const ToolValue &value) override;

    // Replace-all of the search text by the replacement in the input.
    void ReplaceText();

    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void transfer();
    void layoutControls();

    QLabel *lbl1 = nullptr;
    QPlainTextEdit *txtFrom = nullptr;
    QLabel *lblFind = nullptr;
    QLineEdit *txtFind = nullptr;
    QLabel *lblReplace = nullptr;
    QLineEdit *txtReplace = nullptr;
    QLabel *lbl2 = nullptr;
    QToolButton *cmdCopy = nullptr;
    QToolButton *cmdTransfer = nullptr;
    QPlainTextEdit *txtTo = nullptr;

    InputText *m_input = nullptr;
    // Changes replace at the next pass of the event loop, once for a burst.
    Recomputation *m_replacement = nullptr;
};
