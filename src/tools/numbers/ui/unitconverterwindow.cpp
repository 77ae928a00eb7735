/*
 * Converts a typed value between two units of one quantity. SetWindowType chooses the quantity and
 * FillUnitLists loads both lists for it; from then on a change of the value or of either unit ends
 * in ConvertValue, which reads the boxes afresh. Units are passed around by their tag, the data
 * behind each list entry, because positions shift between the short and the full list. For the
 * same reason the full-list switch has to be set before a unit is picked.
 */
#include "unitconverterwindow.h"

#include "accessiblenames.h"
#include "controls.h"
#include "converterlayout.h"
#include "numbertext.h"
#include "pisymbolbox.h"
#include "tooltype.h"
#include "toolui.h"
#include "twips.h"
#include "unitconversion.h"
#include "unittables.h"
#include "windowfit.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// The selected entry's unit index; -1 when nothing is selected.
int selectedTag(const QComboBox *list)
{
    const QVariant tag = list->currentData();
    // An invalid variant would turn into 0, which passes for a unit here.
    return tag.isValid() ? tag.toInt() : -1;
}

void fillList(QComboBox *list, const std::vector<UnitConversion::ListEntry> &entries,
              const QString &remembered, int defaultTag)
{
    {
        // The first addItem into an empty list selects that entry by itself; unblocked, it would
        // convert with a half-filled list.
        const QSignalBlocker quiet(list);
        list->clear();
        for (const auto &entry : entries)
            list->addItem(entry.name, entry.tag);
        // Leaves nothing selected, so that the choice below counts as a change and sends its
        // signal even when it is entry 0.
        list->setCurrentIndex(-1);
    }
    // Selecting from code recomputes, as a user's choice does.
    list->setCurrentIndex(UnitConversion::SelectedEntry(entries, remembered, defaultTag));
}

} // namespace

UnitConverterWindow::UnitConverterWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmConvert2"));
    setWindowTitle(tr("Calculator"));

    txtFrom = Controls::InputLine(this, "txtFrom", 120, 180, 2172, 312);
    PiSymbolBox::Install(txtFrom);

    cmbUnitFrom = new QComboBox(this);
    cmbUnitFrom->setObjectName(QStringLiteral("cmbUnitFrom"));
    Twips::Place(cmbUnitFrom, 2400, 180, 3072, 288);

    cmdCopy = ToolUi::MakeCopyButton(this, QStringLiteral("cmdCopy"),
                                     [this] { return txtTo->text(); });
    Twips::Place(cmdCopy, 120, 600, 312, 312);

    txtTo = Controls::ResultLine(this, "txtTo", 420, 600, 1872, 312);
    // The short number text at its longest: a sign, "0.000" and seven digits.
    WindowFit::SetLongestResult(txtTo, NumberText::ShortNumberText(-0.000123456789));

    cmbUnitTo = new QComboBox(this);
    cmbUnitTo->setObjectName(QStringLiteral("cmbUnitTo"));
    Twips::Place(cmbUnitTo, 2400, 600, 3072, 288);

    chkFullList = new QCheckBox(tr("Show full list of units"), this);
    chkFullList->setObjectName(QStringLiteral("chkFullList"));
    Twips::Place(chkFullList, 120, 1080, 2712, 252);

    // The window has no captions for its boxes and lists; these say what
    // each one is.
    txtFrom->setAccessibleName(tr("Value"));
    AccessibleNames::List(cmbUnitFrom, tr("From unit"));
    AccessibleNames::CopyResultButton(cmdCopy);
    txtTo->setAccessibleName(tr("Result"));
    AccessibleNames::List(cmbUnitTo, tr("To unit"));

    connect(txtFrom, &QLineEdit::textChanged, this, &UnitConverterWindow::txtFromChange);
    connect(cmbUnitFrom, &QComboBox::currentIndexChanged, this, &UnitConverterWindow::ConvertValue);
    connect(cmbUnitTo, &QComboBox::currentIndexChanged, this, &UnitConverterWindow::ConvertValue);
    // Ticking or unticking reloads the lists for the same quantity.
    connect(chkFullList, &QCheckBox::toggled, this, [this] { FillUnitLists(m_quantity); });

    resize(Twips::ToPxX(5568, this), Twips::ToPxY(1464, this));
}

void UnitConverterWindow::SetWindowType(int type)
{
    ToolWindow::SetWindowType(type);
    const auto converter = UnitConversion::ConverterOf(type);
    // A type that is no converter leaves title and lists as they are.
    if (!converter)
        return;
    setWindowTitle(QCoreApplication::translate("UnitConversion", converter->caption));
    FillUnitLists(converter->quantity);
    // Hiding also marks the switch as not on offer: TakeContents and TakeValue test isHidden
    // before they tick it. Unlike isVisible, that test also works before the window itself is
    // shown.
    if (!converter->fullListSwitch)
        chkFullList->hide();
    if (type == TypeNumber(ToolType::Angles))
        txtFrom->setAccessibleDescription(tr("Type p for pi, as in p/2"));
}

