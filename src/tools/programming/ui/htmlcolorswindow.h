#pragma once
// The HTML Colors tool: a grid of the named colours, a grid of the safe
// colours and a red/green/blue mixer on three pages, kept in step.
#include "colortable.h"
#include "toolwindow.h"

#include <QColor>
#include <QSize>
#include <optional>

class ColorGridView;
class PixelCanvas;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTabWidget;
class QTimer;
class QToolButton;

class HtmlColorsWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit HtmlColorsWindow(QWidget *parent = nullptr);

    void SetWindowType(int type) override;

    // Each activation redraws both grids and comes back showing "Black";
    // the first one after contents were taken back shows their colour.
    void Activated() override;

    // The page shown and the colour selected.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;
    // Takes the first text as the answer to the name entry and the second as
    // the answer to the hexadecimal entry, each shown on its page. Before its
    // first activation, which shows "Black", the window keeps the value for
    // right after it.
    bool TakeValue(const ToolValue &value) override;

private:
    enum Source { NamedPicked = 0, SafePicked = 1, ComponentsChanged = 2 };

    bool DrawGrids();
    void DrawNamedMark(const QColor &colour);
    void DrawSafeMark(const QColor &colour);
    void EraseMarks();
    // `picked` is the cell picked, for a named or a safe source.
    void UpdateColors(Source source, int picked = 0);
    void SetBars(ColorTable::Components c);

    void pictureMouseDown(PixelCanvas *picture, QPointF position);
    void componentChange(QScrollBar *bar, QLabel *label, const QString &caption);
    void cmdInputClick();
    void cmdHexClick();
    void takeNameAnswer(const QString &answer);
    void takeHexAnswer(const QString &answer);
    void cmdDecClick();
    void SetComponentsFromValue(qint32 value);
    void tmTimer();
    void showTaken(const WindowContents &contents);

    QTabWidget *tab;
    ColorGridView *pctColors;
    QLineEdit *txtColorName;
    QLineEdit *txtColorHex;
    QLineEdit *txtColorDecimal;
    ColorGridView *pctSafe;
    QLineEdit *txtSafeCode;
    QLineEdit *txtSafeDecimal;
    QWidget *pctExact;
    QLabel *lblRed;
    QLabel *lblGreen;
    QLabel *lblBlue;
    QScrollBar *Red;
    QScrollBar *Green;
    QScrollBar *Blue;
    QLineEdit *txtComponentHex;
    QLineEdit *txtComponentDecimal;
    QTimer *tm;

    int m_named = 0; // selected cells, as table indexes (row by row)
    int m_safe = 0;
    QSize m_namedCell;
    QSize m_safeCell;
    bool m_blinkOn = false;
    bool m_busy = false;
    bool m_activated = false;
    WindowContents m_taken; // its colour waits for the next activation
    std::optional<ToolValue> m_pendingValue;
};
