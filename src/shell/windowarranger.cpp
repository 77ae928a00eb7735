#include "windowarranger.h"

#include "toolwindow.h"
#include "windowfit.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>
#include <numeric>

namespace {

// Shares `room` out equally; a window whose minimum is larger than its share
// gets its minimum, and the others share what is left.
QList<int> shareOut(const QList<int> &minimums, int room)
{
    const qsizetype n = minimums.size();
    QList<bool> atMinimum(n, false);
    int share = 0;
    for (bool changed = true; changed;) {
        int left = room;
        int sharing = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (atMinimum[i])
                left -= minimums[i];
            else
                ++sharing;
        }
        share = sharing > 0 ? std::max(0, left) / sharing : 0;
        changed = false;
        for (qsizetype i = 0; i < n; ++i) {
            if (!atMinimum[i] && minimums[i] > share) {
                atMinimum[i] = true;
                changed = true;
            }
        }
    }
    QList<int> sizes;
    for (qsizetype i = 0; i < n; ++i)
        sizes << (atMinimum[i] ? minimums[i] : share);
    return sizes;
}

} // namespace

WindowArranger::WindowArranger(QMdiArea *area) : QObject(area), m_area(area) {}

void WindowArranger::Adopt(QMdiSubWindow *frame, QSize opening, bool fromTree)
{
    m_frames.insert(frame, Entry{opening, fromTree, false, frame->size()});
    frame->installEventFilter(this);
    connect(frame, &QObject::destroyed, this, [this, frame] { m_frames.remove(frame); });
    if (QWidget *tool = frame->widget()) {
        tool->installEventFilter(this);
        if (tool->isVisible())
            fit(frame);
    }
}

void WindowArranger::fit(QMdiSubWindow *frame)
{
    auto *tool = qobject_cast<ToolWindow *>(frame->widget());
    const auto found = m_frames.constFind(frame);
    if (!tool || found == m_frames.constEnd() || found->fitted)
        return;
    const Entry entry = *found;
    m_frames[frame].fitted = true;
    // The frame's title bar and borders around the window.
    const QSize decoration = frame->size() - tool->size();
    const QSize reference = (entry.opening - decoration).expandedTo(QSize(1, 1));
    const WindowFit::Sizes sizes = WindowFit::Measure(tool, reference);
    // A window reopened smaller than this grows to it.
    frame->setMinimumSize(sizes.minimum + decoration);
    if (entry.fromTree) {
        frame->resize((sizes.opening + decoration).expandedTo(frame->minimumSize()));
        placeNew(frame);
    }
}

int WindowArranger::titleStep(QMdiSubWindow *frame)
{
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    return std::max(1, frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame));
}

