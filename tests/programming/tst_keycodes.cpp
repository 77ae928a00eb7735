// Turning Qt's key events into the Windows numbers the key-code viewer shows.
#include "keycodes.h"
#include "testmain.h"

#include <QTest>

using namespace KeyCodes;

// Lets Native travel through a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(KeyCodes::Native)

class KeyCodesTest : public QObject
{
    Q_OBJECT

private slots:
    void keyCode_data();
    void keyCode();
    void nativeOf();
    void shiftState_data();
    void shiftState();
    void characterCode_data();
    void characterCode();
};

void KeyCodesTest::keyCode_data()
{
    // Streamed values must have exactly the type of their column, which is why the rows cast keys
    // to int and write 0u.
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    // Tells which of the next two columns counts: scanCode for XkbKeycode, virtualKey for
    // WindowsVirtualKey, neither for None.
    QTest::addColumn<Native>("native");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<uint>("virtualKey");
    QTest::addColumn<int>("code"); // -1: none

    const Native none = Native::None;
    const Native xkb = Native::XkbKeycode;
    const Native win = Native::WindowsVirtualKey;

    // Windows numbers letter and digit keys by their upper-case ASCII character, so an unshifted a
    // gives 65, not 97.
    QTest::newRow("a") << int(Qt::Key_A) << false << none << 0u << 0u << 65;
    QTest::newRow("z") << int(Qt::Key_Z) << false << none << 0u << 0u << 90;
    QTest::newRow("digit 0") << int(Qt::Key_0) << false << none << 0u << 0u << 48;
    QTest::newRow("digit 9") << int(Qt::Key_9) << false << none << 0u << 0u << 57;
    QTest::newRow("F1") << int(Qt::Key_F1) << false << none << 0u << 0u << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << false << none << 0u << 0u << 123;
    QTest::newRow("Enter") << int(Qt::Key_Return) << false << none << 0u << 0u << 13;
    // Both Enter keys share 13; the keypad flag makes no difference to them.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << none << 0u << 0u << 13;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false << none << 0u << 0u << 27;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << none << 0u << 0u << 8;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << false << none << 0u << 0u << 9;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, which has to lead back to the Tab
    // key's 9.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << false << none << 0u << 0u << 9;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << false << none << 0u << 0u << 16;
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << false << none << 0u << 0u << 17;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << false << none << 0u << 0u << 18;
    QTest::newRow("left") << int(Qt::Key_Left) << false << none << 0u << 0u << 37;
    QTest::newRow("up") << int(Qt::Key_Up) << false << none << 0u << 0u << 38;
    QTest::newRow("right") << int(Qt::Key_Right) << false << none << 0u << 0u << 39;
    QTest::newRow("down") << int(Qt::Key_Down) << false << none << 0u << 0u << 40;
    QTest::newRow("space") << int(Qt::Key_Space) << false << none << 0u << 0u << 32;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << false << none << 0u << 0u << 46;
    QTest::newRow("Home") << int(Qt::Key_Home) << false << none << 0u << 0u << 36;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << false << none << 0u << 0u << 34;
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << false << none << 0u << 0u << 20;
    // Shift+1 reaches Qt as "!"; the key is still the 1 key.
    QTest::newRow("shifted 1 on US layout") << int(Qt::Key_Exclam) << false << none << 0u << 0u << 49;
    QTest::newRow("shifted 0 on US layout") << int(Qt::Key_ParenRight) << false << none << 0u << 0u << 48;
    // Punctuation keys have numbers unrelated to their character: "-" is character 45 but key 189.
    // Passing the character through would clash, as the apostrophe's 39 is the right arrow.
    QTest::newRow("minus") << int(Qt::Key_Minus) << false << none << 0u << 0u << 189;
    QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << false << none << 0u << 0u << 186;
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << false << none << 0u << 0u << 222;
    // The keypad has codes of its own.
    QTest::newRow("keypad 0") << int(Qt::Key_0) << true << none << 0u << 0u << 96;
    // Keypad digits count up from 96, so 9 gives 96 + 9 = 105 instead of the digit row's 57.
    QTest::newRow("keypad 9") << int(Qt::Key_9) << true << none << 0u << 0u << 105;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << none << 0u << 0u << 109;
    QTest::newRow("keypad star") << int(Qt::Key_Asterisk) << true << none << 0u << 0u << 106;
    // Without the keypad flag a star is Shift+8 on a US layout, so the answer is the 8 key's 56
    // instead of 106.
    QTest::newRow("star off the keypad") << int(Qt::Key_Asterisk) << false << none << 0u << 0u << 56;
    // Some layouts put a comma on the keypad's decimal key; its code stays 110.
    QTest::newRow("keypad decimal comma") << int(Qt::Key_Comma) << true << none << 0u << 0u << 110;
    // The keypad flag shifts digits and signs only in these rows: Home keeps 36 with or without
    // it.
    QTest::newRow("keypad Home") << int(Qt::Key_Home) << true << none << 0u << 0u << 36;
    QTest::newRow("unknown key") << int(Qt::Key_unknown) << false << none << 0u << 0u << -1;
    QTest::newRow("no key") << 0 << false << none << 0u << 0u << -1;
    // X keycodes: the digit row is digits whatever the layout makes of it.
    QTest::newRow("AZERTY 1 key gives &") << int(Qt::Key_Ampersand) << false << xkb << 10u << 0u << 49;
    // The digit row runs from keycode 10 for the 1 key to 19 for the 0 key. Counting up from 49
    // would give 58 for the last one, so 0 needs its own case and gives 48.
    QTest::newRow("digit row 0 key") << int(Qt::Key_Agrave) << false << xkb << 19u << 0u << 48;
    // Qt has no usable key here, so the position decides: keycode 38 is where a US keyboard has A.
    QTest::newRow("Cyrillic letter on the A key") << int(Qt::Key_unknown) << false << xkb << 38u << 0u << 65;
    // A keycode with no known position gives no code at all.
    QTest::newRow("keycode without a place") << int(Qt::Key_unknown) << false << xkb << 200u << 0u << -1;
    // Keycode 24 is the Q position on a US keyboard, but the layout says A. For letters the Qt key
    // wins, giving 65 and not 81.
    QTest::newRow("a named key ignores the keycode") << int(Qt::Key_A) << false << xkb << 24u << 0u << 65;
    // The same 38 as in the Cyrillic row, but with Native::None it must not be read as a position.
    QTest::newRow("keycodes mean nothing elsewhere") << int(Qt::Key_unknown) << false << none << 38u << 0u << -1;
    // On Windows the platform hands over the code itself.
    QTest::newRow("Windows code wins") << int(Qt::Key_Agrave) << false << win << 0u << 192u << 192;
    // A virtual key of 0 counts as not given, so the Qt key decides after all.
    QTest::newRow("Windows without a code") << int(Qt::Key_A) << false << win << 0u << 0u << 65;
}

