#pragma once
// A label that reports clicks and double-clicks. It acts on a click, so it
// is also a button for the keyboard (Space or Enter while it has the focus)
// and for a screen reader, which reads its name and its caption.
#include <QLabel>

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

    // Sets the caption and tells a screen reader that it changed.
    void SetText(const QString &text);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
