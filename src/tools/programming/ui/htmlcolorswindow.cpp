/*
 * Builds a three-page colour window and keeps its named-colour grid, safe-colour grid and
 * red/green/blue mixer on one colour. A cell picked, a bar moved or a valid typed answer goes
 * through UpdateColors, which gets a selection from ColorTable and writes it to the grids, result
 * boxes, bars and swatch. m_busy stops the bars' own change signals from starting a second update
 * inside the first. The grids are pictures painted on activation, and a timer repaints the
 * selection marks on them, white and black in turn. A colour or value handed over before the first
 * activation waits in a member until then.
 */
#include "htmlcolorswindow.h"

#include "accessiblenames.h"
#include "colorentry.h"
#include "colorgrid.h"
#include "colorgridview.h"
#include "colorselection.h"
#include "colortable.h"
#include "controls.h"
#include "pixelcanvas.h"
#include "toolui.h"
#include "twips.h"
#include "windowfit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <utility>
#include <vector>

using ColorTable::Components;
using namespace Qt::StringLiterals;

namespace {

QColor toColor(Components c) { return QColor(c.red, c.green, c.blue); }

// Every cell of a grid, filled with its colour and outlined in black.
template <typename ColourOf>
void drawGrid(PixelCanvas *picture, ColorGrid::Shape shape, QSize cell, int count,
              ColourOf colourOf)
{
    // Just the first `count` places are filled, so a shape with more places than colours would
    // keep the rest as they were before the call.
    picture->Draw(QRect(QPoint(), picture->DrawingSize()), [&](QPainter &p) {
        for (int i = 0; i < count; ++i)
            PixelCanvas::FilledBox(p, ColorGrid::CellBox(shape, cell, i), colourOf(i));
    });
}

// A tab page whose controls are placed in twips from the tab control's own
// corner, tab strip included, as the design gives them; the page itself sits
// below the strip, so each place is shifted by the page's offset once the tab
// control has laid its pages out.
class TabPage : public QWidget
{
public:
    // The page starts without a parent and gets one from addTab. The tab control is kept for
    // measuring the page's offset, not owned.
    explicit TabPage(QTabWidget *tab) : m_tab(tab) {}

    // A negative width or height takes the control's own preferred size.
    template <typename W>
    W *Put(W *child, double left, double top, double width = -1, double height = -1)
    {
        // The entry is remembered in twips before the child is placed, because resizeEvent has to
        // work the place out again once the offset is known.
        m_entries.push_back({child, left, top, width, height});
        place(m_entries.back());
        return child;
    }

    // A control that a shared maker has already placed, in twips from the
    // tab control's corner, keeps that place.
    template <typename W>
    W *Put(W *child)
    {
        // The place is read back from the control, so this must be called once per child: after
        // it, the control stands at its shifted place, and a second call would subtract the offset
        // again.
        return Put(child, Twips::Left(child), Twips::Top(child), Twips::Width(child),
                   Twips::Height(child));
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The tab control sizes its pages when it lays them out, which is when the offset below
        // the tab strip becomes real. Places worked out earlier are replaced here.
        QWidget::resizeEvent(event);
        for (const Entry &e : m_entries)
            place(e);
    }

private:
    struct Entry
    {
        // Turns null by itself when the child is destroyed, so a later resize skips the entry
        // instead of touching a dead widget.
        QPointer<QWidget> child;
        double left, top, width, height;
    };

    // Turns the design's place into the page's own coordinates. With 15 twips to a pixel and a
    // page that starts 24 pixels down the tab control, a top of 480 twips is 32 pixels from the
    // control's corner and so 8 pixels down the page.
    void place(const Entry &e) const
    {
        if (!e.child)
            return;
        // mapTo needs an ancestor to map to. A page not yet added to the tab control takes a zero
        // offset for the time being.
        const QPoint offset = m_tab->isAncestorOf(this) ? mapTo(m_tab, QPoint()) : QPoint();
        const QSize hint = e.child->sizeHint();
        // The preferred size is asked for at each placing, so a caption given without a size
        // follows its current text and font at the next resize.
        const int w = e.width < 0 ? hint.width() : Twips::ToPxX(e.width, e.child);
        const int h = e.height < 0 ? hint.height() : Twips::ToPxY(e.height, e.child);
        e.child->setGeometry(Twips::ToPxX(e.left, e.child) - offset.x(),
                             Twips::ToPxY(e.top, e.child) - offset.y(), w, h);
    }

