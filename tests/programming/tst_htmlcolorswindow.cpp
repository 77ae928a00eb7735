// The colour window driven through its real widgets: the three pages kept in
// step by picks, scroll bars and the three prompts; the drawn grids and the
// blinking marks; the reset on activation.
#include "colorgrid.h"
#include "colortable.h"
#include "htmlcolorswindow.h"
#include "messagecatcher.h"
#include "pixelcanvas.h"
#include "testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Checks a colour window by comparing the texts, swatch and pixels it shows after real clicks,
// scroll bar moves and prompt answers. `Window` builds and activates a form, finds its widgets by
// object name and offers the actions and readings the tests are made of; `HtmlColorsWindowTest`
// holds the cases, with expected values in the `_data` slots. Each test makes its own windows, so
// no state passes between tests through a form. Positions come from `ColorGrid` and colours from
// `ColorTable`, so clicks and pixel checks follow the same geometry.
QColor toColor(ColorTable::Components c) { return QColor(c.red, c.green, c.blue); }

// The form owns every widget that the pointers refer to, so they hold only while this object
// lives. They are looked up by object name and used unchecked: renaming a widget in the form means
// changing the name here too.
struct Window
{
    HtmlColorsWindow form;
    QTabWidget *tab;
    PixelCanvas *pctColors;
    PixelCanvas *pctSafe;
    QScrollBar *Red;
    QScrollBar *Green;
    QScrollBar *Blue;

    // `taken`: contents the window takes back before it is first shown.
    explicit Window(const WindowContents *taken = nullptr)
    {
        // The order matters: the type and any taken contents are set before the form is shown, and
        // `Activated()` comes last. A `Window` is therefore past its first activation once built,
        // and a further `Activated()` counts as the second.
        form.SetWindowType(11);
        if (taken)
            form.TakeContents(*taken);
        tab = form.findChild<QTabWidget *>(u"tab"_s);
        pctColors = form.findChild<PixelCanvas *>(u"pctColors"_s);
        pctSafe = form.findChild<PixelCanvas *>(u"pctSafe"_s);
        Red = form.findChild<QScrollBar *>(u"Red"_s);
        Green = form.findChild<QScrollBar *>(u"Green"_s);
        Blue = form.findChild<QScrollBar *>(u"Blue"_s);
        form.show();
        // The main window reports each activation; a window on its own is
        // activated here the same way.
        form.Activated();
    }

    QString text(const char *box) const
    {
        // The lookup result is dereferenced at once, so `box` has to name an existing `QLineEdit`.
        return form.findChild<QLineEdit *>(QLatin1String(box))->text();
    }
    QString caption(const char *label) const
    {
        return form.findChild<QLabel *>(QLatin1String(label))->text();
    }
    QColor swatch() const
    {
        // Reads the palette and not a drawn pixel, so the swatch is expected to carry its colour
        // in the `Window` role.
        return form.findChild<QWidget *>(u"pctExact"_s)->palette().color(QPalette::Window);
    }

    // Every text of the three pages, in one list, to see what changed.
    QStringList texts() const
    {
        // The order is fixed, and every expected list in the data slots follows it: name, code and
        // decimal of the named colour, code and decimal of the safe colour, code and decimal of
        // the exact colour, then the red, green and blue captions. That makes ten entries.
        QStringList all;
        for (const char *box : {"txtColorName", "txtColorHex", "txtColorDecimal", "txtSafeCode",
                                "txtSafeDecimal", "txtComponentHex", "txtComponentDecimal"})
            all << text(box);
        all << caption("lblRed") << caption("lblGreen") << caption("lblBlue");
        return all;
    }

    PixelCanvas *picture(bool named) const { return named ? pctColors : pctSafe; }
    static ColorGrid::Shape shape(bool named) { return named ? ColorGrid::Named : ColorGrid::Safe; }
    QSize cell(bool named) const
    {
        // Worked out from the present drawing area at each call, so clicks and pixel checks still
        // fit if the canvas gets another size.
        return ColorGrid::CellSize(shape(named), picture(named)->DrawingSize());
    }

    // A press on the grid's page, at a point of its drawing area.
    void press(bool named, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // The page is brought to the front first so that the click goes to a visible canvas.
        // Calling this therefore also changes the current tab, which the tests on `currentIndex()`
        // count on.
        tab->setCurrentIndex(named ? 0 : 1);
        QTest::mouseClick(picture(named), button, {},
                          at + picture(named)->contentsRect().topLeft());
    }
    void pick(bool named, int column, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // Aims at the middle of the cell's box, well away from the outline and the gap between
        // cells.
        press(named, ColorGrid::CellBox(cell(named), column, row).center(), button);
    }

