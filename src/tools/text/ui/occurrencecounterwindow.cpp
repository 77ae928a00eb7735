#include "occurrencecounterwindow.h"

#include "accessiblenames.h"
#include "controls.h"
#include "icons.h"
#include "inputtext.h"
#include "linebreaks.h"
#include "occurrences.h"
#include "recomputation.h"
#include "selectall.h"
#include "toolui.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <limits>

namespace {
// A single-line box keeps a pasted line break as a bare LF; the input's
// breaks are CR LF, so the search text must be in that form to match it.
QString findText(const QLineEdit *box) { return LineBreaks::ToCrLf(box->text()); }
} // namespace

OccurrenceCounterWindow::OccurrenceCounterWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmConvert5"));
    setWindowTitle(tr("Text Occurence Counter"));

    lbl1 = Controls::Label(this, "lbl1", tr("Enter text here:"), 60, 60, 4392, 252);

    // The found occurrence stays marked while the find-next button has the
    // focus: an unfocused text box still draws its selection.
    txtFrom = Controls::TextArea(this, "txtFrom", 60, 300, 4332, 1392);

    lblFind = Controls::Label(this, "lblFind", tr("Find"), 60, 1800, 1272, 252);

    txtFind = Controls::LineEdit(this, "txtFind", 60, 2040, 2412, 312);
    SelectAllOnFocus::Install(txtFind);
    lblFind->setBuddy(txtFind);

    lbl2 = Controls::Label(this, "lbl2", tr("Number of occurences"), 60, 2880, 2472, 252);

    txtTo = Controls::LineEdit(this, "txtTo", 360, 3120, 3732, 312);
    ToolUi::StyleResultBox(txtTo);
    txtTo->setReadOnly(false);

    cmdCopy = ToolUi::MakeCopyButton(this, QStringLiteral("cmdCopy"),
                                     [this] {
                                         m_count->Finish();
                                         return txtTo->text();
                                     });
    Twips::Place(cmdCopy, 60, 3120, 312, 312);

    cmdShow = new QToolButton(this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdShow->setIcon(Icons::Get(QStringLiteral("findnext")));
    cmdShow->setToolTip(tr("Find next"));
    Twips::Place(cmdShow, 4080, 3120, 312, 312);

    lbl1->setBuddy(txtFrom);
    lbl2->setBuddy(txtTo);
    AccessibleNames::CopyResultButton(cmdCopy);
    cmdShow->setAccessibleName(cmdShow->toolTip());
    // Reading order: the count row from left to right.
    setTabOrder(txtFind, cmdCopy);
    setTabOrder(cmdCopy, txtTo);
    setTabOrder(txtTo, cmdShow);

    resize(Twips::ToPxX(6240, this), Twips::ToPxY(4032, this));

    m_input = new InputText(txtFrom);
    m_count = new Recomputation(this, [this] { CountOccurrences(); });
    connect(txtFrom, &QPlainTextEdit::textChanged, m_count, &Recomputation::Request);
    connect(txtFind, &QLineEdit::textChanged, m_count, &Recomputation::Request);
    connect(cmdShow, &QToolButton::clicked, this, &OccurrenceCounterWindow::ShowNextOccurrence);
}

QString OccurrenceCounterWindow::inputText() const { return m_input->CrLf(); }

void OccurrenceCounterWindow::CountOccurrences()
{
    txtTo->setText(Occurrences::CountText(inputText(), findText(txtFind)));
}

void OccurrenceCounterWindow::ShowNextOccurrence()
{
    const QString text = inputText();
    const Occurrences::Step step = Occurrences::FindNext(text, findText(txtFind), m_nextPosition);
    m_nextPosition = step.nextPosition;
    if (step.kind == Occurrences::Step::Nothing)
        return;

    if (step.kind == Occurrences::Step::Found) {
        // The search ran on CR LF text; the box holds one character per break.
        const Occurrences::Span span = Occurrences::OneCharacterBreaks(text, step.start, step.length);
        txtFrom->setFocus(Qt::OtherFocusReason);
        QTextCursor cursor = txtFrom->textCursor();
        cursor.setPosition(int(span.start));
        cursor.setPosition(int(span.start + span.length), QTextCursor::KeepAnchor);
        txtFrom->setTextCursor(cursor);
        txtFrom->ensureCursorVisible();
        return;
    }

    QPointer<OccurrenceCounterWindow> alive(this);
    ToolUi::ShowMessage(this, tr("No more occurences found."), QMessageBox::Information);
    if (!alive)
        return;
    QTextCursor cursor = txtFrom->textCursor();
    cursor.clearSelection();
    txtFrom->setTextCursor(cursor);
}

namespace {
constexpr qint32 ContentsVersion = 1;
}

WindowContents OccurrenceCounterWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    contents.SetText(QStringLiteral("txtFrom"), inputText());
    contents.SetText(QStringLiteral("txtFind"), txtFind->text());
    contents.SetNumber(QStringLiteral("nextPosition"), m_nextPosition);
    return contents;
}

void OccurrenceCounterWindow::TakeContents(const WindowContents &contents)
{
    if (contents.Version != ContentsVersion)
        return;
    if (const auto text = contents.Text(u"txtFrom"))
        txtFrom->setPlainText(LineBreaks::FromCrLf(*text));
    if (const auto text = contents.Text(u"txtFind"))
        txtFind->setText(*text);
    // Edits leave the position alone, so it is set after the texts.
    if (const auto next = contents.Number(u"nextPosition", 0, std::numeric_limits<qint32>::max()))
        m_nextPosition = qint32(*next);
    m_count->Now();
}

void OccurrenceCounterWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    layoutControls();
}

void OccurrenceCounterWindow::layoutControls()
{
    // Built from the bottom up; each step stands alone and the Twips setters
    // skip a negative size.
    const double innerWidth = InnerWidth();
    const double innerHeight = InnerHeight();
    const double margin = Twips::Left(txtFrom);

    Twips::SetTop(txtTo, innerHeight - Twips::Height(txtTo) - margin);
    Twips::SetTop(lbl2, Twips::Top(txtTo) - Twips::Height(lbl2));
    Twips::SetTop(txtFind, Twips::Top(lbl2) - Twips::Height(txtFind) - margin);
    Twips::SetTop(lblFind, Twips::Top(txtFind) - Twips::Height(lblFind));
    Twips::SetHeight(txtFrom, Twips::Top(lblFind) - Twips::Top(txtFrom) - margin);
    Twips::SetWidth(txtFrom, innerWidth - 2 * margin);
    Twips::SetTop(txtTo, Twips::Top(lbl2) + Twips::Height(lbl2));
    Twips::SetWidth(txtFind, Twips::Width(txtFrom));
    Twips::SetHeight(txtTo, innerHeight - Twips::Top(txtTo) - margin);
    Twips::SetWidth(txtTo, Twips::Width(txtFrom) - Twips::Width(cmdCopy) - Twips::Width(cmdShow));
    Twips::SetLeft(cmdShow, Twips::Left(txtTo) + Twips::Width(txtTo));
    Twips::SetTop(cmdShow, Twips::Top(txtTo));
    Twips::SetTop(cmdCopy, Twips::Top(txtTo));
}

bool OccurrenceCounterWindow::TakeValue(const ToolValue &value)
{
    return ToolUi::TypeValue(value, {txtFrom});
}