    QTabWidget *m_tab;
    std::vector<Entry> m_entries;
};

// The object name is more than a tag: nameControls finds the captions by it.
QLabel *label(const char *name, const QString &caption, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QScrollBar *componentBar(const char *name, QWidget *parent)
{
    auto *bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    // A page step is 0x10, so it changes the first of the component's two hexadecimal digits by
    // one, as from 0x20 to 0x30.
    bar->setPageStep(16);
    // The change comes when the thumb is released, not while it is dragged.
    bar->setTracking(false);
    // The arrow and page keys move it, as its arrows and its track do.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// What a screen reader reads for a cell: a named colour's name and code, a
// safe colour's code.
QString namedCellName(int index) { return ColorTable::NamedName(index).trimmed(); }
QString namedCellCode(int index) { return ColorTable::NamedCode(index); }
QString safeCellCode(int index) { return ColorTable::ComponentsToCode(ColorTable::SafeColor(index)); }

ColorGridView *grid(const char *name, ColorGrid::Shape shape, ColorGridView::CellText cellName,
                    ColorGridView::CellText cellDescription, QWidget *parent)
{
    auto *p = new ColorGridView(shape, std::move(cellName), std::move(cellDescription), parent);
    p->setObjectName(QLatin1String(name));
    // A free function has no tr() of its own, so the window's translation context is named here by
    // hand.
    p->setAccessibleDescription(QCoreApplication::translate(
        "HtmlColorsWindow", "The arrow keys move from color to color; Enter or Space picks one."));
    return p;
}

// Length is counted in characters after trimming, and the first of several equally long names is
// kept.
QString longestColorName()
{
    QString longest;
    for (const ColorTable::NamedColor &c : ColorTable::NamedColors()) {
        const QString name = QString::fromLatin1(c.name).trimmed();
        if (name.size() > longest.size())
            longest = name;
    }
    return longest;
}

// How much wider, in twips, the design's name box must be to show the
// longest name in the window's font: the right-hand column of every page,
// the tab control and the window grow by that much.
double nameBoxShortfall(const QWidget *window, const QString &longest)
{
    // A scratch box, never shown, that takes the window's font and the design's size so that the
    // style can be asked what it would hold.
    QLineEdit box;
    box.setFont(window->font());
    box.resize(Twips::ToPxX(1812, window), Twips::ToPxY(312, window));
    // The "Send to" button stands at the start of the box, as wide as two
    // thirds of the box's inner height.
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    // The margin is at least 12 pixels. A box 21 high with a frame of 2 gives 17 * 2 / 3 = 11, so
    // 12 is used; one 27 high gives 23 * 2 / 3 = 15.
    box.setTextMargins(std::max(12, (box.height() - 2 * frame) * 2 / 3), 0, 0, 0);
    // A name that already fits gives zero and leaves the design's widths alone. A box 10 pixels
    // short gives 150 twips at 15 twips to a pixel.
    return std::max(0, WindowFit::WidthToShow(&box, longest) - box.width()) * Twips::PerPixelX(window);
}

// Names the controls that no caption names for a screen reader, in the
// window's words: each box by the label above it, each copy button by what
// it copies, each "..." button by the prompt it opens, each grid and bar by
// its caption as designed (the bars' captions later gain the value, which a
// bar reads out as its own).
void nameControls(QWidget *window, QTabWidget *tab)
{
    // The results are used without a null check, so each name asked for below must match the
    // object name of a control that has already been built.
    const auto find = [window](const char *name) {
        return window->findChild<QWidget *>(QLatin1String(name));
    };
    // The columns must keep their kinds, a QLabel first and a button last, because the loop casts
    // them without checking.
    const struct
    {
        const char *label, *box, *copy;
    } captioned[] = {{"lblName", "txtColorName", "cmdName"},
                     {"Label2", "txtColorHex", "cmdNamedCode"},
                     {"Label3", "txtColorDecimal", "cmdNamedDecimal"},
                     {"Label1", "txtSafeCode", "cmdSafeCode"},
                     {"Label4", "txtSafeDecimal", "cmdSafeDecimal"},
                     {"Label6", "txtComponentHex", "cmdCompCode"},
                     {"Label5", "txtComponentDecimal", "cmdCompDecimal"}};
    for (const auto &c : captioned) {
        auto *caption = static_cast<QLabel *>(find(c.label));
        // The buddy link ties the box to its caption for accessibility, so the box needs no name
        // of its own in the window's text.
        caption->setBuddy(find(c.box));
        AccessibleNames::CopyButton(static_cast<QAbstractButton *>(find(c.copy)), caption);
    }
    find("cmdInput")->setAccessibleName(HtmlColorsWindow::tr("Enter named color"));
    find("cmdHex")->setAccessibleName(HtmlColorsWindow::tr("Enter hexadecimal value"));
    find("cmdDec")->setAccessibleName(HtmlColorsWindow::tr("Enter decimal value"));
    // The grids borrow their tabs' captions by page number, which ties this to the order in which
    // the constructor adds the pages.
    find("pctColors")->setAccessibleName(tab->tabText(0));
    find("pctSafe")->setAccessibleName(tab->tabText(1));
    find("Red")->setAccessibleName(HtmlColorsWindow::tr("Red Component"));
    find("Green")->setAccessibleName(HtmlColorsWindow::tr("Green Component"));
    find("Blue")->setAccessibleName(HtmlColorsWindow::tr("Blue Component"));
    tab->setAccessibleName(HtmlColorsWindow::tr("Color pages"));
}

void warn(QWidget *parent, const QString &text)
{
    ToolUi::ShowMessage(parent, text, QMessageBox::Warning);
}

} // namespace

HtmlColorsWindow::HtmlColorsWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmColors"));
    setWindowTitle(tr("Colors"));

    const QString longestName = longestColorName();
    // Added both to the widths of the boxes and to the left edge of the buttons after them, so
    // their spacing holds: with 150 twips, the name box grows from 1812 to 1962 and its "..."
    // button moves from 6420 to 6570.
    const double wider = nameBoxShortfall(this, longestName);

    tab = new QTabWidget(this);
    tab->setObjectName(QStringLiteral("tab"));
    Twips::Place(tab, 60, 60, 6912 + wider, 4212);

    // The order in which the pages are added is relied on elsewhere: TakeValue opens page 0 for a
    // name and page 2 for a hexadecimal value, and saved contents hold the page by number.
    auto *named = new TabPage(tab);
    tab->addTab(named, tr("Named Colors"));
    pctColors = named->Put(grid("pctColors", ColorGrid::Named, namedCellName, namedCellCode, named),
                           120, 480, 4068, 3492);
    named->Put(label("lblName", tr("Color Name"), named), 4320, 480);
    // The lambda captures the window rather than the box, since txtColorName is not assigned until
    // the next statement. The same holds for the other copy buttons.
    named->Put(ToolUi::MakeCopyButton(named, QStringLiteral("cmdName"),
                                      [this] { return txtColorName->text(); }),
               4320, 720, 312, 312);
    txtColorName =
        named->Put(Controls::ResultLine(named, "txtColorName", 4620, 720, 1812 + wider, 312));
    QToolButton *cmdInput =
        named->Put(Controls::EllipsisButton(named, "cmdInput", 6420 + wider, 720, 312, 312));
    named->Put(label("Label2", tr("Color Code"), named), 4320, 1140);
    named->Put(ToolUi::MakeCopyButton(named, QStringLiteral("cmdNamedCode"),
                                      [this] { return txtColorHex->text(); }),
               4320, 1380, 312, 312);
    // No "..." button follows this box, so it is wider than the name box and ends level with the
    // button above: 4620 + 2112 = 6420 + 312 = 6732.
    txtColorHex =
        named->Put(Controls::ResultLine(named, "txtColorHex", 4620, 1380, 2112 + wider, 312));
    named->Put(label("Label3", tr("Color Decimal"), named), 4320, 1800);
    named->Put(ToolUi::MakeCopyButton(named, QStringLiteral("cmdNamedDecimal"),
                                      [this] { return txtColorDecimal->text(); }),
               4320, 2040, 312, 312);
    txtColorDecimal =
        named->Put(Controls::ResultLine(named, "txtColorDecimal", 4620, 2040, 2112 + wider, 312));

    auto *safe = new TabPage(tab);
    tab->addTab(safe, tr("Safe Colors"));
    // A safe cell is named by its code and has nothing further to tell, so the description is an
    // empty function.
    pctSafe = safe->Put(grid("pctSafe", ColorGrid::Safe, safeCellCode, {}, safe), 120, 480, 4068,
                        3492);
    safe->Put(label("Label1", tr("Color Code"), safe), 4320, 480);
    safe->Put(ToolUi::MakeCopyButton(safe, QStringLiteral("cmdSafeCode"),
                                     [this] { return txtSafeCode->text(); }),
              4320, 720, 312, 312);
    txtSafeCode =
        safe->Put(Controls::ResultLine(safe, "txtSafeCode", 4620, 720, 2112 + wider, 312));
    safe->Put(label("Label4", tr("Color Decimal"), safe), 4320, 1140);
    safe->Put(ToolUi::MakeCopyButton(safe, QStringLiteral("cmdSafeDecimal"),
                                     [this] { return txtSafeDecimal->text(); }),
              4320, 1380, 312, 312);
    txtSafeDecimal =
        safe->Put(Controls::ResultLine(safe, "txtSafeDecimal", 4620, 1380, 2112 + wider, 312));

    auto *mixer = new TabPage(tab);
    tab->addTab(mixer, tr("Components"));
    auto *swatch = new QFrame(mixer);
    swatch->setObjectName(QStringLiteral("pctExact"));
    swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    swatch->setLineWidth(2);
    // UpdateColors shows the mixed colour through the palette's Window role, which the frame
    // paints as its background because of this setting.
    swatch->setAutoFillBackground(true);
    pctExact = mixer->Put(swatch, 120, 720, 1032, 1032);
    // The component captions are as wide as their bars: they gain a value later.
    lblRed = mixer->Put(label("lblRed", tr("Red Component"), mixer), 1500, 480, 2472);
    Red = mixer->Put(componentBar("Red", mixer), 1500, 720, 2472, 312);
    lblGreen = mixer->Put(label("lblGreen", tr("Green Component"), mixer), 1500, 1140, 2472);
    Green = mixer->Put(componentBar("Green", mixer), 1500, 1380, 2472, 312);
    lblBlue = mixer->Put(label("lblBlue", tr("Blue Component"), mixer), 1500, 1860, 2472);
    Blue = mixer->Put(componentBar("Blue", mixer), 1500, 2100, 2472, 312);
    mixer->Put(label("Label6", tr("Color Code"), mixer), 4320, 480);
    mixer->Put(ToolUi::MakeCopyButton(mixer, QStringLiteral("cmdCompCode"),
                                      [this] { return txtComponentHex->text(); }),
               4320, 720, 312, 312);
    txtComponentHex =
        mixer->Put(Controls::ResultLine(mixer, "txtComponentHex", 4620, 720, 1812 + wider, 312));
    QToolButton *cmdHex =
        mixer->Put(Controls::EllipsisButton(mixer, "cmdHex", 6420 + wider, 720, 312, 312));
    mixer->Put(label("Label5", tr("Color Decimal"), mixer), 4320, 1140);
    mixer->Put(ToolUi::MakeCopyButton(mixer, QStringLiteral("cmdCompDecimal"),
                                      [this] { return txtComponentDecimal->text(); }),
               4320, 1380, 312, 312);
    txtComponentDecimal =
        mixer->Put(Controls::ResultLine(mixer, "txtComponentDecimal", 4620, 1380, 1812 + wider, 312));
    QToolButton *cmdDec =
        mixer->Put(Controls::EllipsisButton(mixer, "cmdDec", 6420 + wider, 1380, 312, 312));

    // The longest colour name, and a code and a value at their longest.
    WindowFit::SetLongestResult(txtColorName, longestName);
    for (QLineEdit *code : {txtColorHex, txtSafeCode, txtComponentHex})
        WindowFit::SetLongestResult(code, ColorTable::ComponentsToCode(0xDD, 0xDD, 0xDD));
    // The largest value three component bytes can make, 16777215, which has eight digits.
    for (QLineEdit *value : {txtColorDecimal, txtSafeDecimal, txtComponentDecimal})
        WindowFit::SetLongestResult(value, QString::number(0xFFFFFF));

    // Comes after the three pages are filled, since it looks up their controls by name and reads
    // the tabs' captions.
    nameControls(this, tab);

    // Each tick turns the marks to the other colour, so a full white and black cycle takes one
    // second.
    tm = new QTimer(this);
    tm->setObjectName(QStringLiteral("tm"));
    tm->setInterval(500);

    // The mouse button is ignored; just the point matters. The mouse reports a position and the
    // keyboard a cell, so the two signals take different ways to UpdateColors.
    connect(pctColors, &PixelCanvas::mouseDown, this,
            [this](Qt::MouseButton, QPointF at) { pictureMouseDown(pctColors, at); });
    connect(pctSafe, &PixelCanvas::mouseDown, this,
            [this](Qt::MouseButton, QPointF at) { pictureMouseDown(pctSafe, at); });
    // A cell picked from the keyboard (or by a screen reader) is taken as a
    // click on it.
    connect(pctColors, &ColorGridView::picked, this, [this](int i) { UpdateColors(NamedPicked, i); });
    connect(pctSafe, &ColorGridView::picked, this, [this](int i) { UpdateColors(SafePicked, i); });
    // These connections pass the caption without its number; componentChange adds the bar's
    // current value to it.
    connect(Red, &QScrollBar::valueChanged, this,
            [this] { componentChange(Red, lblRed, tr("Red Component: ")); });
    connect(Green, &QScrollBar::valueChanged, this,
            [this] { componentChange(Green, lblGreen, tr("Green Component: ")); });
    connect(Blue, &QScrollBar::valueChanged, this,
            [this] { componentChange(Blue, lblBlue, tr("Blue Component: ")); });
    connect(cmdInput, &QToolButton::clicked, this, &HtmlColorsWindow::cmdInputClick);
    connect(cmdHex, &QToolButton::clicked, this, &HtmlColorsWindow::cmdHexClick);
    connect(cmdDec, &QToolButton::clicked, this, &HtmlColorsWindow::cmdDecClick);
    connect(tm, &QTimer::timeout, this, &HtmlColorsWindow::tmTimer);

    resize(Twips::ToPxX(7056 + wider, this), Twips::ToPxY(4344, this));
    tm->start();
}

// The title is set again after the base class has handled the type, so "Colors" stands whatever
// that call does to it.
void HtmlColorsWindow::SetWindowType(int type)
{
    ToolWindow::SetWindowType(type);
    setWindowTitle(tr("Colors"));
}

void HtmlColorsWindow::Activated()
{
    ToolWindow::Activated();
    // The grids are painted before anything is selected, because selecting a colour draws on them.
    if (!DrawGrids()) {
        // Not from inside the activation that is still under way.
        QMetaObject::invokeMethod(this, &ToolWindow::CloseWithoutQuery, Qt::QueuedConnection);
        // m_activated is left as it was, so a window whose first drawing failed still counts as
        // not activated.
        return;
    }
    // Must be set before the pending value is taken below, or TakeValue would just put it back to
    // wait.
    m_activated = true;
    if (!m_taken.IsEmpty()) {
        // Emptying m_taken makes its colour count for one activation only. It also lets
        // GiveContents read the live controls again from here on.
        showTaken(std::exchange(m_taken, WindowContents()));
        return;
    }
    // A colour is selected first, so a pending value that turns out to be invalid still leaves the
    // boxes filled.
    UpdateColors(NamedPicked, 0);
    if (const std::optional<ToolValue> value = std::exchange(m_pendingValue, std::nullopt))
        TakeValue(*value);
}

bool HtmlColorsWindow::TakeValue(const ToolValue &value)
{
    // value() gives an empty string when the list is too short, so a single text is treated as a
    // name alone.
    const QString name = value.texts.value(0);
    const QString hex = value.texts.value(1);
    if (name.isEmpty() && hex.isEmpty())
        return false;
    // The text is not checked yet, though true is returned. A second value that comes before
    // activation replaces the first.
    if (!m_activated) {
        m_pendingValue = value;
        return true;
    }
    if (!name.isEmpty()) {
        tab->setCurrentIndex(0);
        takeNameAnswer(name);
    }
    // With both texts given, the hexadecimal one is taken last, so its page ends up in front and a
    // valid value there decides the colour.
    if (!hex.isEmpty()) {
        tab->setCurrentIndex(2);
        takeHexAnswer(hex);
    }
    // True says that there was something to take, even when the name or number was refused with a
    // warning.
    return true;
}

namespace {
// Stored with the contents; TakeContents turns away contents that carry any other number.
constexpr qint32 ContentsVersion = 1;
}

WindowContents HtmlColorsWindow::GiveContents() const
{
    // Contents that still wait for activation are handed on as they came, because the bars and
    // m_named do not show them yet.
    WindowContents contents = m_taken;
    if (contents.IsEmpty()) {
        contents.Version = ContentsVersion;
        contents.SetNumber(QStringLiteral("named"), m_named);
        contents.SetNumber(QStringLiteral("Red"), Red->value());
        contents.SetNumber(QStringLiteral("Green"), Green->value());
        contents.SetNumber(QStringLiteral("Blue"), Blue->value());
    }
    // The page is read from the tab control in both cases: TakeContents applies it at once, and it
    // may have been changed since.
    contents.SetNumber(QStringLiteral("tab"), tab->currentIndex());
    return contents;
}

void HtmlColorsWindow::TakeContents(const WindowContents &contents)
{
    if (contents.Version != ContentsVersion)
        return;
    // Showing a page needs no painted grid, so it does not wait. The colour does, since showing it
    // draws on the grids.
    if (const auto page = contents.Number(u"tab", 0, tab->count() - 1))
        tab->setCurrentIndex(int(*page));
    if (m_activated)
        showTaken(contents);
    else
        m_taken = contents;
}

// The named cell and the mix say it all: a named pick when the mix is that
// colour's own (so "Cyan" stays "Cyan"), else the mix, whose nearest named
// and safe colours are what a safe pick or a mix had selected.
void HtmlColorsWindow::showTaken(const WindowContents &contents)
{
    const auto named = contents.Number(u"named", 0, ColorTable::NamedCount - 1);
    const auto red = contents.Number(u"Red", 0, 255);
    const auto green = contents.Number(u"Green", 0, 255);
    const auto blue = contents.Number(u"Blue", 0, 255);
    // The four numbers count as one: if one is missing, none is used and the first named colour is
    // selected instead.
    if (!named || !red || !green || !blue) {
        UpdateColors(NamedPicked, 0);
        return;
    }
    const Components exact{int(*red), int(*green), int(*blue)};
    // In HTML, Aqua and Cyan are both 0, 255, 255, so the mix alone could not tell which of the
    // two was picked; the stored cell can.
    if (ColorTable::Named(int(*named)).components == exact) {
        UpdateColors(NamedPicked, int(*named));
        return;
    }
    // SetBars holds back the updates its bars would start, so the update has to be called for
    // afterwards. It reads the mix from the bars.
    SetBars(exact);
    UpdateColors(ComponentsChanged);
}

bool HtmlColorsWindow::DrawGrids()
{
    // The sizes are worked out from the picture areas at each drawing and kept, because the marks
    // and the mouse hit test must use the same cells as the painted grid.
    m_namedCell = ColorGrid::CellSize(ColorGrid::Named, pctColors->DrawingSize());
    m_safeCell = ColorGrid::CellSize(ColorGrid::Safe, pctSafe->DrawingSize());
    pctColors->SetCellSize(m_namedCell);
    pctSafe->SetCellSize(m_safeCell);
    // Both pictures must be cleared before either grid is painted; if one fails, the caller closes
    // the window.
    if (!pctColors->Clear() || !pctSafe->Clear())
        return false;
    drawGrid(pctColors, ColorGrid::Named, m_namedCell, ColorTable::NamedCount,
             [](int i) { return toColor(ColorTable::Named(i).components); });
    drawGrid(pctSafe, ColorGrid::Safe, m_safeCell, ColorTable::SafeCount,
             [](int i) { return toColor(ColorTable::SafeColor(i)); });
    return true;
}

// Draws at the cell m_named holds now. A caller that changes m_named must therefore erase the old
// mark first, or it would stay on the picture.
void HtmlColorsWindow::DrawNamedMark(const QColor &colour)
{
    const QRect box = ColorGrid::MarkBox(ColorGrid::Named, m_namedCell, m_named);
    pctColors->Draw(box, [&](QPainter &p) { PixelCanvas::Outline(p, box, colour, 2); });
}

void HtmlColorsWindow::DrawSafeMark(const QColor &colour)
{
    const QRect box = ColorGrid::MarkBox(ColorGrid::Safe, m_safeCell, m_safe);
    pctSafe->Draw(box, [&](QPainter &p) { PixelCanvas::Outline(p, box, colour, 2); });
}

// Outlines each mark in its own cell's colour, which hides it without painting the grid again.
void HtmlColorsWindow::EraseMarks()
{
    DrawNamedMark(toColor(ColorTable::Named(m_named).components));
    DrawSafeMark(toColor(ColorTable::SafeColor(m_safe)));
}

void HtmlColorsWindow::UpdateColors(Source source, int picked)
{
    // Reached again when a bar moves during an update. The outer call already has the whole
    // selection, so the inner one has nothing to add.
    if (m_busy)
        return;
    // Puts the flag back to its earlier value on leaving. SetBars, called inside, puts it back to
    // true, so the guard holds until this function ends.
    const QScopedValueRollback<bool> busy(m_busy, true);

    ColorTable::Selection s;
    switch (source) {
    case NamedPicked:
        s = ColorTable::FromNamed(picked);
        break;
    case SafePicked:
        s = ColorTable::FromSafe(picked);
        break;
    case ComponentsChanged:
        // The three bars are read together, so moving one keeps the others: with Green and Blue at
        // 0, moving Red to 255 gives 255, 0, 0.
        s = ColorTable::FromComponents({Red->value(), Green->value(), Blue->value()});
        break;
    }
    // The marks leave the cells they were on and come back with the next blink.
    EraseMarks();
    // Changed after EraseMarks, which needs the old indexes to find the marks.
    m_named = s.named;
    m_safe = s.safe;
    pctColors->SetSelected(m_named);
    pctSafe->SetSelected(m_safe);
    // When the bars are the source they already hold the mix, so they are not set again.
    if (source != ComponentsChanged)
        SetBars(s.exact);

    txtColorName->setText(s.name);
    txtColorHex->setText(s.namedCode);
    txtColorDecimal->setText(s.namedDecimal);
    txtSafeCode->setText(s.safeCode);
    txtSafeDecimal->setText(s.safeDecimal);
    txtComponentHex->setText(s.exactCode);
    txtComponentDecimal->setText(s.exactDecimal);
    // Changes one role in a copy of the palette, so the swatch's frame keeps its other colours.
    QPalette swatch = pctExact->palette();
    swatch.setColor(QPalette::Window, toColor(s.exact));
    pctExact->setPalette(swatch);
}

void HtmlColorsWindow::SetBars(Components c)
{
    // Each bar that moves sets its caption; the update it starts returns at
    // once, so its in-between colour is never shown.
    const QScopedValueRollback<bool> busy(m_busy, true);
    // Going from 0, 0, 0 to 255, 128, 0, Red and Green signal and get new captions, while Blue
    // keeps its value, sends no signal and keeps its caption.
    Red->setValue(c.red);
    Green->setValue(c.green);
    Blue->setValue(c.blue);
}

void HtmlColorsWindow::pictureMouseDown(PixelCanvas *picture, QPointF position)
{
    // Both grids' clicks come here; the picture's address tells which shape, cell size and source
    // apply.
    const bool named = picture == pctColors;
    const auto cell = named ? ColorGrid::CellAt(ColorGrid::Named, m_namedCell, position)
                            : ColorGrid::CellAt(ColorGrid::Safe, m_safeCell, position);
    // A click that hits no cell leaves the selection as it is.
    if (!cell) {
        EraseMarks(); // they come back with the next blink
        return;
    }
    UpdateColors(named ? NamedPicked : SafePicked, *cell);
}

void HtmlColorsWindow::componentChange(QScrollBar *bar, QLabel *label, const QString &caption)
{
    // The caption is written before the update is tried, so it is right even when UpdateColors
    // returns at once because SetBars is moving the bars.
    label->setText(caption + QString::number(bar->value()));
    UpdateColors(ComponentsChanged);
}

// The prompt starts with the name now shown. The answer is handled apart from the prompt so that
// TakeValue can use the same path.
void HtmlColorsWindow::cmdInputClick()
{
    takeNameAnswer(
        ToolUi::AskText(this, tr("Enter named color."), txtColorName->text()));
}

void HtmlColorsWindow::takeNameAnswer(const QString &answer)
{
    if (answer.isEmpty())
        return;
    // An unknown name gives a warning and leaves the selection alone. A known one is taken just
    // like a click on its cell.
    const std::optional<int> found = ColorTable::FindNamedColor(answer);
    if (!found) {
        warn(this, tr("Not a valid color name."));
        return;
    }
    UpdateColors(NamedPicked, *found);
}

void HtmlColorsWindow::cmdHexClick()
{
    takeHexAnswer(ToolUi::AskText(this, tr("Enter hexadecimal value."),
                                  txtComponentHex->text()));
}

void HtmlColorsWindow::takeHexAnswer(const QString &answer)
{
    if (answer.isEmpty())
        return;
    const ColorEntry::Reading r = ColorEntry::ReadHex(answer);
    // An outcome that is neither Invalid nor Value falls through both tests and changes nothing,
    // without a message.
    if (r.outcome == ColorEntry::Reading::Invalid)
        warn(this, tr("This is an invalid number."));
    else if (r.outcome == ColorEntry::Reading::Value)
        SetComponentsFromValue(r.value);
}

// Follows the same steps as the hexadecimal entry, but in one function, as no other caller brings
// a decimal answer.
void HtmlColorsWindow::cmdDecClick()
{
    const QString answer = ToolUi::AskText(this, tr("Enter decimal value."),
                                           txtComponentDecimal->text());
    if (answer.isEmpty())
        return;
    const ColorEntry::Reading r = ColorEntry::ReadDecimal(answer);
    if (r.outcome == ColorEntry::Reading::Invalid)
        warn(this, tr("This is an invalid number."));
    else if (r.outcome == ColorEntry::Reading::Value)
        SetComponentsFromValue(r.value);
}

void HtmlColorsWindow::SetComponentsFromValue(qint32 value)
{
    // The bars come first because the update reads the colour from them. The exact value stays in
    // the mixer, while FromComponents settles which named and safe cells go with it.
    SetBars(ColorEntry::Split(value));
    UpdateColors(ComponentsChanged);
}

void HtmlColorsWindow::tmTimer()
{
    // One flag serves both grids, so their marks change colour together. It runs on regardless of
    // the selection, so a new mark may first appear in either colour.
    m_blinkOn = !m_blinkOn;
    const QColor colour = m_blinkOn ? QColor(Qt::white) : QColor(Qt::black);
    DrawNamedMark(colour);
    DrawSafeMark(colour);
}