    // What the grid shows at a point of its drawing area.
    QColor shown(bool named, QPoint at) const
    {
        // `grab()` renders the widget afresh, so this works for the canvas on a hidden page too.
        // Points are given in the drawing area and moved by the contents offset to get past the
        // frame. Image pixels and widget coordinates agree only at a device pixel ratio of 1.
        const QImage image = picture(named)->grab().toImage();
        return image.pixelColor(at + picture(named)->contentsRect().topLeft());
    }
    // A point on the mark of the selected cell (its top line).
    QPoint markPoint(bool named, int index) const
    {
        // The corner of the mark box lies on the mark itself, so one pixel tells whether the mark
        // is white, black or absent, in which case the cell's own colour shows.
        const auto s = shape(named);
        return ColorGrid::MarkBox(cell(named), ColorGrid::ColumnOf(s, index),
                                  ColorGrid::RowOf(s, index))
            .topLeft();
    }

    void clickButton(const char *name)
    {
        auto *button = form.findChild<QToolButton *>(QLatin1String(name));
        // Relies on the button being a direct child of its tab page, since `setCurrentWidget()`
        // only accepts a page of the tab widget.
        tab->setCurrentWidget(button->parentWidget());
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

} // namespace

// Qt Test runs the private slots in the order declared and pairs each `name_data()` with `name()`,
// which then runs once for each row. A new test needs its slot declared here, and its data slot
// must keep exactly that name.
class HtmlColorsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before all other tests, so that conversions through the default `QLocale` do not follow
    // the settings of the machine. Entries such as "12.5" are written with a decimal point.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void newWindowShowsBlack();
    void picksKeepThePagesInStep_data();
    void picksKeepThePagesInStep();
    void componentChangeLandsOnTheFirstOfEqualNames();
    void clicksBeyondTheGridChangeNothing_data();
    void clicksBeyondTheGridChangeNothing();
    void scrollBarsChangeOnRelease();
    void entries_data();
    void entries();
    void oneEntryShowsNoColourOnTheWay_data();
    void oneEntryShowsNoColourOnTheWay();
    void gridsAreDrawnCellByCell_data();
    void gridsAreDrawnCellByCell();
    void marksBlinkOnBothGridsWhiteFirst();
    void blinkRepaintsOnlyTheMarks();
    void copyButtons_data();
    void copyButtons();
    void activationComesBackToBlack();
    void aColourTakenBackShowsAtTheFirstActivation_data();
    void aColourTakenBackShowsAtTheFirstActivation();
};

void HtmlColorsWindowTest::newWindowShowsBlack()
{
    Window w;
    QCOMPARE(w.form.objectName(), u"frmColors"_s);
    QCOMPARE(w.form.windowTitle(), u"Colors"_s);
    QCOMPARE(w.form.GetWindowType(), 11);
    QCOMPARE(w.tab->count(), 3);
    QCOMPARE(w.tab->tabText(0), u"Named Colors"_s);
    QCOMPARE(w.tab->tabText(1), u"Safe Colors"_s);
    QCOMPARE(w.tab->tabText(2), u"Components"_s);
    QCOMPARE(w.tab->currentIndex(), 0);

    // The scroll bars start at 0 and raise no change: no values in the captions.
    QCOMPARE(w.texts(), (QStringList{"Black", "000000", "0", "000000", "0", "000000", "0",
                                     "Red Component", "Green Component", "Blue Component"}));
    QCOMPARE(w.swatch(), QColor(Qt::black));
    for (const char *box : {"txtColorName", "txtSafeCode", "txtComponentDecimal"})
        QVERIFY(w.form.findChild<QLineEdit *>(QLatin1String(box))->isReadOnly());

    // Without tracking a bar's value follows the thumb only on release, which
    // `scrollBarsChangeOnRelease()` relies on. The page step of 16 is one unit of the first
    // hexadecimal digit of a component.
    for (QScrollBar *bar : {w.Red, w.Green, w.Blue}) {
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 255);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 16);
        QVERIFY(!bar->hasTracking());
    }
    auto *tm = w.form.findChild<QTimer *>(u"tm"_s);
    // The other tests count on this interval: waits of 2000 ms leave room for several ticks, and
    // the short wait of 50 ms ends well before the first.
    QCOMPARE(tm->interval(), 500);
    QVERIFY(tm->isActive());

    // Both grids fill their drawing areas as far as whole cells go.
    QCOMPARE(w.cell(true), QSize(w.pctColors->DrawingSize().width() / 13,
                                 w.pctColors->DrawingSize().height() / 11));
    QVERIFY(w.cell(true).width() >= 15 && w.cell(false).width() >= 10);
}

