#pragma once
// The Binary Selector dialog of the Binary Calculator: one 16-bit value shown
// as a binary, a hexadecimal and a decimal text and as 16 lamps, kept in step
// while any of them is edited. A modal dialog, not a tool window. The program
// has one: callers take it from Instance, set DefaultValue and CanChange,
// exec() it and then read BinarySelectorResult.
#include <QDialog>
#include <QString>
#include <QVector>

class BinaryLamp;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class BinarySelectorDialog : public QDialog
{
    Q_OBJECT
public:
    // The one selector, created on first use. It belongs to the owner's
    // top-level window (the main window), so it is gone before the
    // application is; a later caller in another top-level window takes it over.
    static BinarySelectorDialog *Instance(QWidget *owner);

    QString DefaultValue() const { return m_defaultValue; }
    void SetDefaultValue(const QString &value) { m_defaultValue = value; }

    // True for the editable selector, false for the read-only viewer.
    bool CanChange() const { return m_canChange; }
    void SetCanChange(bool canChange) { m_canChange = canChange; }

    // The binary text after OK, empty after any other way of closing.
    static QString BinarySelectorResult();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    explicit BinarySelectorDialog(QWidget *parent);

    void SetUp();
    void BuildLamps();
    void SetBoxesLocked(bool locked);
    void ShowBits(quint16 bits);
    void txtBinaryChange();
    void txtHexChange();
    void txtDecimalChange();
    void LampClick(int bit);
    void cmdOkClick();

    QString m_defaultValue;
    bool m_canChange = true;
    bool m_busy = false;
    quint16 m_bits = 0;

    QLabel *Label1;
    QToolButton *cmdBinary;
    QLineEdit *txtBinary;
    QLabel *Label2;
    QToolButton *cmdHex;
    QLineEdit *txtHex;
    QLabel *Label3;
    QToolButton *cmdDecimal;
    QLineEdit *txtDecimal;
    QLabel *Label4;
    QVector<BinaryLamp *> imgDigit; // index = bit; 0 is the rightmost
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
};
