#pragma once
// A picture area that keeps what is drawn on it: drawing goes to a backing
// pixmap at the screen's pixel density, and painting only copies the parts
// that changed. Coordinates are logical pixels of the drawing area, the inside
// of the sunken border.
#include <QFrame>
#include <QPixmap>
#include <functional>

class QPainter;

class PixelCanvas : public QFrame
{
    Q_OBJECT
public:
    explicit PixelCanvas(QWidget *parent = nullptr);

    // The inside of the border, in whole logical pixels.
    QSize DrawingSize() const;

    // A fresh drawing the size of the drawing area, filled with the
    // background colour. False when the drawing could not be made.
    bool Clear();

    // Draws with `paint` and shows the box `changed` at once.
    void Draw(const QRect &changed, const std::function<void(QPainter &)> &paint);

    // A rectangle filled with `fill` and outlined by a one-pixel black line,
    // both inside `box`.
    static void FilledBox(QPainter &p, const QRect &box, const QColor &fill);
    // The outline of `box` with a line `width` pixels wide, inside `box`.
    static void Outline(QPainter &p, const QRect &box, const QColor &colour, int width);

signals:
    // Any mouse button pressed; the position is in the drawing area.
    void mouseDown(Qt::MouseButton button, QPointF position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap m_canvas;
};
