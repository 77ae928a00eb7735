/*
 * Keeps one 16-bit value in step across three text boxes and a row of lamps, and hands the binary
 * text back through a string that outlives each showing. When the dialog is shown, SetUp clears
 * that string, applies what the caller set and calls txtBinaryChange to derive the other views
 * from the default. After that, an edit or a lamp click is converted by BinarySelector, and its
 * handler writes the other views with m_busy raised, so the signals this causes do not start
 * further conversions. Only OK stores an answer, after checking the text.
 */
#include "binaryselectordialog.h"

#include "accessiblenames.h"
#include "binaryselector.h"
#include "binarywidgets.h"
#include "controls.h"
#include "toolui.h"
#include "twips.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

// Built on first use and returned by reference, so SetUp and cmdOkClick write the same string that
// the static BinarySelectorResult reads.
QString &selectorResult()
{
    static QString result;
    return result;
}

constexpr int BinaryTypingLimit = 16;
constexpr double LampTop = 1680;
constexpr double LampSize = 300;
// Left edge of bit 0 in twips. Fifteen more lamps of 300 to its left put bit 15 at 4620 - 15 * 300
// = 120, in line with the labels.
constexpr double FirstLampLeft = 4620;

} // namespace

BinarySelectorDialog *BinarySelectorDialog::Instance(QWidget *owner)
{
    // QPointer turns null when the parent window deletes the dialog, so the next call makes a new
    // one instead of returning a dangling pointer.
    static QPointer<BinarySelectorDialog> selector;
    QWidget *top = owner ? owner->window() : nullptr;
    // When the top-level window differs, the flags are passed to setParent again: the one-argument
    // form drops the window type, and the dialog would become an embedded child.
    if (!selector)
        selector = new BinarySelectorDialog(top);
    else if (selector->parentWidget() != top)
        selector->setParent(top, selector->windowFlags());
    return selector;
}

QString BinarySelectorDialog::BinarySelectorResult() { return selectorResult(); }

