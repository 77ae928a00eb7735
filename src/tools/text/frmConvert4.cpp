#include "frmConvert4.h"

#include "basglobal.h"
#include "icons.h"
#include "replaceall.h"
#include "inputtext.h"
#include "recomputation.h"
#include "resultbox.h"
#include "selectall.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

frmConvert4::frmConvert4(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmConvert4"));
    setWindowTitle(tr("Replace Text"));

    lbl1 = new QLabel(tr("Enter text here:"), this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    Twips::Place(lbl1, 60, 60, 4392, 252);

    txtFrom = new QPlainTextEdit(this);
    txtFrom->setObjectName(QStringLiteral("txtFrom"));
    txtFrom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Twips::Place(txtFrom, 60, 300, 4332, 1392);
    SelectAllOnFocus::Install(txtFrom);

    lblFind = new QLabel(tr("Find"), this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    Twips::Place(lblFind, 60, 1800, 1272, 252);

    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    Twips::Place(txtFind, 60, 2040, 2412, 312);
    SelectAllOnFocus::Install(txtFind);
    lblFind->setBuddy(txtFind);

    lblReplace = new QLabel(tr("Replace"), this);
    lblReplace->setObjectName(QStringLiteral("lblReplace"));
    Twips::Place(lblReplace, 2580, 1800, 1272, 252);

    txtReplace = new QLineEdit(this);
    txtReplace->setObjectName(QStringLiteral("txtReplace"));
    Twips::Place(txtReplace, 2580, 2040, 2412, 312);
    SelectAllOnFocus::Install(txtReplace);
    lblReplace->setBuddy(txtReplace);

    lbl2 = new QLabel(tr("Result:"), this);
    lbl2->setObjectName(QStringLiteral("lbl2"));
    Twips::Place(lbl2, 60, 2460, 2472, 252);

    txtTo = new QPlainTextEdit(this);
    txtTo->setObjectName(QStringLiteral("txtTo"));
    txtTo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    basGlobal::StyleResultBox(txtTo);
    txtTo->setReadOnly(false); // the user may edit the result before a transfer
    Twips::Place(txtTo, 360, 2700, 4032, 1272);

    cmdCopy = basGlobal::MakeCopyButton(this, QStringLiteral("cmdCopy"),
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

    resize(Twips::ToPxX(6672, this), Twips::ToPxY(4416, this));

    m_input = new InputText(txtFrom);
    m_replacement = new Recomputation(this, [this] { ReplaceText(); });
    connect(txtFrom, &QPlainTextEdit::textChanged, m_replacement, &Recomputation::Request);
    connect(txtFind, &QLineEdit::textChanged, m_replacement, &Recomputation::Request);
    connect(txtReplace, &QLineEdit::textChanged, m_replacement, &Recomputation::Request);
    connect(cmdTransfer, &QToolButton::clicked, this, &frmConvert4::transfer);
}

void frmConvert4::ReplaceText()
{
    ResultBox::ShowCrLf(txtTo, ReplaceAll(m_input->CrLf(), txtFind->text(), txtReplace->text()));
}

// Makes the shown result, hand edits included, the new input. The find and replacement texts stay
// as they are and are applied again: with "a" to "ab", the input "aa" shows "abab", and after a
// transfer the input is "abab" and the result "abbabb".
void frmConvert4::transfer()
{
    // One edit of the input, so the user can undo the transfer; its change
    // recomputes the result at once.
    m_replacement->Finish();
    // Editing through a cursor keeps the undo history, which setPlainText would clear. The edit
    // block joins the removal of the old text and the insertion of the new one into a single undo
    // step.
    QTextCursor cursor(txtFrom->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(ResultBox::Text(txtTo));
    cursor.endEditBlock();
    // The edit above has only requested a run through textChanged; this one shows the new result
    // before the click is over.
    m_replacement->Now();
}

void frmConvert4::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    layoutControls();
}

void frmConvert4::layoutControls()
{
    // Each step stands alone; the Twips setters skip a negative size.
    const double innerWidth = InnerWidth();
    const double innerHeight = InnerHeight();
    const double margin = Twips::Left(txtFrom);

    Twips::SetTop(lbl2, innerHeight / 2);
    // Leaves room for the find row between the input and the result label. With an inner height of
    // 4000 the label is at 2000 and the input gets 2000 - 300 - 312 - 252 - 120 = 1016. It ends at
    // 1316, the find label starts at 1376, and the find box runs from 1628 to 1940, a margin above
    // the result label.
    Twips::SetHeight(txtFrom, Twips::Top(lbl2) - Twips::Top(txtFrom) - Twips::Height(txtFind)
                                  - Twips::Height(lblFind) - 2 * margin);
    Twips::SetWidth(txtFrom, innerWidth - 2 * margin);
    Twips::SetTop(txtTo, Twips::Top(lbl2) + Twips::Height(lbl2));
    // Read back from the box instead of computed, so the find row follows the input's real bottom
    // edge even when a negative height was skipped.
    Twips::SetTop(lblFind, Twips::Top(txtFrom) + Twips::Height(txtFrom) + margin);
    Twips::SetTop(lblReplace, Twips::Top(lblFind));
    Twips::SetLeft(lblReplace, innerWidth / 2);
    Twips::SetTop(txtFind, Twips::Top(lblFind) + Twips::Height(lblFind));
    Twips::SetTop(txtReplace, Twips::Top(txtFind));
    Twips::SetLeft(txtReplace, Twips::Left(lblReplace));
    Twips::SetWidth(txtReplace, innerWidth / 2 - margin);
    // Must come after the width of txtReplace, from which it is derived. With an inner width of
    // 5000 the replacement box runs from 2500 to 4940 and the find box from 60 to 2440, which
    // leaves one margin between them.
    Twips::SetWidth(txtFind, Twips::Width(txtReplace) - margin);
    Twips::SetHeight(txtTo, innerHeight - Twips::Top(txtTo) - margin);
    Twips::SetWidth(txtTo, Twips::Width(txtFrom) - Twips::Width(cmdCopy));
    Twips::SetTop(cmdCopy, Twips::Top(txtTo));
    Twips::SetTop(cmdTransfer, Twips::Top(cmdCopy) + Twips::Height(cmdCopy) + 30);
}