void HtmlColorsWindowTest::picksKeepThePagesInStep_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QColor>("swatch");

    // Fits only when all three components leave 0. A bar that stays at 0 in a fresh window raises
    // no change, so its caption keeps the plain text without a value; the other rows spell their
    // captions out for that reason.
    const auto captions = [](int r, int g, int b) {
        return QStringList{u"Red Component: %1"_s.arg(r), u"Green Component: %1"_s.arg(g),
                           u"Blue Component: %1"_s.arg(b)};
    };
    // Aqua and Cyan share the code 00FFFF, so the name shows whether the clicked cell was kept or
    // looked up again by colour. The rows also vary the mouse button, as any of the three picks.
    QTest::newRow("named cyan keeps the cell clicked")
        << true << 2 << 1 << Qt::RightButton
        << (QStringList{"Cyan", "00FFFF", "65535", "00FFFF", "65535", "00FFFF", "65535"}
            + QStringList{"Red Component", "Green Component: 255", "Blue Component: 255"})
        << QColor(0, 255, 255);
    QTest::newRow("named magenta") << true << 4 << 9 << Qt::MiddleButton
        << (QStringList{"Magenta", "FF00FF", "16711935", "FF00FF", "16711935", "FF00FF", "16711935"}
            + QStringList{"Red Component: 255", "Green Component", "Blue Component: 255"})
        << QColor(255, 0, 255);
    // The safe colour is the nearest of the steps of 51: 128 is 25 away from 153 (99) and 26 away
    // from 102 (66), so 000080 gives 000099. The component page keeps the exact 000080.
    QTest::newRow("named navy") << true << 2 << 0 << Qt::LeftButton
        << (QStringList{"Navy", "000080", "128", "000099", "153", "000080", "128"}
            + QStringList{"Red Component", "Green Component", "Blue Component: 128"})
        << QColor(0, 0, 128);
    QTest::newRow("safe FF0000 selects red") << false << 5 << 0 << Qt::LeftButton
        << (QStringList{"Red", "FF0000", "16711680", "FF0000", "16711680", "FF0000", "16711680"}
            + QStringList{"Red Component: 255", "Green Component", "Blue Component"})
        << QColor(255, 0, 0);
    // A safe pick sets the exact colour to the safe one, while the name page goes to a near named
    // colour: 2F4F4F differs from 333333 by 4, 28 and 28. All three bars move from 0 to 51, so
    // every caption gets its value.
    QTest::newRow("safe 333333") << false << 7 << 2 << Qt::RightButton
        << (QStringList{"DarkSlateGray", "2F4F4F", "3100495", "333333", "3355443", "333333",
                        "3355443"}
            + captions(51, 51, 51))
        << QColor(0x33, 0x33, 0x33);
    // No named colour has the code FFCC00, so Gold stands in for it: FFD700 differs only in green,
    // 215 against 204.
    QTest::newRow("safe FFCC00") << false << 11 << 1 << Qt::LeftButton
        << (QStringList{"Gold", "FFD700", "16766720", "FFCC00", "16763904", "FFCC00", "16763904"}
            + QStringList{"Red Component: 255", "Green Component: 204", "Blue Component"})
        << QColor(255, 204, 0);
}

void HtmlColorsWindowTest::picksKeepThePagesInStep()
{
    QFETCH(bool, named);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(Qt::MouseButton, button);
    Window w;
    w.pick(named, column, row, button);
    QTEST(w.texts(), "texts");
    QTEST(w.swatch(), "swatch");
}

void HtmlColorsWindowTest::componentChangeLandsOnTheFirstOfEqualNames()
{
    Window w;
    w.pick(true, 2, 1); // Cyan
    QCOMPARE(w.text("txtColorName"), u"Cyan"_s);
    QCOMPARE(w.text("txtSafeCode"), u"00FFFF"_s);
    QCOMPARE((QList<int>{w.Red->value(), w.Green->value(), w.Blue->value()}),
             (QList<int>{0, 255, 255}));

    w.tab->setCurrentIndex(2);
    // One step up gives 01FFFF, which is no longer Cyan's exact code, so the name is looked up by
    // colour and ends on Aqua, the first entry with the nearest code.
    w.Red->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(w.caption("lblRed"), u"Red Component: 1"_s);
    QCOMPARE(w.text("txtComponentHex"), u"01FFFF"_s);
    QCOMPARE(w.text("txtColorName"), u"Aqua"_s);
    // Stepping back restores 00FFFF but not Cyan: the cell clicked earlier is forgotten once a
    // component has changed, and the lookup finds Aqua first again.
    w.Red->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(w.caption("lblRed"), u"Red Component: 0"_s);
    QCOMPARE(w.text("txtComponentHex"), u"00FFFF"_s);
    QCOMPARE(w.text("txtColorName"), u"Aqua"_s);
    QCOMPARE(w.text("txtColorHex"), u"00FFFF"_s);
}

void HtmlColorsWindowTest::clicksBeyondTheGridChangeNothing_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("right"); // else below
    QTest::newRow("right of the named grid") << true << true;
    QTest::newRow("below the named grid") << true << false;
    QTest::newRow("right of the safe grid") << false << true;
    QTest::newRow("below the safe grid") << false << false;
}

