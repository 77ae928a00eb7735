#include "windowfit.h"

#include "sendto.h"
#include "toolwindow.h"
#include "twips.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace WindowFit {

namespace {

constexpr char LongestResultProperty[] = "kestrixLongestResult";
constexpr char UsableSizeProperty[] = "kestrixUsableSize";

// What a control needs in order to show and work.
enum class Kind {
    Caption, // a label or check box: its whole text
    Line,    // a one-line box: a few characters
    List,    // a drop-down list: a few characters
    Area,    // a multi-line box or a tree: a few lines of a few characters
    Whole    // anything else: its full size
};

// So many characters a box must show at least.
constexpr int LineCharacters = 8;
constexpr int AreaCharacters = 12;
constexpr int AreaLines = 3;

Kind kindOf(const QWidget *w)
{
    if (qobject_cast<const QLabel *>(w) || qobject_cast<const QCheckBox *>(w)
        || qobject_cast<const QRadioButton *>(w))
        return Kind::Caption;
    if (qobject_cast<const QLineEdit *>(w))
        return Kind::Line;
    if (qobject_cast<const QComboBox *>(w))
        return Kind::List;
    if (qobject_cast<const QAbstractScrollArea *>(w))
        return Kind::Area;
    return Kind::Whole;
}

// The part of a control that must be seen, in its parent's coordinates: the
// text of a caption (a label is often drawn wider than its text), else all of it.
QRect shownPart(const QWidget *w, Kind kind)
{
    if (kind != Kind::Caption)
        return w->geometry();
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        align = label->alignment();
    return QStyle::alignedRect(w->layoutDirection(), align, w->sizeHint().boundedTo(w->size()),
                               w->geometry());
}

QSize floorOf(const QWidget *w, Kind kind, QSize size, QSize shown)
{
    const QFontMetrics fm(w->font());
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    QSize floor = size;
    switch (kind) {
    case Kind::Caption:
        floor = shown;
        break;
    case Kind::Line:
        floor.setWidth(std::min(size.width(), WidthToShow(static_cast<const QLineEdit *>(w),
                                                          QString(LineCharacters, u'0'))));
        break;
    case Kind::List: {
        const auto *list = static_cast<const QComboBox *>(w);
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        const QSize frame = w->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                         QSize(0, fm.height()), w);
        floor.setWidth(std::min(size.width(), frame.width() + LineCharacters * digit));
        break;
    }
    case Kind::Area: {
        const auto *area = static_cast<const QAbstractScrollArea *>(w);
        const int frame = 2 * area->frameWidth();
        const int bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
        const int barLength = area->verticalScrollBar()->minimumSizeHint().height();
        // A little room for the document's own margins.
        const int inner = fm.height() / 2;
        floor.setWidth(std::min(size.width(), AreaCharacters * digit + bar + frame + inner));
        floor.setHeight(std::min(size.height(), std::max(AreaLines * fm.lineSpacing() + frame + inner,
                                                         barLength + frame)));
        break;
    }
    case Kind::Whole:
        break;
    }
    const QVariant usable = w->property(UsableSizeProperty);
    if (usable.isValid()) {
        const QSizeF twips = usable.toSizeF();
        floor = floor.boundedTo(QSize(Twips::ToPxX(twips.width(), w), Twips::ToPxY(twips.height(), w)));
    }
    return floor;
}

struct Control
{
    QPointer<QWidget> widget;
    QWidget *container;
    Kind kind;
    QSize floor;   // the least size of its shown part (captions) or of itself
    QMargins room; // the least room to the container's edges
    QString longest; // of a result box
};

// The controls of a window as laid out at the reference, and what each of
// them must keep at any other size.
class Snapshot
{
public:
    explicit Snapshot(QWidget *window)
    {
        collect(window, window);
        for (size_t i = 0; i < m_controls.size(); ++i)
            for (size_t j = i + 1; j < m_controls.size(); ++j)
                if (m_controls[i].container == m_controls[j].container
                    && !shown(m_controls[i]).intersects(shown(m_controls[j])))
                    m_apart.emplace_back(i, j);
    }

