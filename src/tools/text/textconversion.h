#pragma once
// What the text conversion window does for each of its window types: caption,
// direction switch, transforms and input limit. Texts use CR LF.
#include "tooltype.h"

#include <QString>

namespace TextConversion {

using TextTransform = QString (*)(const QString &);

enum class Limit {
    None,          // the whole input is converted
    WithComma,     // "Text will be truncated to 10,000 characters."
    WithoutComma,  // "Text will be truncated to 10000 characters."
    PigLatin       // the comma message, tested on the input with a space appended
};

struct Tool
{
    ToolType windowType;
    QString caption;
    QString switchCaption; // empty: the switch is hidden and ignored
    TextTransform unticked;
    TextTransform ticked;
    Limit limit;
};

// The row of a window type, or null for a type the window does not serve.
const Tool *FindTool(int windowType);

// Step 2 of a conversion: the message to show (empty for none) and the text
// that the transform receives.
struct Input
{
    QString message;
    QString text;
};
Input ApplyLimit(int windowType, const QString &text);

// Step 3: the transform of the type and switch state (empty for an unknown type).
QString Transform(int windowType, bool ticked, const QString &text);

} // namespace TextConversion
