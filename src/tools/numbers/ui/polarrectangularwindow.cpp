/*
 * Computes two of four vector values from the other two, in a mode picked from a list. The mode
 * sets m_outputs, which decides which boxes look like results, which are saved and which
 * txtVChange may write. The angle is held in m_angle as well as in its box, so a change of unit
 * restates it without reading the box back. Until the first Activated has picked a mode, box
 * changes compute nothing and restored contents wait in m_taken.
 */
#include "polarrectangularwindow.h"

#include "accessiblenames.h"
#include "clicklabel.h"
#include "componentcalc.h"
#include "controls.h"
#include "numbertext.h"
#include "pisymbolbox.h"
#include "selectall.h"
#include "toolui.h"
#include "twips.h"
#include "windowfit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <utility>

PolarRectangularWindow::PolarRectangularWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmConvert3"));
    setWindowTitle(tr("Component Calculator"));

    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->addItems(ComponentCalc::ModeNames());
    cmbType->setCurrentIndex(-1); // the first activation picks the first mode
    Twips::Place(cmbType, 120, 60, 3672, 288);

    const double tops[4] = {780, 1440, 2100, 2760};
    // The angle box is 420 narrower than the others to make room for the unit label, which starts
    // at 2220 in the same row.
    const double widths[4] = {2232, 2232, 1812, 2232};
    lblX = Controls::Label(this, "lblX", tr("X Component"), 120, 540);
    Label1 = Controls::Label(this, "Label1", tr("Y Component"), 120, 1200);
    Label2 = Controls::Label(this, "Label2", tr("Angle"), 120, 1860);
    Label3 = Controls::Label(this, "Label3", tr("Radius"), 120, 2520);

    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "txtV(" + QByteArray::number(i) + ')';
        QLineEdit *box = Controls::LineEdit(this, name.constData(), 420, tops[i], widths[i], 312);
        txtV[i] = box;
        cmdCopy[i] = ToolUi::MakeCopyButton(this, QStringLiteral("cmdCopy(%1)").arg(i),
                                            [box] { return box->text(); });
        Twips::Place(cmdCopy[i], 120, tops[i], 312, 312);
        PiSymbolBox::Install(box);
        SelectAllOnFocus::Install(box, SelectAllOnFocus::EndShiftHome);
        // The index is captured by value, as i is gone when the signal comes. Changes before the
        // first activation reach txtVChange but return at once.
        connect(box, &QLineEdit::textChanged, this, [this, i] { txtVChange(i); });
    }
    // Components at their longest in short number text, the angle in long.
    for (int i : {ComponentCalc::X, ComponentCalc::Y, ComponentCalc::Radius})
        WindowFit::SetLongestResult(txtV[i], NumberText::ShortNumberText(-0.000123456789));
    WindowFit::SetLongestResult(txtV[ComponentCalc::Angle],
                                NumberText::LongNumberText(-0.000123456789012345));

    lblAngle = new ClickLabel(ComponentCalc::FirstUnit(), this);
    lblAngle->setObjectName(QStringLiteral("lblAngle"));
    lblAngle->setFrameShape(QFrame::Box);
    lblAngle->setAlignment(Qt::AlignCenter);
    Twips::Place(lblAngle, 2220, 2100, 432, 312);

    // Names for a screen reader: each box by its caption, each copy button
    // by what it copies; the list and the unit label have no caption.
    AccessibleNames::List(cmbType, tr("Calculation"));
    QLabel *captions[4] = {lblX, Label1, Label2, Label3};
    for (int i = 0; i < 4; ++i) {
        captions[i]->setBuddy(txtV[i]);
        AccessibleNames::CopyButton(cmdCopy[i], captions[i]);
    }
    txtV[ComponentCalc::Angle]->setAccessibleDescription(tr("Type p for pi, as in p/2"));
    lblAngle->setAccessibleName(tr("Angle unit"));
    lblAngle->setAccessibleDescription(tr("Switches the angle between radians, degrees and grads"));
    // Reading order: each copy button before its box, the unit after the
    // angle. Boxes that are results leave the Tab order (layoutValueBoxes).
    QWidget *previous = cmbType;
    for (int i = 0; i < 4; ++i) {
        setTabOrder(previous, cmdCopy[i]);
        setTabOrder(cmdCopy[i], txtV[i]);
        previous = txtV[i];
        if (i == ComponentCalc::Angle) {
            setTabOrder(txtV[i], lblAngle);
            previous = lblAngle;
        }
    }

    // Connected only after the list was filled and set to -1, so no mode is chosen during
    // construction.
    connect(cmbType, &QComboBox::currentIndexChanged, this, &PolarRectangularWindow::cmbTypeClick);
    connect(lblAngle, &ClickLabel::clicked, this, &PolarRectangularWindow::lblAngleClick);
    connect(lblAngle, &ClickLabel::doubleClicked, this, &PolarRectangularWindow::lblAngleClick);

    resize(Twips::ToPxX(4920, this), Twips::ToPxY(3216, this));
}

