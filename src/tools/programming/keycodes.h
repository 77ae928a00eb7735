#pragma once
// What the key-code viewer shows of a key press: the Windows key code of the
// key itself, the Shift/Ctrl/Alt sum, and the 8-bit (Windows-1252) code of the
// character that the press produced. Qt reports keys by what they mean on the
// current layout; these routines turn that into the Windows numbers.
#include <QString>
#include <Qt>
#include <optional>

namespace KeyCodes {

// What the platform's native key numbers of a key event mean.
enum class Native {
    None,              // nothing usable (offscreen, synthetic events)
    WindowsVirtualKey, // nativeVirtualKey is the Windows key code itself
    XkbKeycode,        // nativeScanCode is an X/Wayland keycode (evdev + 8)
};

// The meaning of the native numbers on a Qt platform plug-in ("windows",
// "xcb", "wayland", ...).
Native NativeOf(const QString &platformName);

struct KeyDown
{
    int qtKey = 0;
    bool keypad = false; // the key is on the numeric keypad
    Native native = Native::None;
    quint32 nativeScanCode = 0;
    quint32 nativeVirtualKey = 0;
};

// The Windows key code: letters 65-90 and digits 48-57 whatever Shift does to
// them, F1-F24 112-135, Enter 13, Esc 27, Shift 16, Ctrl 17, Alt 18, arrows
// 37-40 and so on. Nothing for a key that has no Windows counterpart.
std::optional<int> KeyCode(const KeyDown &key);

// 1 for Shift, 2 for Ctrl, 4 for Alt, added up, as held when the key went
// down; a modifier key counts itself.
int ShiftState(int qtKey, Qt::KeyboardModifiers modifiers);

// The 8-bit code of the character a press produced (97 for a, 1 for Ctrl+A,
// 13 for Enter, 8 for Backspace), or nothing when it produced none (F1, the
// arrows, Delete, Alt+letter). A character outside Windows-1252 is 63 ("?").
std::optional<int> CharacterCode(int qtKey, Qt::KeyboardModifiers modifiers,
                                 const QString &text);

} // namespace KeyCodes