void WindowArranger::placeNew(QMdiSubWindow *frame) const
{
    QList<QMdiSubWindow *> others;
    for (QMdiSubWindow *f : m_area->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (f != frame && f->isVisible() && !f->isMinimized())
            others << f;
    const QSize area = m_area->viewport()->size();
    const QSize size = frame->size();
    auto fits = [&](QPoint p) {
        return p.x() + size.width() <= area.width() && p.y() + size.height() <= area.height();
    };
    auto free = [&](QPoint p) {
        const QRect r(p, size);
        return std::none_of(others.begin(), others.end(),
                            [&](QMdiSubWindow *f) { return f->geometry().intersects(r); });
    };

    // Free room first: row by row from the top, each window right of or
    // below the others, where the window overlaps none of them.
    QList<int> xs{0};
    QList<int> ys{0};
    for (QMdiSubWindow *f : others) {
        xs << f->geometry().right() + 1;
        ys << f->geometry().bottom() + 1;
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (int y : ys) {
        for (int x : xs) {
            if (fits({x, y}) && free({x, y})) {
                frame->move(x, y);
                return;
            }
        }
    }
    if (others.isEmpty()) {
        moveInside(frame);
        return;
    }
    // No room left: staggered from the window last active, one title bar
    // further down and to the right, so that every title bar stays in
    // sight; where that runs out of the area, down the diagonal from the
    // top left to the first place that no window's corner takes.
    const int step = titleStep(frame);
    auto taken = [&](QPoint p) {
        return std::any_of(others.begin(), others.end(), [&](QMdiSubWindow *f) { return f->pos() == p; });
    };
    QPoint place = others.last()->pos() + QPoint(step, step);
    if (!fits(place)) {
        place = QPoint();
        for (QPoint p; fits(p); p += QPoint(step, step)) {
            if (!taken(p)) {
                place = p;
                break;
            }
        }
    }
    frame->move(place);
    moveInside(frame);
}

void WindowArranger::moveInside(QMdiSubWindow *frame) const
{
    // Where the window fits, all of it; else its top left corner with the
    // title bar, and the area scrolls to the rest.
    const QSize area = m_area->viewport()->size();
    const QRect g = frame->geometry();
    const int x = std::max(0, std::min(g.x(), area.width() - g.width()));
    const int y = std::max(0, std::min(g.y(), area.height() - g.height()));
    frame->move(x, y);
}

QSize WindowArranger::OwnSize(QMdiSubWindow *frame) const
{
    const auto found = m_frames.constFind(frame);
    if (found == m_frames.constEnd())
        return frame->size();
    return found->own.isValid() ? found->own : found->opening;
}

bool WindowArranger::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *tool = qobject_cast<ToolWindow *>(watched))
            if (auto *frame = qobject_cast<QMdiSubWindow *>(tool->parentWidget()))
                fit(frame);
    } else if (event->type() == QEvent::Resize && !m_arranging) {
        auto *frame = qobject_cast<QMdiSubWindow *>(watched);
        const auto found = frame ? m_frames.find(frame) : m_frames.end();
        if (found != m_frames.end() && !frame->isShaded()
            && !(frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
            found->own = frame->size();
    }
    return QObject::eventFilter(watched, event);
}

QList<QMdiSubWindow *> WindowArranger::arrangeable() const
{
    QList<QMdiSubWindow *> frames;
    for (QMdiSubWindow *f : m_area->subWindowList(QMdiArea::CreationOrder))
        if (f->isVisible() && !f->isMinimized())
            frames << f;
    return frames;
}

void WindowArranger::scrollToOrigin() const
{
    for (QScrollBar *bar : {m_area->horizontalScrollBar(), m_area->verticalScrollBar()})
        bar->setValue(bar->minimum());
}

// Tiling "horizontally" stacks the windows one above the other, each the full
// width (the windows run along a vertical line); "vertically" sets them side
// by side, each the full height.
void WindowArranger::Tile(Qt::Orientation stacking)
{
    const QList<QMdiSubWindow *> frames = arrangeable();
    if (frames.isEmpty())
        return;
    const QScopedValueRollback arranging(m_arranging, true);
    for (QMdiSubWindow *f : frames)
        f->showNormal();
    scrollToOrigin();

    const bool stacked = stacking == Qt::Vertical;
    auto along = [stacked](QSize s) { return stacked ? s.height() : s.width(); };
    auto across = [stacked](QSize s) { return stacked ? s.width() : s.height(); };
    QList<int> minimums;
    int widest = 0; // the largest minimum across
    for (QMdiSubWindow *f : frames) {
        minimums << along(f->minimumSize());
        widest = std::max(widest, across(f->minimumSize()));
    }
    const int needed = std::accumulate(minimums.begin(), minimums.end(), 0);

    // The room of the area without scroll bars; a scroll bar that the
    // windows will need takes its width from the other direction.
    QSize room = m_area->viewport()->size();
    if (m_area->verticalScrollBar()->isVisible())
        room.rwidth() += m_area->verticalScrollBar()->width();
    if (m_area->horizontalScrollBar()->isVisible())
        room.rheight() += m_area->horizontalScrollBar()->height();
    const int bar = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
    int alongRoom = along(room);
    int acrossRoom = across(room);
    bool scrollsAlong = needed > alongRoom;
    bool scrollsAcross = widest > acrossRoom;
    if (scrollsAlong)
        acrossRoom -= bar;
    if (!scrollsAcross && widest > acrossRoom)
        scrollsAcross = true;
    if (scrollsAcross) {
        alongRoom -= bar;
        if (!scrollsAlong && needed > alongRoom)
            acrossRoom -= bar;
    }

    const QList<int> sizes = shareOut(minimums, alongRoom);
    int offset = 0;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const int a = sizes[i];
        const int c = std::max(acrossRoom, across(frames[i]->minimumSize()));
        if (stacked)
            frames[i]->setGeometry(0, offset, c, a);
        else
            frames[i]->setGeometry(offset, 0, a, c);
        offset += a;
    }
}

// Qt's own cascade sizes the windows by their size hints, which shrinks tool
// windows that place their controls by hand to a bare title bar. This one
// gives each window its own size back and staggers the windows, each one title
// bar further down and to the right, with the active window last and on top.
void WindowArranger::Cascade()
{
    QList<QMdiSubWindow *> frames;
    QMdiSubWindow *active = m_area->activeSubWindow();
    for (QMdiSubWindow *f : arrangeable())
        if (f != active)
            frames << f;
    if (active && active->isVisible() && !active->isMinimized())
        frames << active;
    if (frames.isEmpty())
        return;
    const QScopedValueRollback arranging(m_arranging, true);
    scrollToOrigin();

    const int step = titleStep(frames.first());
    const QRect area = m_area->viewport()->rect();
    // Start over at the top left once the staircase reaches half the area.
    const int perRun = std::max(1, std::min(area.width(), area.height()) / 2 / step);
    for (int i = 0; i < int(frames.size()); ++i) {
        QMdiSubWindow *f = frames[i];
        if (f->isMaximized())
            f->showNormal();
        const int offset = (i % perRun) * step;
        // Shrunk only where it would not fit, and never below its minimum.
        const QSize own = OwnSize(f);
        const int w = std::max(f->minimumWidth(), std::min(own.width(), area.width() - offset));
        const int h = std::max(f->minimumHeight(), std::min(own.height(), area.height() - offset));
        f->setGeometry(offset, offset, w, h);
        f->raise();
    }
    if (active)
        m_area->setActiveSubWindow(active);
}
