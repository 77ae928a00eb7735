#include "keycodes.h"

#include "charcodes.h"

#include <utility>

namespace KeyCodes {

namespace {

// Windows key codes by Qt key, for keys off the numeric keypad. Shifted
// symbols of the US layout name the key that types them.
constexpr std::pair<int, int> Named[] = {
    {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},      {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},      {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},         {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},       {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},       {Qt::Key_Print, 44},       {Qt::Key_SysReq, 44},
    {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},      {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91},    {Qt::Key_Super_R, 92},     {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145}, {Qt::Key_VolumeMute, 173},
    {Qt::Key_VolumeDown, 174}, {Qt::Key_VolumeUp, 175},  {Qt::Key_MediaNext, 176},
    {Qt::Key_MediaPrevious, 177}, {Qt::Key_MediaStop, 178}, {Qt::Key_MediaTogglePlayPause, 179},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},      {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},     {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},   {Qt::Key_Slash, 191},      {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},  {Qt::Key_ParenRight, 48},  {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},         {Qt::Key_NumberSign, 51},  {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},    {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56},   {Qt::Key_ParenLeft, 57},
};

// The operator keys of the numeric keypad.
constexpr std::pair<int, int> Keypad[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// Windows key codes of the main block by X/Wayland keycode (the key's place
// on a PC keyboard), for keys whose meaning Qt does not name in Latin terms
// (a Cyrillic or Greek layout's letters).
constexpr std::pair<quint32, int> Places[] = {
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'},
    {31, 'I'}, {32, 'O'}, {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'},
    {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'}, {46, 'L'}, {52, 'Z'}, {53, 'X'},
    {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'}, {20, 189}, {21, 187},
    {34, 219}, {35, 221}, {47, 186}, {48, 222}, {49, 192}, {51, 220}, {59, 188},
    {60, 190}, {61, 191}, {94, 226},
};

template <typename Table, typename K>
std::optional<int> find(const Table &table, K key)
{
    for (const auto &[k, code] : table)
        if (k == key)
            return code;
    return std::nullopt;
}

} // namespace

Native NativeOf(const QString &platformName)
{
    if (platformName == QLatin1String("windows"))
        return Native::WindowsVirtualKey;
    if (platformName == QLatin1String("xcb") || platformName == QLatin1String("wayland"))
        return Native::XkbKeycode;
    return Native::None;
}

std::optional<int> KeyCode(const KeyDown &key)
{
    if (key.native == Native::WindowsVirtualKey && key.nativeVirtualKey != 0)
        return int(key.nativeVirtualKey);
    // The digit row gives 48-57 on every Windows layout, also where its
    // unshifted characters are not digits (AZERTY); X keycodes 10-19 are it.
    if (key.native == Native::XkbKeycode && key.nativeScanCode >= 10 && key.nativeScanCode <= 19)
        return key.nativeScanCode == 19 ? '0' : int('1' + key.nativeScanCode - 10);

    const int k = key.qtKey;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k; // the same numbers as the Windows codes
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return key.keypad ? 96 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    if (key.keypad)
        if (const auto code = find(Keypad, k))
            return code;
    if (const auto code = find(Named, k))
        return code;
    if (key.native == Native::XkbKeycode)
        return find(Places, key.nativeScanCode);
    return std::nullopt;
}

int ShiftState(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Platforms differ in whether a modifier key's own press carries its
    // flag; on Windows it does, so the key counts itself here.
    int state = 0;
    if (modifiers & Qt::ShiftModifier || qtKey == Qt::Key_Shift)
        state |= 1;
    if (modifiers & Qt::ControlModifier || qtKey == Qt::Key_Control)
        state |= 2;
    if (modifiers & Qt::AltModifier || qtKey == Qt::Key_Alt)
        state |= 4;
    // Windows reports AltGr as Ctrl+Alt.
    if (modifiers & Qt::GroupSwitchModifier || qtKey == Qt::Key_AltGr)
        state |= 2 | 4;
    return state;
}

std::optional<int> CharacterCode(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;

    if (ctrl && !alt) {
        // The control characters that Windows types for Ctrl with these keys.
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
            return qtKey - Qt::Key_A + 1;
        switch (qtKey) {
        case Qt::Key_BracketLeft: return 27;
        case Qt::Key_Backslash: return 28;
        case Qt::Key_BracketRight: return 29;
        case Qt::Key_AsciiCircum: return 30;
        case Qt::Key_Underscore: return 31;
        case Qt::Key_Space: return 32;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 10;
        case Qt::Key_Backspace: return 127;
        default: return std::nullopt;
        }
    }
    // Alt alone makes menu keys, not characters; Ctrl+Alt is AltGr.
    if (alt && !ctrl)
        return std::nullopt;

    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Delete: return std::nullopt;
    default: break;
    }
    if (text.isEmpty())
        return std::nullopt;
    // A press that delivers several characters at once (a dead key followed by
    // one it cannot combine with) leaves the last of them on view.
    const int code = CharCodes::CodeOf(text.back());
    if (code < 32 || code == 127)
        return std::nullopt;
    return code;
}

} // namespace KeyCodes
