#pragma once
// The Nesting Tool: source text broken before the keywords that start a line
// of their own and indented by nesting level, after a definition picked from
// the files in the "nesting" folder beside the program.
#include "nesting.h"
#include "toolwindow.h"

#include <QList>
#include <memory>

class InputText;
class NestingIndenter;
class QComboBox;
class Recomputation;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class NestingWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit NestingWindow(QWidget *parent = nullptr);
    ~NestingWindow() override;

    // The first activation fills the list, once the window stands on the
    // screen.
    void Activated() override;

    // Takes the text into the input.
    bool TakeValue(const ToolValue &value) override;

    // Lists the definition files and loads the first; without any, says why
    // and closes the window.
    void FillNestingList();
    // Reads the records of the selected type; on failure says so and keeps
    // the records read before it.
    void LoadNestingFile();
    // Breaks and indents the input into the result box.
    void IndentByNesting();

    // The nesting type and the input. A type taken back is picked once the
    // list is filled, if it is still there.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;

    const QList<NestingRecord> &Records() const { return m_records; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void Unload() override;

private:
    void fillOnceOnScreen();
    void layoutControls();

    QList<NestingRecord> m_records;
    // The records made ready once per loaded definition; it keeps the lines
    // it indented, so an edit costs the lines it changed.
    std::unique_ptr<NestingIndenter> m_indenter;
    bool m_listFilled = false;
    bool m_fillQueued = false; // the first activation's filling is on its way
    bool m_closed = false;     // closed before the filling came round
    QString m_typeToPick;      // a type taken back before the list was filled
    InputText *m_input = nullptr;
    // Edits indent at the next pass of the event loop, once for a burst.
    Recomputation *m_indenting = nullptr;

    QLabel *Label1 = nullptr;
    QComboBox *cmbNesting = nullptr;
    QLabel *lbl1 = nullptr;
    QPlainTextEdit *txtFrom = nullptr;
    QLabel *lbl2 = nullptr;
    QToolButton *cmdCopy = nullptr;
    QPlainTextEdit *txtTo = nullptr;
};