BinarySelectorDialog::BinarySelectorDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmBinary"));
    setWindowTitle(tr("Binary Selector"));

    Label1 = Controls::Label(this, "Label1", tr("Binary"), 120, 60);
    // The lambda reads the box when it runs, not now, which is why the button can be made before
    // txtBinary is assigned. The two buttons below rely on the same thing.
    cmdBinary = ToolUi::MakeCopyButton(this, QStringLiteral("cmdBinary"),
                                       [this] { return txtBinary->text(); });
    Twips::Place(cmdBinary, 120, 300, 312, 312);
    txtBinary = Controls::InputLine(this, "txtBinary", 420, 300, 4512, 312);
    txtBinary->setFont(BinaryWidgets::BinaryFont());
    txtBinary->setMaxLength(BinaryTypingLimit);
    Label1->setBuddy(txtBinary);
    AccessibleNames::CopyButton(cmdBinary, Label1);

    Label2 = Controls::Label(this, "Label2", tr("Hexadecimal"), 120, 720);
    cmdHex = ToolUi::MakeCopyButton(this, QStringLiteral("cmdHex"),
                                    [this] { return txtHex->text(); });
    Twips::Place(cmdHex, 120, 960, 312, 312);
    txtHex = Controls::InputLine(this, "txtHex", 420, 960, 1752, 312);
    // Four hexadecimal digits are exactly 16 bits: FFFF is 65535.
    txtHex->setMaxLength(4);
    Label2->setBuddy(txtHex);
    AccessibleNames::CopyButton(cmdHex, Label2);

    Label3 = Controls::Label(this, "Label3", tr("Decimal"), 2280, 720);
    cmdDecimal = ToolUi::MakeCopyButton(this, QStringLiteral("cmdDecimal"),
                                        [this] { return txtDecimal->text(); });
    Twips::Place(cmdDecimal, 2280, 960, 312, 312);
    txtDecimal = Controls::InputLine(this, "txtDecimal", 2580, 960, 2352, 312);
    // 65535 needs five digits, but five digits can also spell numbers up to 99999, so the length
    // alone does not keep the value within 16 bits.
    txtDecimal->setMaxLength(5);
    Label3->setBuddy(txtDecimal);
    AccessibleNames::CopyButton(cmdDecimal, Label3);

    Label4 = Controls::Label(this, "Label4", tr("Graphical"), 120, 1440);

    // Lamp 0 is the designed one; the other fifteen are made from it when
    // the dialog is first shown.
    auto *lamp = new BinaryLamp(this);
    lamp->setObjectName(QStringLiteral("imgDigit(0)"));
    lamp->setToolTip(tr("Bit %1").arg(0));
    lamp->setAccessibleName(lamp->toolTip());
    Twips::Place(lamp, FirstLampLeft, LampTop, LampSize, LampSize);
    connect(lamp, &BinaryLamp::clicked, this, [this] { LampClick(0); });
    imgDigit.append(lamp);

    // The etched separator above the buttons.
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    Twips::Place(line, 0, 2220, 5112, 30);

    cmdOk = new QPushButton(tr("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    Twips::Place(cmdOk, 2700, 2400, 1032, 372);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    Twips::Place(cmdCancel, 3900, 2400, 1032, 372);

    // textChanged is emitted for setText as well as for typing, so each handler that fills another
    // box would set off that box's handler if m_busy did not stop it.
    connect(txtBinary, &QLineEdit::textChanged, this, &BinarySelectorDialog::txtBinaryChange);
    connect(txtHex, &QLineEdit::textChanged, this, &BinarySelectorDialog::txtHexChange);
    connect(txtDecimal, &QLineEdit::textChanged, this, &BinarySelectorDialog::txtDecimalChange);
    connect(cmdOk, &QPushButton::clicked, this, &BinarySelectorDialog::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(Twips::ToPxX(5112, this), Twips::ToPxY(2880, this));
}

void BinarySelectorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Running SetUp then would throw away what the user has entered.
    if (event->spontaneous())
        return;
    // Every showing starts afresh from what the caller set.
    SetUp();
    if (const QScreen *s = parentWidget() ? parentWidget()->screen() : screen()) {
        QRect r = geometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

// Prepares one showing from m_defaultValue and m_canChange, so the caller must set both before
// exec(). The same dialog is reused, so everything that depends on the mode is set both ways.
void BinarySelectorDialog::SetUp()
{
    // The answer stays empty unless OK sets it, whichever way the dialog closes.
    selectorResult().clear();
    // Held while the default is put in, so that setText does not convert. The conversion is then
    // called directly, because setText emits nothing when the text is the same as last time.
    m_busy = true;

    SetBoxesLocked(!m_canChange);
    cmdOk->setVisible(m_canChange);
    cmdCancel->setText(m_canChange ? tr("Cancel") : tr("Close"));
    cmdOk->setDefault(m_canChange);
    cmdCancel->setDefault(!m_canChange);
    for (BinaryLamp *lamp : imgDigit)
        lamp->setCursor(m_canChange ? Qt::PointingHandCursor : Qt::ArrowCursor);

    // Comes after the cursor loop, since new lamps copy lamp 0's cursor, and before the next loop,
    // which has to reach all sixteen.
    BuildLamps();
    for (BinaryLamp *lamp : imgDigit)
        lamp->SetChangeable(m_canChange);

    // A default longer than 16 characters (a sum with carry) is shown whole;
    // the limit only keeps typing from making the text longer.
    txtBinary->setMaxLength(qMax(BinaryTypingLimit, int(m_defaultValue.size())));
    // The limit must already be raised here: setText cuts to the maximum length, and a 17-digit
    // sum would lose its last digit.
    txtBinary->setText(m_defaultValue);
    m_busy = false;
    txtBinaryChange();

    txtBinary->setFocus(Qt::OtherFocusReason);
}

void BinarySelectorDialog::BuildLamps()
{
    // The lamps are kept between showings, so a second call must not add more.
    if (imgDigit.size() == 16)
        return;
    BinaryLamp *first = imgDigit.first();
    for (int i = 1; i < 16; ++i) {
        BinaryLamp *before = imgDigit.at(i - 1);
        auto *lamp = new BinaryLamp(this);
        lamp->setObjectName(QStringLiteral("imgDigit(%1)").arg(i));
        lamp->setToolTip(tr("Bit %1").arg(i));
        lamp->setAccessibleName(lamp->toolTip());
        // Placed from the previous lamp's pixel geometry rather than from twips, so that rounding
        // cannot open gaps or overlaps between neighbours.
        lamp->setGeometry(before->x() - before->width(), first->y(), first->width(),
                          first->height());
        lamp->setCursor(first->cursor());
        connect(lamp, &BinaryLamp::clicked, this, [this, i] { LampClick(i); });
        // A child created after its parent has become visible stays hidden until it is shown
        // explicitly.
        lamp->show();
        imgDigit.append(lamp);
    }
    // Tab goes through the lamps as they are read, bit 15 on the left first,
    // between the boxes above and the buttons below.
    setTabOrder(txtDecimal, imgDigit.last());
    // setTabOrder puts its second widget straight after its first, so the chain is built from
    // front to back, each call starting from the widget placed last.
    for (int i = 15; i > 0; --i)
        setTabOrder(imgDigit.at(i), imgDigit.at(i - 1));
    setTabOrder(imgDigit.first(), cmdOk);
    setTabOrder(cmdOk, cmdCancel);
}

void BinarySelectorDialog::SetBoxesLocked(bool locked)
{
    for (QLineEdit *box : {txtBinary, txtHex, txtDecimal})
        ToolUi::SetResultLook(box, locked);
}

// Remembers the value as well as showing it: m_bits is what the next lamp click starts from. With
// bits = 5 (binary 101), lamps 0 and 2 are lit.
void BinarySelectorDialog::ShowBits(quint16 bits)
{
    m_bits = bits;
    for (int i = 0; i < imgDigit.size(); ++i)
        imgDigit.at(i)->SetLit(bits >> i & 1);
}

void BinarySelectorDialog::txtBinaryChange()
{
    // Once a longer default is edited down, typing is held to 16 again.
    const int limit = qMax(BinaryTypingLimit, int(txtBinary->text().size()));
    // Runs even while m_busy is set, because other handlers also change this text. With a 17-digit
    // default, deleting one digit gives max(16, 16) = 16, below the current 17, so the limit
    // drops. It is never less than the text's length, so nothing is cut.
    if (limit < txtBinary->maxLength())
        txtBinary->setMaxLength(limit);
    if (m_busy)
        return;
    m_busy = true;
    const BinarySelector::Views v = BinarySelector::FromBinary(txtBinary->text());
    txtHex->setText(v.hex);
    txtDecimal->setText(v.decimal);
    ShowBits(v.bits);
    m_busy = false;
}

void BinarySelectorDialog::txtHexChange()
{
    if (m_busy)
        return;
    m_busy = true;
    // The hexadecimal box itself is not rewritten, so the user's text and cursor stay as they are
    // while typing. The binary and decimal handlers do the same for their own boxes.
    const BinarySelector::Views v = BinarySelector::FromHex(txtHex->text());
    txtBinary->setText(v.binary);
    txtDecimal->setText(v.decimal);
    ShowBits(v.bits);
    m_busy = false;
}

void BinarySelectorDialog::txtDecimalChange()
{
    if (m_busy)
        return;
    m_busy = true;
    const BinarySelector::Views v = BinarySelector::FromDecimal(txtDecimal->text());
    txtBinary->setText(v.binary);
    txtHex->setText(v.hex);
    ShowBits(v.bits);
    m_busy = false;
}

void BinarySelectorDialog::LampClick(int bit)
{
    // The lamp reports clicks in the read-only viewer too; this is where they are dropped.
    if (!m_canChange || m_busy)
        return;
    m_busy = true;
    // Exclusive or flips just the clicked bit: with m_bits = 5 and bit 1, 5 ^ 2 = 7. No box is
    // being typed in here, so all three are rewritten.
    const BinarySelector::Views v = BinarySelector::FromBits(quint16(m_bits ^ (1u << bit)));
    txtBinary->setText(v.binary);
    txtHex->setText(v.hex);
    txtDecimal->setText(v.decimal);
    ShowBits(v.bits);
    m_busy = false;
}

void BinarySelectorDialog::cmdOkClick()
{
    const QString text = txtBinary->text();
    // On refusal the dialog stays open with the text untouched, and the answer is still empty from
    // SetUp. Accepted text is stored as it stands in the box.
    if (!BinarySelector::IsAcceptable(text)) {
        ToolUi::ShowMessage(this, tr("You have not provided a valid binary number."),
                            QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    selectorResult() = text;
    accept();
}

// QDialog would reject on Esc, so a plain Esc is accepted here and goes no further. Other keys
// reach the base class, which lets Enter press the default button.
void BinarySelectorDialog::keyPressEvent(QKeyEvent *event)
{
    // No button answers Esc.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