void UnitConverterWindow::FillUnitLists(int quantity)
{
    // The names are read before the lists are cleared, so that the same units can be looked for in
    // the new entries.
    const QString from = cmbUnitFrom->currentText();
    const QString to = cmbUnitTo->currentText();
    {
        // Both lists are emptied in silence before m_quantity changes, so no conversion pairs an
        // old unit with the new quantity.
        const QSignalBlocker quietFrom(cmbUnitFrom);
        const QSignalBlocker quietTo(cmbUnitTo);
        cmbUnitFrom->clear();
        cmbUnitTo->clear();
    }
    m_quantity = quantity;

    const UnitTables::Quantity *q = UnitTables::QuantityOf(quantity);
    // An unknown quantity ends with both lists empty.
    if (!q)
        return;
    const auto entries = UnitConversion::UnitList(quantity, chkFullList->isChecked());
    // Selecting the source already converts, but with -1 as the target because that list is still
    // empty. Filling the second list then converts with both units.
    fillList(cmbUnitFrom, entries, from, q->defaultSource);
    fillList(cmbUnitTo, entries, to, q->defaultTarget);
}

void UnitConverterWindow::ConvertValue()
{
    // An empty selection goes in as -1.
    txtTo->setText(UnitConversion::Convert(m_quantity, txtFrom->text(),
                                           selectedTag(cmbUnitFrom), selectedTag(cmbUnitTo)));
}

namespace {
constexpr qint32 ContentsVersion = 1;

// Picks the entry of this unit, if the list holds it.
void selectTag(QComboBox *list, std::optional<qint64> tag)
{
    if (!tag)
        return;
    // A unit that the list lacks gives -1, and the present choice stays.
    if (const int index = list->findData(int(*tag)); index >= 0)
        list->setCurrentIndex(index);
}
} // namespace

// Units are kept by their number in the table, not by their names.
WindowContents UnitConverterWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    contents.SetText(QStringLiteral("txtFrom"), txtFrom->text());
    // With nothing selected the entry is left out, so restoring it changes no unit.
    if (const int from = selectedTag(cmbUnitFrom); from >= 0)
        contents.SetNumber(QStringLiteral("cmbUnitFrom"), from);
    if (const int to = selectedTag(cmbUnitTo); to >= 0)
        contents.SetNumber(QStringLiteral("cmbUnitTo"), to);
    contents.SetFlag(QStringLiteral("chkFullList"), chkFullList->isChecked());
    return contents;
}

void UnitConverterWindow::TakeContents(const WindowContents &contents)
{
    if (contents.Version != ContentsVersion)
        return;
    // The lists are filled for the switch first; then the units are picked.
    if (const auto full = contents.Flag(u"chkFullList"); full && !chkFullList->isHidden())
        chkFullList->setChecked(*full);
    // The bounds 0 to 9999 keep the number well within the int that selectTag casts it to.
    selectTag(cmbUnitFrom, contents.Number(u"cmbUnitFrom", 0, 9999));
    selectTag(cmbUnitTo, contents.Number(u"cmbUnitTo", 0, 9999));
    // Comes last, so a changed value is converted in the restored units.
    if (const auto value = contents.Text(u"txtFrom"))
        PiSymbolBox::SetText(txtFrom, *value);
}

void UnitConverterWindow::txtFromChange()
{
    if (m_busy)
        return;
    m_busy = true;
    ConvertValue();
    m_busy = false;
}

void UnitConverterWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    ConverterLayout::Apply(InnerWidth(), txtFrom, cmbUnitFrom, cmdCopy, txtTo, cmbUnitTo);
}

bool UnitConverterWindow::TakeValue(const ToolValue &value)
{
    const UnitTables::Quantity *q = UnitTables::QuantityOf(m_quantity);
    // Without a known quantity there are no units to pick from, and the value is refused.
    if (!q)
        return false;
    // A unit beyond the short list is picked as the user would: after
    // ticking "Show full list of units".
    if ((value.fromTag > q->shortLast || value.toTag > q->shortLast) && !chkFullList->isHidden())
        chkFullList->setChecked(true);
    // A negative tag, or one not in the list, leaves that list's choice alone. The units are
    // picked before the value goes to its box.
    for (auto [list, tag] : {std::pair{cmbUnitFrom, value.fromTag}, std::pair{cmbUnitTo, value.toTag}})
        if (const int entry = list->findData(tag); tag >= 0 && entry >= 0)
            list->setCurrentIndex(entry);
    return ToolUi::TypeValue(value, {txtFrom});
}
