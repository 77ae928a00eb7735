#pragma once
// The mark of the keyboard focus: a ring in the highlight colour around
// whichever control has the focus, in every window of the program. Styles
// show the focus their own way, and on some controls not at all (a read-only
// box has no caret, a picture button often no frame); the ring shows it on
// every control alike.
#include <QFocusFrame>

class FocusRing : public QFocusFrame
{
    Q_OBJECT
public:
    using QFocusFrame::QFocusFrame;

    // From now on the ring follows the focus.
    static void Install();

    // The control the ring stands around now, if any.
    static QWidget *Marked();

protected:
    void paintEvent(QPaintEvent *event) override;
};
