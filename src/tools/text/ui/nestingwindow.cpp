/*
 * Indents the text typed into the upper box by a chosen nesting definition and shows the outcome
 * in the lower box. Choosing a type reads its file into m_records and builds m_indenter from them,
 * while edits of the input only ask m_indenting for a new run with the indenter already there. The
 * list of types is filled once, after the window is on screen, and a type restored before then
 * waits in m_typeToPick.
 */
#include "nestingwindow.h"

#include "accessiblenames.h"
#include "controls.h"
#include "inputtext.h"
#include "linebreaks.h"
#include "nestingfile.h"
#include "nestingindenter.h"
#include "recomputation.h"
#include "resultbox.h"
#include "textfile.h"
#include "toolui.h"
#include "twips.h"

#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr double DesignWidth = 5856;
constexpr double DesignHeight = 4680;
} // namespace

// The signals are connected last: LoadNestingFile and the indenting run use m_input, txtTo and
// m_indenting, so these must exist before a change can reach them.
NestingWindow::NestingWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmProgNesting"));
    setWindowTitle(tr("Nesting Tool"));

    Label1 = Controls::Label(this, "Label1", tr("Nesting  type:"), 60, 60, 4332, 252);

    cmbNesting = new QComboBox(this);
    cmbNesting->setObjectName(QStringLiteral("cmbNesting"));
    Twips::Place(cmbNesting, 60, 300, 4332, 288);
    Label1->setBuddy(cmbNesting);

    lbl1 = Controls::Label(this, "lbl1", tr("Enter text here:"), 60, 600, 4392, 252);

    txtFrom = Controls::TextArea(this, "txtFrom", 60, 840, 4332, 1392);

    lbl2 = Controls::Label(this, "lbl2", tr("Result:"), 60, 2460, 2472, 252);

    txtTo = Controls::TextArea(this, "txtTo", 360, 2700, 4032, 1272);
    ToolUi::StyleResultBox(txtTo);
    // Comes after StyleResultBox so that the result can be edited whatever that styling has set.
    txtTo->setReadOnly(false);
    // Indentation only lines up in a fixed-pitch face.
    txtTo->setFont(Controls::FixedPitchFont(QStringLiteral("Courier New"), 10.2));

    cmdCopy = ToolUi::MakeCopyButton(this, QStringLiteral("cmdCopy"),
                                     [this] {
                                         // Finish comes before the read, so that the copied text
                                         // belongs to the current input and not to a run still
                                         // waiting. m_indenting is created further down, so this
                                         // lambda must not be called before the constructor ends.
                                         m_indenting->Finish();
                                         return ResultBox::Text(txtTo);
                                     });
    Twips::Place(cmdCopy, 60, 2700, 312, 312);
    AccessibleNames::List(cmbNesting, Label1);
    lbl1->setBuddy(txtFrom);
    lbl2->setBuddy(txtTo);
    AccessibleNames::CopyResultButton(cmdCopy);
    // Reading order: the copy button stands left of the result.
    setTabOrder(txtFrom, cmdCopy);
    setTabOrder(cmdCopy, txtTo);

    resize(Twips::ToPxX(DesignWidth, this), Twips::ToPxY(DesignHeight, this));
    SetDesignSize(DesignWidth, DesignHeight);

    connect(cmbNesting, &QComboBox::currentIndexChanged, this, &NestingWindow::LoadNestingFile);
    m_input = new InputText(txtFrom);
    m_indenting = new Recomputation(this, [this] { IndentByNesting(); });
    connect(txtFrom, &QPlainTextEdit::textChanged, m_indenting, &Recomputation::Request);
}

NestingWindow::~NestingWindow() = default;

void NestingWindow::Activated()
{
    ToolWindow::Activated();
    // Activation can happen many times; the first flag stops a second fill, the second stops
    // another timer while one is pending.
    if (m_listFilled || m_fillQueued)
        return;
    // The first activation comes while the window is being shown: from a
    // layout, while the main window itself is being shown. A message, or
    // closing the window, from in there would land on a half-built main
    // window and pull the frame away under the code that is showing it. The
    // list is filled once the event loop comes round.
    m_fillQueued = true;
    // Passing this as the receiver makes Qt drop the call if the window is destroyed first.
    QTimer::singleShot(0, this, &NestingWindow::fillOnceOnScreen);
}

// The state is tested here and again inside the callback, because the window can be closed or the
// list filled while the callback waits.
void NestingWindow::fillOnceOnScreen()
{
    if (m_listFilled || m_closed) {
        m_fillQueued = false;
        return;
    }
    // A message about the definitions belongs over the drawn main window.
    WhenOnScreen([this] {
        m_fillQueued = false;
        if (!m_listFilled && !m_closed)
            FillNestingList();
    });
}

void NestingWindow::Unload()
{
    // Set before the base class unloads, so that a fill still queued finds the window closed and
    // does nothing.
    m_closed = true;
    ToolWindow::Unload();
}

