#include "textconversionwindow.h"

#include "accessiblenames.h"
#include "controls.h"
#include "inputtext.h"
#include "linebreaks.h"
#include "recomputation.h"
#include "resultbox.h"
#include "selectall.h"
#include "textconversion.h"
#include "toolui.h"
#include "twips.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>


TextConversionWindow::TextConversionWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmConvert1"));

    lbl1 = Controls::Label(this, "lbl1", tr("Enter text here:"), 60, 60, 4392, 252);

    txtFrom = Controls::TextArea(this, "txtFrom", 60, 300, 4332, 1392);
    SelectAllOnFocus::Install(txtFrom);
    m_input = new InputText(txtFrom);

    lbl2 = Controls::Label(this, "lbl2", tr("Result:"), 60, 1920, 2472, 252);

    cmdCopy = ToolUi::MakeCopyButton(this, QStringLiteral("cmdCopy"),
                                     [this] { return resultText(); });
    Twips::Place(cmdCopy, 60, 2160, 312, 312);

    txtTo = Controls::TextArea(this, "txtTo", 360, 2160, 4032, 1272);
    ToolUi::StyleResultBox(txtTo);
    lbl1->setBuddy(txtFrom);
    lbl2->setBuddy(txtTo);
    AccessibleNames::CopyResultButton(cmdCopy);

    chkReverse = new QCheckBox(this);
    chkReverse->setObjectName(QStringLiteral("chkReverse"));
    Twips::Place(chkReverse, 60, 3480, 4032, 252);
    chkReverse->setChecked(true);
    chkReverse->hide();

    resize(Twips::ToPxX(5352, this), Twips::ToPxY(3792, this));

    m_conversion = new Recomputation(this, [this] { ConvertText(); });
    connect(txtFrom, &QPlainTextEdit::textChanged, m_conversion, &Recomputation::Request);
    connect(chkReverse, &QCheckBox::toggled, m_conversion, &Recomputation::Now);
}

void TextConversionWindow::SetWindowType(int type)
{
    ToolWindow::SetWindowType(type);
    const TextConversion::Tool *tool = TextConversion::FindTool(type);
    if (!tool)
        return;
    setWindowTitle(QCoreApplication::translate("TextConversion", tool->caption.toUtf8().constData()));
    if (!tool->switchCaption.isEmpty()) {
        chkReverse->setText(QCoreApplication::translate("TextConversion", tool->switchCaption.toUtf8().constData()));
        chkReverse->show();
    }
    layoutControls();
}

void TextConversionWindow::ConvertText()
{
    const int type = GetWindowType();
    const TextConversion::Input input = TextConversion::ApplyLimit(type, m_input->CrLf());
    if (!input.message.isEmpty() && !m_taking) {
        QPointer<TextConversionWindow> alive(this);
        ToolUi::ShowMessage(this, QCoreApplication::translate("TextConversion", input.message.toUtf8().constData()),
                            QMessageBox::Information);
        if (!alive)
            return;
    }
    ResultBox::ShowCrLf(txtTo, TextConversion::Transform(type, chkReverse->isChecked(), input.text));
}

namespace {
constexpr qint32 ContentsVersion = 1;
}

WindowContents TextConversionWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    contents.SetText(QStringLiteral("txtFrom"), m_input->CrLf());
    contents.SetFlag(QStringLiteral("chkReverse"), chkReverse->isChecked());
    return contents;
}

void TextConversionWindow::TakeContents(const WindowContents &contents)
{
    if (contents.Version != ContentsVersion)
        return;
    m_taking = true;
    if (const auto ticked = contents.Flag(u"chkReverse"))
        chkReverse->setChecked(*ticked);
    if (const auto text = contents.Text(u"txtFrom"))
        txtFrom->setPlainText(LineBreaks::FromCrLf(*text));
    m_conversion->Now();
    m_taking = false;
}

QString TextConversionWindow::resultText() const
{
    m_conversion->Finish();
    return ResultBox::Text(txtTo);
}

void TextConversionWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    layoutControls();
}

void TextConversionWindow::layoutControls()
{
    // Each step stands alone; the Twips setters skip a negative size.
    const double innerWidth = InnerWidth();
    const double innerHeight = InnerHeight();
    const double margin = Twips::Left(txtFrom);

    Twips::SetTop(lbl2, innerHeight / 2);
    Twips::SetHeight(txtFrom, Twips::Top(lbl2) - Twips::Top(txtFrom));
    Twips::SetWidth(txtFrom, innerWidth - 2 * margin);
    Twips::SetTop(txtTo, Twips::Top(lbl2) + Twips::Height(lbl2));
    if (!chkReverse->isHidden()) {
        Twips::SetHeight(txtTo, innerHeight - Twips::Top(txtTo) - margin
                                    - Twips::Height(chkReverse) - 60);
        Twips::SetTop(chkReverse, Twips::Top(txtTo) + Twips::Height(txtTo) + 30);
    } else {
        Twips::SetHeight(txtTo, innerHeight - Twips::Top(txtTo) - margin);
    }
    Twips::SetWidth(txtTo, Twips::Width(txtFrom) - Twips::Width(cmdCopy));
    Twips::SetTop(cmdCopy, Twips::Top(txtTo));
}

bool TextConversionWindow::TakeValue(const ToolValue &value)
{
    return ToolUi::TypeValue(value, {txtFrom});
}
