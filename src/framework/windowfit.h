#pragma once
// How small a tool window may become and how wide it opens. A window lays its
// controls out by hand from its inner size; these sizes are found by laying it
// out at trial sizes and looking at what its controls then show:
//  - the minimum is the smallest inner size at which every control still
//    shows and works as it does at the size the window opens at: inside the
//    window with the margin it had there, no smaller than it needs (a label or
//    check box its whole text, a text box a few characters, a multi-line box
//    a few lines; any other control its full size) and clear of every control
//    it was clear of. A window whose layout does not follow its size thus
//    cannot be made smaller than that size;
//  - the opening size is the size the window opens at, made wider (then
//    taller) where a control does not show there whole, or a one-line result
//    box would not show the longest result its tool gives for ordinary inputs.
#include <QSize>
#include <QString>

class QLineEdit;
class QWidget;
class ToolWindow;

namespace WindowFit {

// The longest result this one-line box shows for ordinary inputs.
void SetLongestResult(QLineEdit *box, const QString &text);

// A control that keeps working down to this size (twips), though its kind
// would keep it at its full size (a browser, a picture that scales).
void SetUsableSize(QWidget *control, double twipsWidth, double twipsHeight);

// The width a one-line box needs to show this text whole, in pixels.
int WidthToShow(const QLineEdit *box, const QString &text);

struct Sizes
{
    QSize minimum; // inner size, pixels
    QSize opening; // inner size, pixels; at least the reference
};

// Measures a shown window against its layout at `reference`, the inner size
// in pixels that it opens at; it is laid out at its own size again afterwards.
Sizes MeasureNow(ToolWindow *window, QSize reference);

// The same, kept: windows of one class and type measure alike under one
// font, screen and style, so a second window of them is given the answer
// without laying anything out.
Sizes Measure(ToolWindow *window, QSize reference);

} // namespace WindowFit
