#pragma once
// The Polar/Rectangular tool (the component calculator): X and Y components
// of a vector against its angle and radius, two of them typed and two
// computed.
#include "toolwindow.h"

#include "anglevalue.h"

#include <array>

class ClickLabel;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class PolarRectangularWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit PolarRectangularWindow(QWidget *parent = nullptr);

    // The first activation puts the window into its first mode, or the mode
    // and values taken back.
    void Activated() override;

    // The mode, the angle's unit and the boxes that are inputs in the mode.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void cmbTypeClick(int index);
    void txtVChange(int index);
    void lblAngleClick();
    void layoutValueBoxes();
    void takeNow(const WindowContents &contents);

    QComboBox *cmbType;
    QLabel *lblX;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    ClickLabel *lblAngle;
    std::array<QToolButton *, 4> cmdCopy{};
    std::array<QLineEdit *, 4> txtV{};

    int m_mode = 0;
    std::array<bool, 4> m_outputs{};
    AngleValue m_angle;
    bool m_initialised = false;
    bool m_busy = false;
    WindowContents m_taken; // taken back before the first activation
};