void HtmlColorsWindowTest::clicksBeyondTheGridChangeNothing()
{
    QFETCH(bool, named);
    QFETCH(bool, right);
    Window w;
    w.pick(true, 8, 8); // Red, and the safe FF0000
    const QStringList before = w.texts();
    // The named grid counts row by row with 13 columns, so column 8 of row 8 is 8 * 13 + 8 = 112.
    const int namedIndex = 112;
    // FF0000 is in column 5 of the first row of the safe grid, hence index 5.
    const int safeIndex = 5;
    const QPoint namedMark = w.markPoint(true, namedIndex);
    const QPoint safeMark = w.markPoint(false, safeIndex);
    // The marks must be visible before the click, or their absence afterwards would prove nothing.
    // Going on as soon as white appears also leaves most of a 500 ms interval before the next tick
    // could draw them again.
    QTRY_COMPARE_WITH_TIMEOUT(w.shown(true, namedMark), QColor(Qt::white), 2000);
    QCOMPARE(w.shown(false, safeMark), QColor(Qt::white));

    const auto s = Window::shape(named);
    const QSize cell = w.cell(named);
    const QSize area = w.picture(named)->DrawingSize();
    // The strip that belongs to no cell, or the last pixels of the area.
    const QPoint strip = right ? QPoint(cell.width() * s.columns, area.height() / 2)
                               : QPoint(area.width() / 2, cell.height() * s.rows);
    // A strip exists only where whole cells do not fill the area. With a width of 400 and 13
    // columns, cells are 30 wide and the strip runs from x = 390 to 399. With an exact multiple
    // the point would fall outside the area, and the test stops here rather than click there.
    QVERIFY(strip.x() < area.width() && strip.y() < area.height());
    w.press(named, strip);

    QCOMPARE(w.texts(), before);
    // Both marks are gone until the next blink.
    QCOMPARE(w.shown(true, namedMark), QColor(255, 0, 0));
    // The click was on one grid only, yet the marks of both are wiped.
    QCOMPARE(w.shown(false, safeMark), QColor(255, 0, 0));
}

void HtmlColorsWindowTest::scrollBarsChangeOnRelease()
{
    Window w;
    w.tab->setCurrentIndex(2);
    // Dragging the thumb changes nothing until it is released.
    w.Green->setSliderDown(true);
    // With the thumb held down and tracking off, this moves the position but leaves `value()` at
    // 0, so no change is raised.
    w.Green->setSliderPosition(40);
    QCOMPARE(w.text("txtComponentHex"), u"000000"_s);
    QCOMPARE(w.caption("lblGreen"), u"Green Component"_s);
    // Releasing the thumb makes the value catch up with the position, and the change runs once for
    // 40. 40 is nearer to 51 than to 0, so the safe code becomes 003300, while the nearest named
    // colour is still Black.
    w.Green->setSliderDown(false);
    QCOMPARE(w.caption("lblGreen"), u"Green Component: 40"_s);
    QCOMPARE(w.text("txtComponentHex"), u"002800"_s);
    QCOMPARE(w.text("txtComponentDecimal"), u"10240"_s);
    QCOMPARE(w.text("txtSafeCode"), u"003300"_s);
    QCOMPARE(w.text("txtColorName"), u"Black"_s);
    QCOMPARE(w.swatch(), QColor(0, 40, 0));

    // A click in the track moves by 16.
    w.Blue->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(w.caption("lblBlue"), u"Blue Component: 16"_s);
    QCOMPARE(w.text("txtComponentHex"), u"002810"_s);
}