void PolarRectangularWindow::Activated()
{
    // This window has nothing to report on activation beyond its first one.
    if (m_initialised)
        return;
    m_angle = AngleValue();
    // setCurrentIndex sends no signal when the index stays the same, so with entry 0 already
    // current the slot is called directly; otherwise the signal calls it.
    if (cmbType->currentIndex() == 0)
        cmbTypeClick(0);
    else
        cmbType->setCurrentIndex(0);
    // Must come before takeNow, whose box changes would otherwise be ignored by txtVChange and
    // leave the outputs uncomputed.
    m_initialised = true;
    if (!m_taken.IsEmpty())
        takeNow(std::exchange(m_taken, WindowContents()));
}

namespace {
constexpr qint32 ContentsVersion = 1;

QString boxName(int i) { return QStringLiteral("txtV(%1)").arg(i); }
} // namespace

WindowContents PolarRectangularWindow::GiveContents() const
{
    // A window that was never activated hands back what it was given, so its saved state survives
    // unopened.
    if (!m_initialised)
        return m_taken;
    WindowContents contents;
    contents.Version = ContentsVersion;
    contents.SetNumber(QStringLiteral("cmbType"), m_mode);
    contents.SetText(QStringLiteral("lblAngle"), lblAngle->text());
    // Outputs are left out because they are computed again from the inputs.
    for (int i = 0; i < 4; ++i)
        if (!m_outputs[i])
            contents.SetText(boxName(i), txtV[i]->text());
    return contents;
}

void PolarRectangularWindow::TakeContents(const WindowContents &contents)
{
    if (contents.Version != ContentsVersion)
        return;
    if (m_initialised)
        takeNow(contents);
    else
        m_taken = contents;
}

// The mode first, then the unit (the angle box is read in it), then the
// inputs, each of which recomputes the outputs as typing would.
void PolarRectangularWindow::takeNow(const WindowContents &contents)
{
    // The signal runs cmbTypeClick before this call returns, so m_outputs below already belongs to
    // the restored mode. If the mode is unchanged no signal comes, and the flags are right as they
    // stand.
    if (const auto mode = contents.Number(u"cmbType", 0, ComponentCalc::ModeCount - 1))
        cmbType->setCurrentIndex(int(*mode));
    if (const auto unit = contents.Text(u"lblAngle")) {
        // Only one of the label's own captions.
        QString caption = ComponentCalc::FirstUnit();
        // Walks at most three steps on from the first unit and stops at a match; a text that
        // matches none leaves the label unchanged.
        for (int i = 0; i < 3 && caption != *unit; ++i)
            caption = ComponentCalc::NextUnit(caption);
        if (caption == *unit)
            lblAngle->setText(caption);
    }
    for (int i = 0; i < 4; ++i)
        if (!m_outputs[i])
            if (const auto text = contents.Text(boxName(i)))
                PiSymbolBox::SetText(txtV[i], *text);
}

void PolarRectangularWindow::cmbTypeClick(int index)
{
    // The list reports -1 when nothing is selected; the mode then stays as it was.
    if (index < 0 || index >= ComponentCalc::ModeCount)
        return;
    m_mode = index;
    m_outputs = ComponentCalc::OutputFlags(index);
    // Only the roles of the boxes change here. No value is computed until a box next changes.
    layoutValueBoxes();
}

