/*
 * Shows the key code and shift state of each key pressed in a control of the window and, when the
 * press types a character, that character and its code. An event filter on the direct child
 * controls hands each press to KeyDown before the control handles it, and KeyDown fills the four
 * result boxes with what KeyCodes works out. The texts of those boxes are also what is saved and
 * put back as the window's contents.
 */
#include "keycodewindow.h"

#include "accessiblenames.h"
#include "charcodes.h"
#include "controls.h"
#include "toolui.h"
#include "twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// The platform's name settles once how the native codes of later key presses are to be read.
KeyCodeWindow::KeyCodeWindow(QWidget *parent)
    : ToolWindow(parent), m_native(KeyCodes::NativeOf(QGuiApplication::platformName()))
{
    setObjectName(QStringLiteral("frmKeyCode"));
    setWindowTitle(tr("ASCII Key Codes"));

    lbl = Controls::Label(this, "lbl", tr("Key Code"), 60, 120, 2004, 312);
    // Reads the box through the window when asked, since txtKeyCode is assigned further down.
    cmdCopy = ToolUi::MakeCopyButton(this, QStringLiteral("cmdCopy"),
                                     [this] { return txtKeyCode->text(); });
    Twips::Place(cmdCopy, 60, 360, 312, 312);
    txtKeyCode = Controls::ResultLine(this, "txtKeyCode", 360, 360, 612, 288);

    Label1 = Controls::Label(this, "Label1", tr("Shift"), 1200, 120, 2004, 312);
    Command1 = ToolUi::MakeCopyButton(this, QStringLiteral("Command1"),
                                      [this] { return txtShift->text(); });
    Twips::Place(Command1, 1200, 360, 312, 312);
    txtShift = Controls::ResultLine(this, "txtShift", 1500, 360, 612, 288);

    Label2 = Controls::Label(this, "Label2", tr("ASCII"), 2340, 120, 2004, 312);
    Command2 = ToolUi::MakeCopyButton(this, QStringLiteral("Command2"),
                                      [this] { return txtASCII->text(); });
    Twips::Place(Command2, 2340, 360, 312, 312);
    txtASCII = Controls::ResultLine(this, "txtASCII", 2640, 360, 612, 288);

    Label3 = Controls::Label(this, "Label3", tr("Character"), 3480, 120, 2004, 312);
    Command3 = ToolUi::MakeCopyButton(this, QStringLiteral("Command3"),
                                      [this] { return txtChr->text(); });
    Twips::Place(Command3, 3480, 360, 312, 312);
    txtChr = Controls::ResultLine(this, "txtChr", 3780, 360, 612, 288);

    const std::pair<QLabel *, std::pair<QLineEdit *, QToolButton *>> captioned[] = {
        {lbl, {txtKeyCode, cmdCopy}},
        {Label1, {txtShift, Command1}},
        {Label2, {txtASCII, Command2}},
        {Label3, {txtChr, Command3}}};
    for (const auto &[caption, controls] : captioned) {
        caption->setBuddy(controls.first);
        AccessibleNames::CopyButton(controls.second, caption);
    }

    // Every control reports its keys here first. A key a control does not
    // take goes on to this window itself, which has no filter, so each key is
    // seen once.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->installEventFilter(this);

    resize(Twips::ToPxX(4608, this), Twips::ToPxY(912, this));
}

namespace {
constexpr qint32 ContentsVersion = 1;
}

WindowContents KeyCodeWindow::GiveContents() const
{
    WindowContents contents;
    contents.Version = ContentsVersion;
    // The boxes' object names serve as the keys, so TakeContents finds a text again only while the
    // names stay the same.
    for (const QLineEdit *box : {txtKeyCode, txtShift, txtASCII, txtChr})
        contents.SetText(box->objectName(), box->text());
    return contents;
}

void KeyCodeWindow::TakeContents(const WindowContents &contents)
{
    if (contents.Version != ContentsVersion)
        return;
    for (QLineEdit *box : {txtKeyCode, txtShift, txtASCII, txtChr})
        if (const auto text = contents.Text(box->objectName()))
            box->setText(*text);
}

bool KeyCodeWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+Shift+Enter, which sends a result on in every other window, is
    // one more key to show here.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting a ShortcutOverride tells Qt to deliver the key as an ordinary press instead of
        // running a shortcut, so it reaches KeyDown.
        auto *key = static_cast<QKeyEvent *>(event);
        // The mask tests for Ctrl and Shift and lets other modifiers pass, such as the keypad flag
        // that comes with the keypad's Enter.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
                   == (Qt::ControlModifier | Qt::ShiftModifier))
            event->accept();
    }
    if (event->type() == QEvent::KeyPress)
        KeyDown(static_cast<const QKeyEvent *>(event));
    // The press is looked at, not taken: the base class decides whether it goes on to the control.
    return ToolWindow::eventFilter(watched, event);
}

void KeyCodeWindow::KeyDown(const QKeyEvent *event)
{
    const KeyCodes::KeyDown key{event->key(), event->modifiers().testFlag(Qt::KeypadModifier),
                                m_native, event->nativeScanCode(), event->nativeVirtualKey()};
    const std::optional<int> code = KeyCodes::KeyCode(key);
    // A key without a code empties the box, so the last key's number does not linger beside the
    // new shift state.
    txtKeyCode->setText(code ? QString::number(*code) : QString());
    txtShift->setText(QString::number(KeyCodes::ShiftState(event->key(), event->modifiers())));
    // Cleared first, because a key such as Shift alone types no character and would otherwise
    // leave the previous one standing.
    txtASCII->clear();
    txtChr->clear();

    // The character the press typed, as Windows would deliver it after the
    // key went down.
    if (const auto c = KeyCodes::CharacterCode(event->key(), event->modifiers(), event->text())) {
        // Typing a small "a" shows 97 here and the letter itself in the next box.
        txtASCII->setText(QString::number(*c));
        txtChr->setText(QString(CharCodes::CharOf(*c)));
    }
}
