#pragma once
// The resize rule most tool windows share: the main input keeps equal margins
// left and right; a result box to the right of a copy button is as wide as the
// input less the button; any other box of the column takes the width of the
// box above it. Heights are left alone, and a step that would give a negative
// width is skipped.
#include <initializer_list>

class QWidget;

namespace ResizeRule {

struct Box
{
    QWidget *box;
    QWidget *copyButton = nullptr; // the button on its left, for result boxes
};

void Apply(double innerWidth, QWidget *mainInput, std::initializer_list<Box> column);

} // namespace ResizeRule
