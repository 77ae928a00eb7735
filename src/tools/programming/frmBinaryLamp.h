#pragma once
// One lamp of the binary selector: a green disc when its bit is set, a dark
// grey one when it is clear, inside a thin frame. Drawn, not a picture, so it
// stays crisp at any scale.
#include <QWidget>

class BinaryLamp : public QWidget
{
    Q_OBJECT
public:
    explicit BinaryLamp(QWidget *parent = nullptr);

    bool IsLit() const { return m_lit; }
    void SetLit(bool lit);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_lit = false;
};
