#pragma once
// The unit conversion tools (Speed, Distance, Mass, Time, Angles, Volume,
// Temperature, Cooking): a value typed above is converted from the unit
// chosen above to the unit chosen below.
#include "toolwindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

class UnitConverterWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit UnitConverterWindow(QWidget *parent = nullptr);

    void SetWindowType(int type) override;
    // The value, the two units and the full-list switch.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;
    // Picks the two units by their indexes, showing the full list when one
    // of them is only there, then types the number.
    bool TakeValue(const ToolValue &value) override;

    // Fills both unit lists with the quantity's short or full list and selects
    // the units chosen before, or the defaults.
    void FillUnitLists(int quantity);
    // Recomputes the result from the input and the two selected units.
    void ConvertValue();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void txtFromChange();

    QLineEdit *txtFrom;
    QComboBox *cmbUnitFrom;
    QToolButton *cmdCopy;
    QLineEdit *txtTo;
    QComboBox *cmbUnitTo;
    QCheckBox *chkFullList;

    int m_quantity = 0;
    bool m_busy = false;
};