void PolarRectangularWindow::layoutValueBoxes()
{
    bool focusGiven = false;
    // All rows end at the list's right edge. With the list at 120 and 3672 wide that is 3792: an
    // input starts at 120 and is 3672 wide, an output starts at 432, after its copy button, and is
    // 3360 wide.
    const double right = Twips::Width(cmbType) + Twips::Left(cmbType);
    for (int i = 0; i < 4; ++i) {
        QLineEdit *box = txtV[i];
        const bool output = m_outputs[i];
        ToolUi::SetResultLook(box, output);
        cmdCopy[i]->setVisible(output);
        if (output) {
            box->setFocusPolicy(Qt::ClickFocus); // out of the tab order
            Twips::SetLeft(box, Twips::Left(cmdCopy[i]) + Twips::Width(cmdCopy[i]));
        } else {
            box->setFocusPolicy(Qt::StrongFocus);
            Twips::SetLeft(box, Twips::Left(cmdCopy[i]));
            // Only the topmost input gets the focus, so typing can start there after a mode
            // change.
            if (!focusGiven) {
                box->setFocus();
                focusGiven = true;
            }
        }
        double width = right - Twips::Left(box);
        // The angle box ends short by the label's width in either role, 3792 - 432 = 3360 in the
        // example, so the label need not move when the mode changes.
        if (i == ComponentCalc::Angle)
            width -= Twips::Width(lblAngle);
        Twips::SetWidth(box, width);
    }
}

void PolarRectangularWindow::txtVChange(int index)
{
    // Writing an output below fires textChanged and comes back here; m_busy stops that from
    // starting another round or feeding a computed angle text through SetAngle.
    if (m_busy || !m_initialised)
        return;
    m_busy = true;
    // Has to happen before Compute, which takes m_angle along with the texts.
    if (index == ComponentCalc::Angle)
        ComponentCalc::SetAngle(m_angle, lblAngle->text(), txtV[index]->text());
    ComponentCalc::Texts boxes;
    for (int i = 0; i < 4; ++i)
        boxes[i] = txtV[i]->text();
    const ComponentCalc::Texts result =
        ComponentCalc::Compute(m_mode, boxes, lblAngle->text(), m_angle);
    // Equal text is not set again, since setText would move the caret and drop the selection.
    for (int i = 0; i < 4; ++i)
        if (m_outputs[i] && txtV[i]->text() != result[i])
            PiSymbolBox::SetText(txtV[i], result[i]);
    m_busy = false;
}

void PolarRectangularWindow::lblAngleClick()
{
    if (m_busy)
        return;
    // Keeps the new angle text from being read back into m_angle, so repeated unit changes all
    // start from the same held angle and do not add up rounding.
    m_busy = true;
    const QString unit = ComponentCalc::NextUnit(lblAngle->text());
    lblAngle->SetText(unit);
    QLineEdit *box = txtV[ComponentCalc::Angle];
    PiSymbolBox::SetText(box, ComponentCalc::AngleText(m_angle, unit));
    SelectAllOnFocus::Focus(box, SelectAllOnFocus::HomeShiftEnd);
    m_busy = false;
}

void PolarRectangularWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    const double w = InnerWidth();
    // The left margin is repeated on the right: an inner width of 4920 gives 4920 - 240 = 4680.
    Twips::SetWidth(cmbType, w - 2 * Twips::Left(cmbType));
    const double right = Twips::Width(cmbType) + Twips::Left(cmbType);
    // Left edges stay where layoutValueBoxes put them for the mode; only the widths follow the
    // window.
    for (QLineEdit *box : txtV)
        Twips::SetWidth(box, right - Twips::Left(box));
    QLineEdit *angleBox = txtV[ComponentCalc::Angle];
    // Takes the label's width off the full width just set, so it has to follow the loop. The label
    // then starts where the box ends and closes the row at the common right edge.
    Twips::SetWidth(angleBox, Twips::Width(angleBox) - Twips::Width(lblAngle));
    Twips::SetLeft(lblAngle, Twips::Left(angleBox) + Twips::Width(angleBox));
}
