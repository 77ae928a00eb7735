#pragma once
// A value handed to a tool window in the window's own terms: the texts to
// type into its inputs and the entries to pick in its lists. The window takes
// it exactly as if the user had typed and picked it, and shows its result.
#include <QString>
#include <QStringList>

struct ToolValue
{
    // One text per input of the window, in reading order; an empty text
    // leaves its input as it is. A window whose inputs are prompts (the
    // colour window's name and hexadecimal entries) takes each as the answer
    // to that prompt.
    QStringList texts;
    // The entry to pick in the window's first and second list, by its tag:
    // a unit's index, or the base itself in the base converter. -1 leaves the
    // list as it is.
    int fromTag = -1;
    int toTag = -1;

    friend bool operator==(const ToolValue &, const ToolValue &) = default;
};