    // Whether every control shows and works as it did at the reference; with
    // `results`, whether every result box also shows its longest result whole.
    bool Fits(bool results) const
    {
        for (const Control &c : m_controls) {
            if (!c.widget)
                continue;
            const QRect r = shown(c);
            const QRect area = c.container->rect();
            if (r.left() - area.left() < c.room.left() || r.top() - area.top() < c.room.top()
                || area.right() - r.right() < c.room.right()
                || area.bottom() - r.bottom() < c.room.bottom())
                return false;
            const QSize size = c.kind == Kind::Caption ? r.size() : c.widget->size();
            if (size.width() < c.floor.width() || size.height() < c.floor.height())
                return false;
            if (results && !c.longest.isEmpty()
                && c.widget->width() < WidthToShow(static_cast<QLineEdit *>(c.widget.data()), c.longest))
                return false;
        }
        for (const auto &[a, b] : m_apart)
            if (m_controls[a].widget && m_controls[b].widget
                && shown(m_controls[a]).intersects(shown(m_controls[b])))
                return false;
        return true;
    }

private:
    static QRect shown(const Control &c) { return c.widget ? shownPart(c.widget, c.kind) : QRect(); }

    static bool isPlainContainer(const QWidget *w)
    {
        return w->metaObject() == &QWidget::staticMetaObject
            || w->metaObject() == &QFrame::staticMetaObject;
    }

    void collect(QWidget *container, QWidget *window)
    {
        const size_t first = m_controls.size();
        for (QObject *child : container->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (!w || w->isWindow() || !w->isVisibleTo(window))
                continue;
            const bool holdsControls = !w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty();
            if (isPlainContainer(w) && holdsControls) {
                collect(w, window);
                continue;
            }
            add(w, container);
            if (auto *tab = qobject_cast<QTabWidget *>(w)) {
                if (QWidget *page = tab->currentWidget())
                    collect(page, window);
            } else if (auto *stack = qobject_cast<QStackedWidget *>(w)) {
                if (QWidget *page = stack->currentWidget())
                    collect(page, window);
            }
        }
        // The container's margin: the least room its controls keep to its
        // top and left edges. A control keeps that much room on every side,
        // or what it had at the reference where that was less; one that the
        // reference cut off needs the margin once it shows.
        int margin = -1;
        for (size_t i = first; i < m_controls.size(); ++i) {
            if (m_controls[i].container != container)
                continue;
            const QRect r = shown(m_controls[i]);
            const int least = std::min(r.left(), r.top());
            margin = margin < 0 ? least : std::min(margin, least);
        }
        margin = std::max(0, margin);
        const QRect area = container->rect();
        for (size_t i = first; i < m_controls.size(); ++i) {
            Control &c = m_controls[i];
            if (c.container != container)
                continue;
            const QRect r = shown(c);
            auto room = [margin](int had) { return had < 0 ? margin : std::min(margin, had); };
            c.room = QMargins(room(r.left() - area.left()), room(r.top() - area.top()),
                              room(area.right() - r.right()), room(area.bottom() - r.bottom()));
        }
    }

    void add(QWidget *w, QWidget *container)
    {
        Control c{w, container, kindOf(w), {}, {}, {}};
        c.floor = floorOf(w, c.kind, w->size(), shown(c).size());
        if (qobject_cast<QLineEdit *>(w))
            c.longest = w->property(LongestResultProperty).toString();
        m_controls.push_back(c);
    }

    std::vector<Control> m_controls;
    std::vector<std::pair<size_t, size_t>> m_apart; // controls that must stay clear of each other
};

// Lays the window out at this size, also when it is not shown (a hidden
// widget's resize waits for its showing).
void layOut(QWidget *window, QSize size)
{
    const QSize old = window->size();
    if (old == size)
        return;
    window->resize(size);
    if (!window->isVisible()) {
        QResizeEvent event(window->size(), old);
        QCoreApplication::sendEvent(window, &event);
    }
    // The "Send to" buttons follow their copy buttons later, from the event
    // loop; a trial looks at where they will stand.
    for (SendToButton *button : window->findChildren<SendToButton *>())
        button->Follow();
}

// The smallest n in [from, to] for which `fits` holds, `fits(to)` being true
// and `fits` growing with n.
template <typename Fits>
int smallest(int from, int to, Fits fits)
{
    while (from < to) {
        const int mid = from + (to - from) / 2;
        if (fits(mid))
            to = mid;
        else
            from = mid + 1;
    }
    return to;
}