void HtmlColorsWindowTest::entries_data()
{
    QTest::addColumn<QString>("button");
    // The `std::optional` keeps Cancel apart from OK with an empty text. Both are expected to
    // change nothing and show no message, but they reach the window as different answers.
    QTest::addColumn<std::optional<QString>>("answer"); // none: Cancel
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QStringList>("texts"); // empty: nothing changes
    QTest::addColumn<QString>("message");   // empty: none

    const QString hex = u"Enter hexadecimal value."_s;
    const QString dec = u"Enter decimal value."_s;
    const QString name = u"Enter named color."_s;
    const QString invalid = u"This is an invalid number."_s;
    // Every row starts from CornflowerBlue, 6495ED.
    const auto row = [](const char *tag, const QString &button, std::optional<QString> answer,
                        const QString &prompt, const QString &preset, const QStringList &texts,
                        const QString &message) {
        // Streams the values in the order in which the columns were added; a new column has to be
        // added in both places and in every call.
        QTest::newRow(tag) << button << answer << prompt << preset << texts << message;
    };
    // All three bars start away from 0 here, so a component that falls to 0 does raise a change
    // and its caption reads ": 0", unlike in a fresh window.
    row("hex ff", "cmdHex", u"ff"_s, hex, "6495ED",
        {"Blue", "0000FF", "255", "0000FF", "255", "0000FF", "255", "Red Component: 0",
         "Green Component: 0", "Blue Component: 255"},
        {});
    // Only the lowest six digits count: 1FF8000 loses its leading 1 and becomes FF8000. Green 128
    // then rounds to 153 for the safe code FF9900, and the nearest name is Darkorange, FF8C00.
    row("hex above six digits", "cmdHex", u"1FF8000"_s, hex, "6495ED",
        {"Darkorange", "FF8C00", "16747520", "FF9900", "16750848", "FF8000", "16744448",
         "Red Component: 255", "Green Component: 128", "Blue Component: 0"},
        {});
    // 7FFFFFFF is 2147483647, the largest signed 32-bit value; its lowest six digits give FFFFFF.
    row("hex largest", "cmdHex", u"7FFFFFFF"_s, hex, "6495ED",
        {"White", "FFFFFF", "16777215", "FFFFFF", "16777215", "FFFFFF", "16777215",
         "Red Component: 255", "Green Component: 255", "Blue Component: 255"},
        {});
    // One above the largest accepted value. Too large a number is dropped without a message, while
    // text that is not a number, as in the next row, brings the warning.
    row("hex too large", "cmdHex", u"80000000"_s, hex, "6495ED", {}, {});
    row("hex not a digit", "cmdHex", u"G1"_s, hex, "6495ED", {}, invalid);
    row("hex empty", "cmdHex", u""_s, hex, "6495ED", {}, {});
    row("hex cancelled", "cmdHex", std::nullopt, hex, "6495ED", {}, {});
    row("decimal red", "cmdDec", u"16711680"_s, dec, "6591981",
        {"Red", "FF0000", "16711680", "FF0000", "16711680", "FF0000", "16711680",
         "Red Component: 255", "Green Component: 0", "Blue Component: 0"},
        {});
    // Halves go to the even neighbour: 12.5 becomes 12 here and 13.5 becomes 14 in the next row.
    // Rounding halves up would give 13 for the first, so the two rows are needed together.
    row("decimal half down", "cmdDec", u"12.5"_s, dec, "6591981",
        {"Black", "000000", "0", "000000", "0", "00000C", "12", "Red Component: 0",
         "Green Component: 0", "Blue Component: 12"},
        {});
    row("decimal half up", "cmdDec", u"13.5"_s, dec, "6591981",
        {"Black", "000000", "0", "000000", "0", "00000E", "14", "Red Component: 0",
         "Green Component: 0", "Blue Component: 14"},
        {});
    // A negative number counts as invalid and brings the warning, whereas 3000000000, above
    // 2147483647, is passed over in silence.
    row("decimal negative", "cmdDec", u"-1"_s, dec, "6591981", {}, invalid);
    row("decimal too large", "cmdDec", u"3000000000"_s, dec, "6591981", {}, {});
    row("decimal letters", "cmdDec", u"abc"_s, dec, "6591981", {}, invalid);
    row("decimal cancelled", "cmdDec", std::nullopt, dec, "6591981", {}, {});
    row("name in lower case", "cmdInput", u"navy"_s, name, "CornflowerBlue",
        {"Navy", "000080", "128", "000099", "153", "000080", "128", "Red Component: 0",
         "Green Component: 0", "Blue Component: 128"},
        {});
    // The name in the table ends with a blank, which is part of it. Case is ignored in the
    // comparison but the blank is not, so "indigo " is found and "Indigo" in the next row is
    // refused.
    row("name with its blank", "cmdInput", u"indigo "_s, name, "CornflowerBlue",
        {"Indigo ", "4B0082", "4915330", "330099", "3342489", "4B0082", "4915330",
         "Red Component: 75", "Green Component: 0", "Blue Component: 130"},
        {});
    row("name without its blank", "cmdInput", u"Indigo"_s, name, "CornflowerBlue", {},
        u"Not a valid color name."_s);
    row("name empty", "cmdInput", u""_s, name, "CornflowerBlue", {}, {});
}

void HtmlColorsWindowTest::entries()
{
    QFETCH(QString, button);
    QFETCH(std::optional<QString>, answer);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    Window w;
    {
        // The inner block ends this catcher before the one for the tested entry is made, so the
        // starting prompt does not count among `seenInputs` below.
        MessageCatcher start(MessageCatcher::AllDialogs);
        start.inputs = {u"cornflowerblue"_s};
        w.clickButton("cmdInput");
    }
    const QStringList before{"CornflowerBlue", "6495ED", "6591981", "6699FF", "6724095", "6495ED",
                             "6591981", "Red Component: 100", "Green Component: 149",
                             "Blue Component: 237"};
    // Confirms the starting colour, so that rows expecting no change compare against a state that
    // differs from the black of a new window.
    QCOMPARE(w.texts(), before);

    MessageCatcher messages(MessageCatcher::AllDialogs);
    messages.inputs = {answer};
    // The temporary byte array lives until the end of this statement, which is long enough for the
    // call; the pointer must not be kept beyond it.
    w.clickButton(button.toLatin1().constData());

    // Exactly one prompt is expected, even for invalid input: the window warns and does not ask
    // again.
    QCOMPARE(messages.seenInputs.size(), 1);
    QCOMPARE(messages.seenInputs[0].title, u"Kestrix"_s);
    QTEST(messages.seenInputs[0].prompt, "prompt");
    QTEST(messages.seenInputs[0].start, "preset");
    QCOMPARE(w.texts(), texts.isEmpty() ? before : texts);
    if (message.isEmpty()) {
        QCOMPARE(messages.seen.size(), 0);
    } else {
        QCOMPARE(messages.seen.size(), 1);
        QCOMPARE(messages.seen[0].title, u"Kestrix"_s);
        QCOMPARE(messages.seen[0].text, message);
        QCOMPARE(messages.seen[0].icon, QMessageBox::Warning);
    }
}