void KeyCodesTest::keyCode()
{
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(Native, native);
    QFETCH(uint, scanCode);
    QFETCH(uint, virtualKey);
    QFETCH(int, code);
    // The braces fill the argument in the order Qt key, keypad flag, native kind, scan code,
    // virtual key. An empty result becomes -1, so one int column can also express "no code".
    const std::optional<int> got = KeyCode({qtKey, keypad, native, scanCode, virtualKey});
    QCOMPARE(got.value_or(-1), code);
}

void KeyCodesTest::nativeOf()
{
    // The strings are Qt platform plugin names. X11 and Wayland both number keys the xkb way,
    // while "offscreen" has no native codes to offer.
    QCOMPARE(NativeOf(QStringLiteral("windows")), Native::WindowsVirtualKey);
    QCOMPARE(NativeOf(QStringLiteral("xcb")), Native::XkbKeycode);
    QCOMPARE(NativeOf(QStringLiteral("wayland")), Native::XkbKeycode);
    QCOMPARE(NativeOf(QStringLiteral("offscreen")), Native::None);
}

void KeyCodesTest::shiftState_data()
{
    // The state is a sum of bits: Shift 1, Ctrl 2, Alt 4. All three together make 7.
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("state");

    QTest::newRow("plain a") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
    QTest::newRow("Shift+A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << 2;
    QTest::newRow("Alt+A") << int(Qt::Key_A) << int(Qt::AltModifier) << 4;
    QTest::newRow("all three") << int(Qt::Key_A)
                               << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 7;
    // A modifier's own press may arrive without its flag, so the key itself has to contribute the
    // bit.
    QTest::newRow("Shift's own press, flag missing") << int(Qt::Key_Shift) << int(Qt::NoModifier) << 1;
    // Key and flag both say Shift here. The bits are combined, not added, so the state stays 1 and
    // does not become 2.
    QTest::newRow("Shift's own press, flag given") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl's own press") << int(Qt::Key_Control) << int(Qt::NoModifier) << 2;
    // Alt's 4 comes from the key, Shift's 1 from the flags: 5.
    QTest::newRow("Alt with Shift held") << int(Qt::Key_Alt) << int(Qt::ShiftModifier) << 5;
    QTest::newRow("AltGr is Ctrl+Alt") << int(Qt::Key_AltGr) << int(Qt::NoModifier) << 6;
    QTest::newRow("keypad flag counts nothing") << int(Qt::Key_5) << int(Qt::KeypadModifier) << 0;
}

void KeyCodesTest::shiftState()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(int, state);
    QCOMPARE(ShiftState(qtKey, Qt::KeyboardModifiers(modifiers)), state);
}