QString cacheKey(ToolWindow *window, QSize reference)
{
    QStringList parts{QString::fromLatin1(window->metaObject()->className()), window->objectName(),
                      QString::number(window->GetWindowType()),
                      QStringLiteral("%1x%2").arg(reference.width()).arg(reference.height()),
                      window->font().key(), QString::number(window->logicalDpiX()),
                      QString::number(window->logicalDpiY()),
                      QString::number(window->devicePixelRatioF()), window->style()->name()};
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        parts << box->property(LongestResultProperty).toString();
    return parts.join(u'|');
}

} // namespace

void SetLongestResult(QLineEdit *box, const QString &text)
{
    box->setProperty(LongestResultProperty, text);
}

void SetUsableSize(QWidget *control, double twipsWidth, double twipsHeight)
{
    control->setProperty(UsableSizeProperty, QSizeF(twipsWidth, twipsHeight));
}

int WidthToShow(const QLineEdit *box, const QString &text)
{
    // The box's size hint holds room for 17 "x" besides its frame and margins.
    const QFontMetrics fm(box->font());
    const int frame = box->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
    // The caret stands after the last character; the advances add up in
    // fractions of a pixel.
    return frame + int(std::ceil(QFontMetricsF(box->font()).horizontalAdvance(text))) + 2;
}

Sizes Measure(ToolWindow *window, QSize reference)
{
    static QHash<QString, Sizes> measured;
    const QString key = cacheKey(window, reference);
    if (const auto found = measured.constFind(key); found != measured.constEnd())
        return *found;
    const Sizes sizes = MeasureNow(window, reference);
    measured.insert(key, sizes);
    return sizes;
}

Sizes MeasureNow(ToolWindow *window, QSize reference)
{
    const QSize own = window->size();
    layOut(window, reference);
    const Snapshot snapshot(window);
    // Every trial starts from the reference, so that one trial's skipped
    // steps cannot leave a control where an earlier trial put it.
    auto fitsAt = [&](QSize size, bool results) {
        layOut(window, reference);
        layOut(window, size);
        return snapshot.Fits(results);
    };

    // The opening size: the reference, wider (and then taller) where a
    // control does not show there, or a result box not its longest result.
    // A window grows in steps of growing length, up to three times the
    // reference: a control that does not move with the window shows no more
    // however large the window is.
    auto grown = [&](int from, auto fitsLength) -> std::optional<int> {
        if (fitsLength(from))
            return from;
        int tooSmall = from;
        for (int step = 8, length = from; length < 3 * from; step *= 2) {
            length = std::min(3 * from, length + step);
            if (fitsLength(length))
                return smallest(tooSmall + 1, length, fitsLength);
            tooSmall = length;
        }
        return std::nullopt;
    };
    // Where no size shows a result whole (its box does not grow with the
    // window), the window still grows until every control shows.
    auto grownFor = [&](int from, auto fitsLength) {
        if (const auto length = grown(from, [&](int n) { return fitsLength(n, true); }))
            return *length;
        return grown(from, [&](int n) { return fitsLength(n, false); }).value_or(from);
    };
    Sizes sizes{reference, reference};
    sizes.opening.setWidth(grownFor(reference.width(), [&](int w, bool results) {
        return fitsAt({w, reference.height()}, results);
    }));
    sizes.opening.setHeight(grownFor(reference.height(), [&](int h, bool results) {
        return fitsAt({sizes.opening.width(), h}, results);
    }));

    // The minimum: narrower at the opening height, then lower at that width.
    const QSize opening = sizes.opening;
    if (fitsAt(opening, false)) {
        const int width = smallest(1, opening.width(),
                                   [&](int w) { return fitsAt({w, opening.height()}, false); });
        const int height = smallest(1, opening.height(), [&](int h) { return fitsAt({width, h}, false); });
        sizes.minimum = fitsAt({width, height}, false) ? QSize(width, height) : opening;
    } else {
        sizes.minimum = opening;
    }

    layOut(window, reference);
    layOut(window, own);
    return sizes;
}

} // namespace WindowFit
