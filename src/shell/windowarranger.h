#pragma once
// Where the tool windows of the main window's area stand and how large they
// are. No window becomes smaller than the size at which all its controls
// still show and work: resizing stops there, tiling shares the area out above
// those sizes, and where the area cannot hold them it scrolls. A window
// opened from the tree opens wide enough for its results and inside the
// area; cascading gives every window its own size back.
#include <QHash>
#include <QObject>
#include <QSize>

class QMdiArea;
class QMdiSubWindow;

class WindowArranger : public QObject
{
    Q_OBJECT
public:
    explicit WindowArranger(QMdiArea *area);

    // Takes a frame that has just joined the area. `opening` is its outer
    // size when opened from the tree, the size its controls are measured
    // at. Once the window is shown it gets its minimum size and, when
    // `fromTree`, the opening size widened for its results and a place
    // inside the area: where the area's own placing found free room, else
    // staggered from the window last active.
    void Adopt(QMdiSubWindow *frame, QSize opening, bool fromTree);

    // "Tile Horizontal" stacks the windows one above the other (Qt::Vertical),
    // "Tile Vertical" sets them side by side (Qt::Horizontal).
    void Tile(Qt::Orientation stacking);
    void Cascade();

    // The size a window goes back to on Cascade: the last size it was given
    // other than by an arrangement.
    QSize OwnSize(QMdiSubWindow *frame) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QSize opening;
        bool fromTree = false;
        bool fitted = false;
        QSize own;
    };

    void fit(QMdiSubWindow *frame);
    void placeNew(QMdiSubWindow *frame) const;
    void moveInside(QMdiSubWindow *frame) const;
    static int titleStep(QMdiSubWindow *frame);
    void scrollToOrigin() const;
    QList<QMdiSubWindow *> arrangeable() const;

    QMdiArea *m_area;
    QHash<QMdiSubWindow *, Entry> m_frames;
    bool m_arranging = false;
};
