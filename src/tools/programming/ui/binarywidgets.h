#pragma once
// What the binary calculator and the binary selector share beyond the common
// controls: the face of their binary boxes and the selector's lamps.
#include <QFont>
#include <QWidget>

namespace BinaryWidgets {

// The face of the binary registers and of the selector's binary box: the
// designed "MS Sans Serif" at 9.6 points, or the system's sans serif where
// that face is missing.
QFont BinaryFont();

} // namespace BinaryWidgets

// One lamp of the binary selector: a green disc when its bit is set, a dark
// grey one when it is clear, inside a thin frame. Drawn, not a picture, so it
// stays crisp at any scale. It takes the focus, Space clicks it, and a
// screen reader meets it as a check box that is ticked while it is lit.
class BinaryLamp : public QWidget
{
    Q_OBJECT
public:
    explicit BinaryLamp(QWidget *parent = nullptr);

    bool IsLit() const { return m_lit; }
    void SetLit(bool lit);

    // Whether a click flips the bit (the editable selector) or does nothing
    // (the read-only viewer); a screen reader is told which.
    bool IsChangeable() const { return m_changeable; }
    void SetChangeable(bool changeable);

    // What a click does: reports it, for the selector to flip the bit.
    void Click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_lit = false;
    bool m_changeable = true;
};
