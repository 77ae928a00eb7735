/*
 * A change of the number or of either base list leads to Convert, which reads all three controls
 * and refills the result box. Restored contents and values handed over by TakeValue take the same
 * path: they set the controls, and the change signals do the converting. A list index is the base
 * minus Bases::FirstBase, while stored and passed values hold the base itself.
 */
#include "baseconverterwindow.h"

#include "accessiblenames.h"
#include "bases.h"
#include "controls.h"
#include "converterlayout.h"
#include "toolui.h"
#include "twips.h"
#include "windowfit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {
QComboBox *makeBaseList(QWidget *parent, const char *name, double left, double top)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    Twips::Place(list, left, top, 2112, 288);
    return list;
}
} // namespace

BaseConverterWindow::BaseConverterWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmMath3"));
    setWindowTitle(tr("Base Converter"));

    txtFrom = Controls::InputLine(this, "txtFrom", 120, 180, 2172, 312);
    cmbUnitFrom = makeBaseList(this, "cmbUnitFrom", 2400, 180);
    // The lambda reads txtTo when it runs, so the button can be made before that box.
    cmdCopy = ToolUi::MakeCopyButton(this, QStringLiteral("cmdCopy"),
                                     [this] { return txtTo->text(); });
    Twips::Place(cmdCopy, 120, 600, 312, 312);
    txtTo = Controls::ResultLine(this, "txtTo", 420, 600, 1872, 312);
    // Ordinary numbers: 16-bit ones, at their longest in base 2.
    WindowFit::SetLongestResult(txtTo, Bases::ConvertBase(QStringLiteral("65535"), 10, 2));
    cmbUnitTo = makeBaseList(this, "cmbUnitTo", 2400, 600);
    // The window has no captions for its boxes and lists; these say what
    // each one is.
    txtFrom->setAccessibleName(tr("Number"));
    AccessibleNames::List(cmbUnitFrom, tr("From base"));
    AccessibleNames::CopyResultButton(cmdCopy);
    txtTo->setAccessibleName(tr("Result"));
    AccessibleNames::List(cmbUnitTo, tr("To base"));

    // From here on, filling the lists and choosing their entries already runs Convert, so every
    // control it reads or writes has to exist by now.
    connect(txtFrom, &QLineEdit::textChanged, this, &BaseConverterWindow::txtFromChange);
    connect(cmbUnitFrom, &QComboBox::currentIndexChanged, this, &BaseConverterWindow::Convert);
    connect(cmbUnitTo, &QComboBox::currentIndexChanged, this, &BaseConverterWindow::Convert);

    // Entry i stands for base i + 2.
    const QStringList names = Bases::BaseNames();
    // The first entry added becomes current and triggers a conversion while cmbUnitTo is still
    // empty. Its index -1 then means base 1, for which ConvertBase returns an empty text.
    cmbUnitFrom->addItems(names);
    cmbUnitTo->addItems(names);
    // The window starts with base 10 to base 16, which are entries 8 and 14.
    cmbUnitFrom->setCurrentIndex(10 - Bases::FirstBase);
    cmbUnitTo->setCurrentIndex(16 - Bases::FirstBase);

    resize(Twips::ToPxX(4920, this), Twips::ToPxY(1080, this));
}

// The flag drops a text change that arrives while another is being converted. The lists call
// Convert directly and do not touch it.
void BaseConverterWindow::txtFromChange()
{
    if (m_busy)
        return;
    m_busy = true;
    Convert();
    m_busy = false;
}

void BaseConverterWindow::Convert()
{
    const int from = cmbUnitFrom->currentIndex() + Bases::FirstBase;
    const int to = cmbUnitTo->currentIndex() + Bases::FirstBase;
    // "255" from base 10 to base 16 shows "FF"; a text that cannot be read in its base empties the
    // result box.
    txtTo->setText(Bases::ConvertBase(txtFrom->text(), from, to));
}

namespace {
// TakeContents ignores contents with any other version, so raising this number discards everything
// stored under the old one.
constexpr qint32 ContentsVersion = 1;
}

// The result is left out because it follows from the number and the two bases.
WindowContents BaseConverterWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    contents.SetText(QStringLiteral("txtFrom"), txtFrom->text());
    contents.SetNumber(QStringLiteral("cmbUnitFrom"), cmbUnitFrom->currentIndex() + Bases::FirstBase);
    contents.SetNumber(QStringLiteral("cmbUnitTo"), cmbUnitTo->currentIndex() + Bases::FirstBase);
    return contents;
}

void BaseConverterWindow::TakeContents(const WindowContents &contents)
{
    if (contents.Version != ContentsVersion)
        return;
    // A part that yields no value leaves its control as it is. Each change converts anew from all
    // three controls, so the result is right after the last one, even if the text itself does not
    // change.
    if (const auto base = contents.Number(u"cmbUnitFrom", Bases::FirstBase, Bases::LastBase))
        cmbUnitFrom->setCurrentIndex(int(*base) - Bases::FirstBase);
    if (const auto base = contents.Number(u"cmbUnitTo", Bases::FirstBase, Bases::LastBase))
        cmbUnitTo->setCurrentIndex(int(*base) - Bases::FirstBase);
    if (const auto text = contents.Text(u"txtFrom"))
        txtFrom->setText(*text);
}

void BaseConverterWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    ConverterLayout::Apply(InnerWidth(), txtFrom, cmbUnitFrom, cmdCopy, txtTo, cmbUnitTo);
}

bool BaseConverterWindow::TakeValue(const ToolValue &value)
{
    // Entry i stands for base i + 2; picking an entry converts, as a click does.
    for (auto [list, base] : {std::pair{cmbUnitFrom, value.fromTag}, std::pair{cmbUnitTo, value.toTag}})
        if (base >= Bases::FirstBase && base <= Bases::LastBase)
            list->setCurrentIndex(base - Bases::FirstBase);
    // The bases are set before the number is typed, so it is read in the base it came with. A tag
    // outside 2 to 36, such as 0, leaves its list unchanged.
    return ToolUi::TypeValue(value, {txtFrom});
}