void HtmlColorsWindowTest::oneEntryShowsNoColourOnTheWay_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("names"); // every name shown after the start
    QTest::addColumn<QStringList>("codes"); // every exact code shown after the start
    // From CornflowerBlue, 6495ED: all three components move.
    QTest::newRow("hex") << u"cmdHex"_s << u"FF8000"_s << QStringList{"Darkorange"}
                         << QStringList{"FF8000"};
    QTest::newRow("decimal") << u"cmdDec"_s << u"255"_s << QStringList{"Blue"}
                             << QStringList{"0000FF"};
}

void HtmlColorsWindowTest::oneEntryShowsNoColourOnTheWay()
{
    QFETCH(QString, button);
    QFETCH(QString, answer);
    Window w;
    {
        MessageCatcher start(MessageCatcher::AllDialogs);
        start.inputs = {u"cornflowerblue"_s};
        w.clickButton("cmdInput");
    }
    QCOMPARE(w.text("txtComponentHex"), u"6495ED"_s);
    // The spies are attached after the starting entry, so they hold only what the tested entry
    // causes. `textChanged` reports each new text, including one replaced at once, which a look at
    // the final text would miss.
    QSignalSpy names(w.form.findChild<QLineEdit *>(u"txtColorName"_s), &QLineEdit::textChanged);
    QSignalSpy codes(w.form.findChild<QLineEdit *>(u"txtComponentHex"_s),
                     &QLineEdit::textChanged);
    MessageCatcher input(MessageCatcher::AllDialogs);
    input.inputs = {answer};
    w.clickButton(button.toLatin1().constData());

    const auto shown = [](const QSignalSpy &spy) {
        QStringList texts;
        for (const QList<QVariant> &signal : spy)
            texts << signal.at(0).toString();
        return texts;
    };
    // One entry moves three scroll bars, but the texts may change only once. If each bar refreshed
    // them in turn, FF8000 would show FF95ED and FF80ED on the way.
    QTEST(shown(names), "names");
    QTEST(shown(codes), "codes");
}

void HtmlColorsWindowTest::gridsAreDrawnCellByCell_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("named") << true;
    QTest::newRow("safe") << false;
}

void HtmlColorsWindowTest::gridsAreDrawnCellByCell()
{
    QFETCH(bool, named);
    Window w;
    w.tab->setCurrentIndex(named ? 0 : 1);
    const auto s = Window::shape(named);
    const QSize cell = w.cell(named);
    const QSize area = w.picture(named)->DrawingSize();
    const QImage image = w.picture(named)->grab().toImage();
    const QPoint origin = w.picture(named)->contentsRect().topLeft();
    // The gaps and the strips are expected in the canvas's `Button` colour, not in the `Window`
    // role that `swatch()` reads.
    const QColor background = w.picture(named)->palette().color(QPalette::Button);
    const auto at = [&](int x, int y) { return image.pixelColor(origin + QPoint(x, y)); };

    // Goes through every index, so a cell drawn in the wrong place or colour fails, not just those
    // at the edges.
    for (int i = 0; i < s.columns * s.rows; ++i) {
        const int c = ColorGrid::ColumnOf(s, i);
        const int r = ColorGrid::RowOf(s, i);
        const QColor fill = named ? toColor(ColorTable::Named(i).components)
                                  : toColor(ColorTable::SafeColor(i));
        // A cell's box is one pixel smaller than the cell each way. With cells 30 wide, the box of
        // column 0 covers x = 0 to 28, and x = 29 is the line of background before the next box.
        const int left = c * cell.width();
        const int top = r * cell.height();
        const int right = left + cell.width() - 2; // last pixel of the box
        const int bottom = top + cell.height() - 2;
        // One-pixel black outline, the colour inside, then a line of background.
        QCOMPARE(at(left, top), QColor(Qt::black));
        QCOMPARE(at(right, bottom), QColor(Qt::black));
        QCOMPARE(at(left + 1, top + 1), fill);
        QCOMPARE(at(right - 1, bottom - 1), fill);
        QCOMPARE(at(right + 1, top + 1), background);
        QCOMPARE(at(left + 1, bottom + 1), background);
    }
    // The strip beyond the last cells belongs to no cell.
    for (int x = cell.width() * s.columns; x < area.width(); ++x)
        QCOMPARE(at(x, 2), background);
    for (int y = cell.height() * s.rows; y < area.height(); ++y)
        QCOMPARE(at(2, y), background);
}

