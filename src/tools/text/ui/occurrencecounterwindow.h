#pragma once
// The Occurence Counter tool: how often a search text occurs in the input,
// without regard to case and overlapping occurrences included, and a
// find-next button that selects the occurrences one after the other.
#include "toolwindow.h"

class InputText;
class QLabel;
class Recomputation;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

class OccurrenceCounterWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit OccurrenceCounterWindow(QWidget *parent = nullptr);

    // Takes the text into the input.
    bool TakeValue(const ToolValue &value) override;

    // Writes the count into the result box.
    void CountOccurrences();
    // Selects the next occurrence in the input, or says there is none.
    void ShowNextOccurrence();

    // The texts and where find-next goes on.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString inputText() const;
    void layoutControls();

    // 1-based start of the next find-next search; 0 starts from the beginning.
    // Only the find-next button moves it, edits leave it where it was.
    qint32 m_nextPosition = 0;
    InputText *m_input = nullptr;
    // Changes count at the next pass of the event loop, once for a burst.
    Recomputation *m_count = nullptr;

    QLabel *lbl1 = nullptr;
    QPlainTextEdit *txtFrom = nullptr;
    QLabel *lblFind = nullptr;
    QLineEdit *txtFind = nullptr;
    QLabel *lbl2 = nullptr;
    QToolButton *cmdCopy = nullptr;
    QLineEdit *txtTo = nullptr;
    QToolButton *cmdShow = nullptr;
};
