#include "replacewindow.h"

#include "accessiblenames.h"
#include "controls.h"
#include "icons.h"
#include "inputtext.h"
#include "linebreaks.h"
#include "recomputation.h"
#include "replaceall.h"
#include "resultbox.h"
#include "selectall.h"
#include "toolui.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

ReplaceWindow::ReplaceWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmConvert4"));
    setWindowTitle(tr("Replace Text"));

    lbl1 = Controls::Label(this, "lbl1", tr("Enter text here:"), 60, 60, 4392, 252);

    txtFrom = Controls::TextArea(this, "txtFrom", 60, 300, 4332, 1392);
    SelectAllOnFocus::Install(txtFrom);

    lblFind = Controls::Label(this, "lblFind", tr("Find"), 60, 1800, 1272, 252);

    txtFind = Controls::LineEdit(this, "txtFind", 60, 2040, 2412, 312);
    SelectAllOnFocus::Install(txtFind);
    lblFind->setBuddy(txtFind);

    lblReplace = Controls::Label(this, "lblReplace", tr("Replace"), 2580, 1800, 1272, 252);

    txtReplace = Controls::LineEdit(this, "txtReplace", 2580, 2040, 2412, 312);
    SelectAllOnFocus::Install(txtReplace);
    lblReplace->setBuddy(txtReplace);

    lbl2 = Controls::Label(this, "lbl2", tr("Result:"), 60, 2460, 2472, 252);

    txtTo = Controls::TextArea(this, "txtTo", 360, 2700, 4032, 1272);
    ToolUi::StyleResultBox(txtTo);
    txtTo->setReadOnly(false); // the user may edit the result before a transfer

    cmdCopy = ToolUi::MakeCopyButton(this, QStringLiteral("cmdCopy"),
                                     [this] {
                                         m_replacement->Finish();
                                         return ResultBox::Text(txtTo);
                                     });
    Twips::Place(cmdCopy, 60, 2700, 312, 312);

    cmdTransfer = new QToolButton(this);
    cmdTransfer->setObjectName(QStringLiteral("cmdTransfer"));
    cmdTransfer->setIcon(Icons::Get(QStringLiteral("transfer")));
    cmdTransfer->setToolTip(tr("Move the result into the input"));
    Twips::Place(cmdTransfer, 60, 3060, 312, 312);

    lbl1->setBuddy(txtFrom);
    lbl2->setBuddy(txtTo);
    AccessibleNames::CopyResultButton(cmdCopy);
    cmdTransfer->setAccessibleName(cmdTransfer->toolTip());
    // Reading order: the buttons beside the result come before it.
    setTabOrder(txtReplace, cmdCopy);
    setTabOrder(cmdCopy, cmdTransfer);
    setTabOrder(cmdTransfer, txtTo);

    resize(Twips::ToPxX(6672, this), Twips::ToPxY(4416, this));

    m_input = new InputText(txtFrom);
    m_replacement = new Recomputation(this, [this] { ReplaceText(); });
    connect(txtFrom, &QPlainTextEdit::textChanged, m_replacement, &Recomputation::Request);
    connect(txtFind, &QLineEdit::textChanged, m_replacement, &Recomputation::Request);
    connect(txtReplace, &QLineEdit::textChanged, m_replacement, &Recomputation::Request);
    connect(cmdTransfer, &QToolButton::clicked, this, &ReplaceWindow::transfer);
}

void ReplaceWindow::ReplaceText()
{
    // A single-line box keeps a pasted line break as a bare LF; the input's
    // breaks are CR LF, so both texts must be in that form to match it.
    ResultBox::ShowCrLf(txtTo, ReplaceAll(m_input->CrLf(), LineBreaks::ToCrLf(txtFind->text()),
                                          LineBreaks::ToCrLf(txtReplace->text())));
}

namespace {
constexpr qint32 ContentsVersion = 1;
}

// The result is not kept: it follows from the three texts (an edit of it
// that was not transferred is gone, as on any change of the texts).
WindowContents ReplaceWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    contents.SetText(QStringLiteral("txtFrom"), m_input->CrLf());
    contents.SetText(QStringLiteral("txtFind"), txtFind->text());
    contents.SetText(QStringLiteral("txtReplace"), txtReplace->text());
    return contents;
}

void ReplaceWindow::TakeContents(const WindowContents &contents)
{
    if (contents.Version != ContentsVersion)
        return;
    if (const auto text = contents.Text(u"txtFrom"))
        txtFrom->setPlainText(LineBreaks::FromCrLf(*text));
    if (const auto text = contents.Text(u"txtFind"))
        txtFind->setText(*text);
    if (const auto text = contents.Text(u"txtReplace"))
        txtReplace->setText(*text);
    m_replacement->Now();
}

void ReplaceWindow::transfer()
{
    // One edit of the input, so the user can undo the transfer; its change
    // recomputes the result at once.
    m_replacement->Finish();
    QTextCursor cursor(txtFrom->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(ResultBox::Text(txtTo));
    cursor.endEditBlock();
    m_replacement->Now();
}

void ReplaceWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    layoutControls();
}

void ReplaceWindow::layoutControls()
{
    // Each step stands alone; the Twips setters skip a negative size.
    const double innerWidth = InnerWidth();
    const double innerHeight = InnerHeight();
    const double margin = Twips::Left(txtFrom);

    Twips::SetTop(lbl2, innerHeight / 2);
    Twips::SetHeight(txtFrom, Twips::Top(lbl2) - Twips::Top(txtFrom) - Twips::Height(txtFind)
                                  - Twips::Height(lblFind) - 2 * margin);
    Twips::SetWidth(txtFrom, innerWidth - 2 * margin);
    Twips::SetTop(txtTo, Twips::Top(lbl2) + Twips::Height(lbl2));
    Twips::SetTop(lblFind, Twips::Top(txtFrom) + Twips::Height(txtFrom) + margin);
    Twips::SetTop(lblReplace, Twips::Top(lblFind));
    Twips::SetLeft(lblReplace, innerWidth / 2);
    Twips::SetTop(txtFind, Twips::Top(lblFind) + Twips::Height(lblFind));
    Twips::SetTop(txtReplace, Twips::Top(txtFind));
    Twips::SetLeft(txtReplace, Twips::Left(lblReplace));
    Twips::SetWidth(txtReplace, innerWidth / 2 - margin);
    Twips::SetWidth(txtFind, Twips::Width(txtReplace) - margin);
    Twips::SetHeight(txtTo, innerHeight - Twips::Top(txtTo) - margin);
    Twips::SetWidth(txtTo, Twips::Width(txtFrom) - Twips::Width(cmdCopy));
    Twips::SetTop(cmdCopy, Twips::Top(txtTo));
    Twips::SetTop(cmdTransfer, Twips::Top(cmdCopy) + Twips::Height(cmdCopy) + 30);
}

bool ReplaceWindow::TakeValue(const ToolValue &value)
{
    return ToolUi::TypeValue(value, {txtFrom});
}