void KeyCodesTest::characterCode_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    // String literals streamed into this column are read as UTF-8, so the escapes for the euro
    // sign and others arrive as single characters.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: none

    // Held as int to match the column type; combining them with | keeps them int.
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;

    QTest::newRow("a") << int(Qt::Key_A) << none << "a" << 97;
    QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << "A" << 65;
    // Platforms give Ctrl+A's text as "\x01" or as "a"; Windows types 1.
    QTest::newRow("Ctrl+A as a control character") << int(Qt::Key_A) << ctrl << "\x01" << 1;
    QTest::newRow("Ctrl+A as a letter") << int(Qt::Key_A) << ctrl << "a" << 1;
    // Ctrl with a letter gives its place in the alphabet, Z being 26, and Shift does not alter it.
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << (ctrl | shift) << "Z" << 26;
    // With no text to go by, the code comes from the key: "[" is 91, and its low five bits are 27.
    QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << ctrl << "" << 27;
    // Ctrl changes what these keys type: Enter goes from 13 to 10, Backspace in the next row from
    // 8 to 127.
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << ctrl << "" << 10;
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "" << 127;
    QTest::newRow("Ctrl+1 types nothing") << int(Qt::Key_1) << ctrl << "1" << -1;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << 13;
    // The key alone is enough for Enter, since not every event brings text.
    QTest::newRow("Enter without text") << int(Qt::Key_Return) << none << "" << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << none << "\r" << 13;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << "\x1b" << 27;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << 9;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << "" << 9;
    // The text is character 127, yet the Delete key types nothing, so the key has to overrule the
    // text.
    QTest::newRow("Delete types nothing") << int(Qt::Key_Delete) << none << "\x7f" << -1;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << "" << -1;
    QTest::newRow("arrow") << int(Qt::Key_Left) << none << "" << -1;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << none << "" << -1;
    // Alt without Ctrl suppresses the character even though the event carries "a".
    QTest::newRow("Alt+A is a menu key") << int(Qt::Key_A) << alt << "a" << -1;
    // Ctrl and Alt together stand for AltGr, so the text counts again and the Ctrl rule for
    // letters, which would make E a 5, must not apply. The euro sign is 128 in Windows-1252, not
    // its Unicode 8364.
    QTest::newRow("AltGr+E as Ctrl+Alt") << int(Qt::Key_E) << (ctrl | alt) << "\u20ac" << 128;
    QTest::newRow("euro") << int(Qt::Key_unknown) << none << "\u20ac" << 128;
    QTest::newRow("e acute") << int(Qt::Key_Eacute) << none << "\u00e9" << 233;
    // A character that Windows-1252 lacks becomes "?", which is 63.
    QTest::newRow("outside the code page") << int(Qt::Key_unknown) << none << "\u0434" << 63;
    // This character takes two UTF-16 units in a QString but still gives a single 63.
    QTest::newRow("outside the 16-bit range") << int(Qt::Key_unknown) << none << "\U0001F600" << 63;
    // The text holds two characters, the accent and the letter; the last one is reported, q being
    // 113.
    QTest::newRow("dead key then a letter it cannot take") << int(Qt::Key_Q) << none << "\u00b4q" << 113;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << 32;
    // Control text counts only from a key that is known to type it or with Ctrl held; here there
    // is neither.
    QTest::newRow("stray control text") << int(Qt::Key_unknown) << none << "\x02" << -1;
}

void KeyCodesTest::characterCode()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(CharacterCode(qtKey, Qt::KeyboardModifiers(modifiers), text).value_or(-1), code);
}

KESTRIX_TEST_MAIN(KeyCodesTest);
#include "tst_keycodes.moc"