void NestingWindow::FillNestingList()
{
    QString error;
    const std::optional<QStringList> types = NestingFile::ListTypes(NestingFile::Folder(), &error);
    if (types) {
        // Adding items to an empty combo box selects the first one. With signals blocked and the
        // index put back to -1, the later setCurrentIndex(0) is a real change and loads the file
        // exactly once.
        const QSignalBlocker quiet(cmbNesting);
        cmbNesting->clear();
        cmbNesting->addItems(*types);
        cmbNesting->setCurrentIndex(-1);
    }
    // Set before any message is shown, so that an activation arriving while the message is open
    // does not queue another fill.
    m_listFilled = true;
    // No value means the listing failed and error already holds the reason; an empty list is a
    // success that needs its own text.
    if (!types || types->isEmpty()) {
        if (types)
            error = tr("There are no nesting definition files (*.txt) in the folder %1.")
                        .arg(QDir::toNativeSeparators(NestingFile::Folder()));
        // The window may be deleted while the message is open, so it is closed only if the pointer
        // still holds.
        QPointer<NestingWindow> alive(this);
        ToolUi::ShowMessage(this, error, QMessageBox::Warning);
        if (alive)
            CloseWithoutQuery();
        return;
    }
    // The first type, unless one was taken back and is still there.
    const int taken = m_typeToPick.isEmpty() ? -1 : int(types->indexOf(m_typeToPick));
    m_typeToPick.clear();
    cmbNesting->setCurrentIndex(std::max(taken, 0)); // loads that type
}

// Runs on every index change. The old records and indenter go first, so with no selection the next
// run works without records.
void NestingWindow::LoadNestingFile()
{
    m_records.clear();
    m_indenter.reset();
    const QString type = cmbNesting->currentText();
    if (cmbNesting->currentIndex() < 0)
        return;
    const QString path = NestingFile::FilePath(type);
    bool loaded = false;
    if (const std::optional<QString> text = TextFile::Read(path, NestingFile::MaxBytes)) {
        NestingFile::Parsed parsed = NestingFile::Parse(*text);
        m_records = std::move(parsed.records);
        loaded = parsed.ok;
    }
    // Built even after a failed load, from whatever records were parsed. In that case the shown
    // result stays as it is until the next indenting run.
    m_indenter = std::make_unique<NestingIndenter>(m_records);
    if (!loaded) {
        ToolUi::ShowMessage(this,
                            tr("Error loading nesting file: ") + QDir::toNativeSeparators(path),
                            QMessageBox::Warning);
        return;
    }
    IndentByNesting();
}

void NestingWindow::IndentByNesting()
{
    // Input can change before a type has been loaded; the indenter is then made from the empty
    // record list.
    if (!m_indenter)
        m_indenter = std::make_unique<NestingIndenter>(m_records);
    ResultBox::ShowCrLf(txtTo, m_indenter->Indent(m_input->CrLf()));
}


namespace {
// TakeContents ignores contents with any other number, so a change in the meaning of the stored
// fields needs a new one.
constexpr qint32 ContentsVersion = 1;
}

WindowContents NestingWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    // Until the list is filled the combo box is empty, so a type taken back earlier is handed on
    // from m_typeToPick and not lost.
    const QString type = m_listFilled ? cmbNesting->currentText() : m_typeToPick;
    if (!type.isEmpty())
        contents.SetText(QStringLiteral("cmbNesting"), type);
    contents.SetText(QStringLiteral("txtFrom"), m_input->CrLf());
    return contents;
}

void NestingWindow::TakeContents(const WindowContents &contents)
{
    if (contents.Version != ContentsVersion)
        return;
    if (const auto type = contents.Text(u"cmbNesting")) {
        // Before the fill the type can only be remembered for FillNestingList. Afterwards it is
        // selected at once, and a type not in the list leaves the selection alone.
        if (!m_listFilled) {
            m_typeToPick = *type;
        } else if (const int index = cmbNesting->findText(*type, Qt::MatchExactly); index >= 0) {
            cmbNesting->setCurrentIndex(index);
        }
    }
    if (const auto text = contents.Text(u"txtFrom"))
        txtFrom->setPlainText(LineBreaks::FromCrLf(*text));
    // Runs the indenting directly, so the result matches the restored type and text when this
    // returns.
    m_indenting->Now();
}

void NestingWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    layoutControls();
}

// The order matters, since later steps read positions set by earlier ones. With an inner height of
// 4000, lbl2 goes to 2000, txtFrom gets 2000 - 840 = 1160, txtTo starts at 2000 + 252 = 2252 and
// gets 4000 - 2252 - 60 = 1688, pixel rounding aside.
void NestingWindow::layoutControls()
{
    // Each step stands alone; the Twips setters skip a negative size.
    const double innerWidth = InnerWidth();
    const double innerHeight = InnerHeight();
    const double margin = Twips::Left(txtFrom);

    Twips::SetTop(lbl2, innerHeight / 2);
    Twips::SetHeight(txtFrom, Twips::Top(lbl2) - Twips::Top(txtFrom));
    Twips::SetWidth(txtFrom, innerWidth - 2 * margin);
    Twips::SetTop(txtTo, Twips::Top(lbl2) + Twips::Height(lbl2));
    Twips::SetHeight(txtTo, innerHeight - Twips::Top(txtTo) - margin);
    Twips::SetWidth(txtTo, Twips::Width(txtFrom) - Twips::Width(cmdCopy));
    Twips::SetTop(cmdCopy, Twips::Top(txtTo));
    Twips::SetWidth(cmbNesting, Twips::Width(txtFrom));
}

bool NestingWindow::TakeValue(const ToolValue &value)
{
    // Only the input box is offered as a target, although the result box can be edited too.
    return ToolUi::TypeValue(value, {txtFrom});
}