void HtmlColorsWindowTest::marksBlinkOnBothGridsWhiteFirst()
{
    Window w;
    w.pick(true, 8, 8); // Red; the safe grid selects FF0000
    const QPoint namedMark = w.markPoint(true, 112);
    const QPoint safeMark = w.markPoint(false, 5);
    // Read directly after the pick: a new selection shows the plain cell until the timer ticks.
    QCOMPARE(w.shown(true, namedMark), QColor(255, 0, 0));

    // The first tick draws white, on the page shown and on the hidden one.
    QTRY_VERIFY_WITH_TIMEOUT(w.shown(true, namedMark) != QColor(255, 0, 0), 2000);
    QCOMPARE(w.shown(true, namedMark), QColor(Qt::white));
    // Read right after the named grid, within the same interval, to show that one tick draws both
    // grids in the same colour.
    QCOMPARE(w.shown(false, safeMark), QColor(Qt::white));
    // The mark is two pixels wide and leaves the middle of the cell alone.
    QCOMPARE(w.shown(true, namedMark + QPoint(1, 1)), QColor(Qt::white));
    QCOMPARE(w.shown(true, namedMark + QPoint(2, 2)), QColor(255, 0, 0));
    // The pixel diagonally outside the mark's corner is still the cell's red, so the mark lies
    // inside the fill and does not touch the black outline.
    QCOMPARE(w.shown(true, namedMark - QPoint(1, 1)), QColor(255, 0, 0));

    QTRY_COMPARE_WITH_TIMEOUT(w.shown(true, namedMark), QColor(Qt::black), 2000);
    QCOMPARE(w.shown(false, safeMark), QColor(Qt::black));
}

void HtmlColorsWindowTest::blinkRepaintsOnlyTheMarks()
{
    // Notes the part of a widget that each paint covers.
    struct PaintProbe : QObject
    {
        QList<QRegion> painted;
        // Returning false lets the canvas go on to paint itself; the probe only listens. Do not
        // call `shown()` while it is installed: `grab()` paints the whole widget, and the probe
        // would note that as well.
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted << static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    };

    Window w;
    w.pick(true, 8, 8);
    // Ends long before the 500 ms tick, so the paints noted later come from the blink and not from
    // showing the window or picking the cell.
    QTest::qWait(50); // the window's own first paints
    PaintProbe probe;
    w.pctColors->installEventFilter(&probe);
    QTRY_VERIFY_WITH_TIMEOUT(!probe.painted.isEmpty(), 2000);
    // `MarkBox()` counts from the drawing area but paint regions count from the widget's corner,
    // so the box is moved by the contents offset before the two are compared.
    const QRect mark = ColorGrid::MarkBox(w.cell(true), 8, 8)
                           .translated(w.pctColors->contentsRect().topLeft());
    for (const QRegion &region : std::as_const(probe.painted))
        QVERIFY(mark.contains(region.boundingRect()));
}

void HtmlColorsWindowTest::copyButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("copied");
    QTest::newRow("name") << "cmdName" << "Darkorange";
    QTest::newRow("named code") << "cmdNamedCode" << "FF8C00";
    QTest::newRow("named decimal") << "cmdNamedDecimal" << "16747520";
    QTest::newRow("safe code") << "cmdSafeCode" << "FF9900";
    QTest::newRow("safe decimal") << "cmdSafeDecimal" << "16750848";
    QTest::newRow("exact code") << "cmdCompCode" << "FF8000";
    QTest::newRow("exact decimal") << "cmdCompDecimal" << "16744448";
}

void HtmlColorsWindowTest::copyButtons()
{
    QFETCH(QString, button);
    Window w;
    // FF8000 gives a different code on each page: FF8C00 for the nearest name, FF9900 for the safe
    // colour and FF8000 itself. A button that copies from the wrong box cannot pass.
    w.Red->setValue(255);
    w.Green->setValue(128);
    // Puts a known text on the clipboard, so that a button which copies nothing is noticed instead
    // of passing on the text left by the row before.
    QGuiApplication::clipboard()->setText(u"before"_s);
    w.clickButton(button.toLatin1().constData());
    QTEST(QGuiApplication::clipboard()->text(), "copied");
}

void HtmlColorsWindowTest::activationComesBackToBlack()
{
    // Activations come from the window system as the main window wires them.
    QMdiArea area;
    // The signal comes with a null frame when no subwindow is active, hence the first test. The
    // cast leaves out any frame whose widget is not a `ToolWindow`.
    connect(&area, &QMdiArea::subWindowActivated, &area, [](QMdiSubWindow *frame) {
        if (frame)
            if (auto *tool = qobject_cast<ToolWindow *>(frame->widget()))
                tool->Activated();
    });
    area.resize(1000, 700);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    auto *colors = new HtmlColorsWindow;
    colors->SetWindowType(11);
    // `addSubWindow()` puts the form into a frame owned by the area, so both forms made with `new`
    // are deleted together with `area`.
    QMdiSubWindow *first = area.addSubWindow(colors);
    first->show();
    area.setActiveSubWindow(first);
    auto *name = colors->findChild<QLineEdit *>(u"txtColorName"_s);
    auto *safe = colors->findChild<QLineEdit *>(u"txtSafeCode"_s);
    auto *red = colors->findChild<QScrollBar *>(u"Red"_s);
    QCOMPARE(name->text(), u"Black"_s);

    red->setValue(255);
    QCOMPARE(name->text(), u"Red"_s);
    QCOMPARE(safe->text(), u"FF0000"_s);

    auto *other = new HtmlColorsWindow;
    other->SetWindowType(11);
    QMdiSubWindow *second = area.addSubWindow(other);
    second->show();
    area.setActiveSubWindow(second);
    // Losing activation must leave the colour alone; the reset belongs to the moment the window
    // becomes active again.
    QCOMPARE(name->text(), u"Red"_s); // nothing happens while it is not active

    area.setActiveSubWindow(first);
    QCOMPARE(name->text(), u"Black"_s);
    QCOMPARE(safe->text(), u"000000"_s);
    QCOMPARE(colors->findChild<QLineEdit *>(u"txtComponentHex"_s)->text(), u"000000"_s);
    QCOMPARE(red->value(), 0);
    // The bar really moved from 255 to 0, so the caption shows a value, unlike the plain caption
    // of a window that never left black.
    QCOMPARE(colors->findChild<QLabel *>(u"lblRed"_s)->text(), u"Red Component: 0"_s);
}

void HtmlColorsWindowTest::aColourTakenBackShowsAtTheFirstActivation_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("name");
    QTest::newRow("the named Cyan, not the Aqua of the same code") << "cyan" << "Cyan";
    QTest::newRow("a safe colour") << "safe" << "Red";
    QTest::newRow("a mix of no named colour") << "mix" << "Aqua";
}

// Whichever way the colour was chosen, a new window that takes back what the
// first gave shows what it showed, on the page it showed; from its next
// activation on it starts at "Black", as every colour window does.
void HtmlColorsWindowTest::aColourTakenBackShowsAtTheFirstActivation()
{
    QFETCH(QString, choice);
    QFETCH(QString, name);
    Window first;
    if (choice == "cyan")
        first.pick(true, 2, 1);
    if (choice == "safe")
        first.pick(false, 5, 0);
    if (choice == "mix") {
        first.pick(true, 2, 1);
        // The bar has to be on the visible page for the click on its arrow to reach it.
        first.tab->setCurrentIndex(2);
        // A click on the bar's right arrow: one step up.
        QStyleOptionSlider option;
        // `QScrollBar::initStyleOption()` is protected, so the option is filled by hand with the
        // bar's own values. The style needs them to work out where the arrow lies.
        option.initFrom(first.Red);
        option.orientation = Qt::Horizontal;
        option.minimum = first.Red->minimum();
        option.maximum = first.Red->maximum();
        option.sliderPosition = option.sliderValue = first.Red->value();
        option.pageStep = first.Red->pageStep();
        option.singleStep = first.Red->singleStep();
        const QRect arrow = first.Red->style()->subControlRect(
            QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, first.Red);
        QTest::mouseClick(first.Red, Qt::LeftButton, {}, arrow.center());
        // The red step from 0 to 1 turns Cyan's 00FFFF into 01FFFF, which matches no name exactly
        // and shows as Aqua.
        QCOMPARE(first.Red->value(), 1);
    }
    QCOMPARE(first.text("txtColorName"), name);
    const QStringList shown = first.texts();
    const int page = first.tab->currentIndex();
    const WindowContents given = first.form.GiveContents();

    Window second(&given);
    // `second` has already had its first activation in the `Window` constructor, so this also
    // shows that this activation does not reset a colour taken back. The captions are compared
    // too, with or without values.
    QCOMPARE(second.texts(), shown);
    QCOMPARE(second.tab->currentIndex(), page);
    QCOMPARE(second.swatch(), first.swatch());
    // Not yet activated, it gives back what it took.
    HtmlColorsWindow waiting;
    waiting.SetWindowType(11);
    waiting.TakeContents(given);
    QCOMPARE(waiting.GiveContents(), given);

    // The second activation resets the colour but leaves the page as it was.
    second.form.Activated();
    QCOMPARE(second.text("txtColorName"), u"Black"_s);
    QCOMPARE(second.tab->currentIndex(), page);
}

// The class with `Q_OBJECT` is defined in this .cpp, so the moc output has to be included below
// it; without that include the class's meta-object code would be missing at link time.
KESTRIX_TEST_MAIN(HtmlColorsWindowTest);
#include "tst_htmlcolorswindow.moc"
