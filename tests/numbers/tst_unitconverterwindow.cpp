// The unit conversion window: what each window type opens with, converting as
// the user types or picks units, the full-list switch, and the resize steps.
#include "testmain.h"
#include "twips.h"
#include "unitconverterwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QToolButton>

namespace {

// Opens a converter window of one type and finds its controls by object name. The controls belong
// to w and are valid only while this struct lives. Unlike a window that waits for its test to show
// it, this one is configured and visible once constructed, so visibility can be checked at once.
struct Window
{
    UnitConverterWindow w;
    QLineEdit *txtFrom;
    QLineEdit *txtTo;
    QComboBox *cmbUnitFrom;
    QComboBox *cmbUnitTo;
    QCheckBox *chkFullList;
    QToolButton *cmdCopy;

    explicit Window(int type)
    {
        txtFrom = w.findChild<QLineEdit *>("txtFrom");
        txtTo = w.findChild<QLineEdit *>("txtTo");
        cmbUnitFrom = w.findChild<QComboBox *>("cmbUnitFrom");
        cmbUnitTo = w.findChild<QComboBox *>("cmbUnitTo");
        chkFullList = w.findChild<QCheckBox *>("chkFullList");
        cmdCopy = w.findChild<QToolButton *>("cmdCopy");
        w.SetWindowType(type);
        w.show();
    }
    void type(const QString &text)
    {
        // Clearing and each key are separate text changes, so the window converts after every one
        // of them. Only the last result is normally looked at.
        txtFrom->clear();
        QTest::keyClicks(txtFrom, text);
    }
    // Units are picked by name because their positions differ between the short and the full list.
    // A failed check leaves only this function, not the calling test, and the list then keeps its
    // former choice.
    static void pick(QComboBox *list, const QString &name)
    {
        const int i = list->findText(name);
        QVERIFY2(i >= 0, qPrintable(name));
        list->setCurrentIndex(i);
    }
};

} // namespace

// Each test opens its own window of the wanted type, so typed text, picked units and the state of
// the full-list switch do not carry over. The expected results are those of the short list unless
// a test ticks the switch.
class UnitConverterWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void opensWithDefaults_data();
    void opensWithDefaults();
    void otherTypeConfiguresNothing();
    void convertsAsTheUserTypes_data();
    void convertsAsTheUserTypes();
    void entriesCarryUnitIndexes();
    void fullListKeepsOrLosesUnits();
    void typedPShowsAsPi();
    void copyButtonCopiesResult();
    void resizeSteps();
};

// The counts are those of the short lists. The switch is hidden for angle and temperature.
void UnitConverterWindowTest::opensWithDefaults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("switchShown");

    QTest::newRow("speed") << 17 << "Speed Converter" << "feet/second" << "meters/second" << 8
                           << true;
    QTest::newRow("distance") << 18 << "Distance Converter" << "miles" << "meters" << 8 << true;
    QTest::newRow("mass") << 19 << "Mass Converter" << "pounds" << "kilograms" << 5 << true;
    QTest::newRow("time") << 20 << "Time Converter" << "hours" << "seconds" << 7 << true;
    QTest::newRow("angle") << 21 << "Angle Converter" << "radians" << "degrees" << 5 << false;
    QTest::newRow("cooking") << 35 << "Cooking Measurements" << "teaspoons" << "cups" << 8
                             << true;
    QTest::newRow("volume") << 36 << "Volume Converter" << "ounces" << "liters" << 6 << true;
    QTest::newRow("temperature") << 37 << "Temperature Converter" << "fahrenheit" << "celsius"
                                 << 3 << false;
}

void UnitConverterWindowTest::opensWithDefaults()
{
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(bool, switchShown);

    Window win(type);
    QCOMPARE(win.w.GetWindowType(), type);
    QTEST(win.w.windowTitle(), "caption");
    QTEST(win.cmbUnitFrom->currentText(), "from");
    QTEST(win.cmbUnitTo->currentText(), "to");
    QCOMPARE(win.cmbUnitFrom->count(), count);
    QCOMPARE(win.cmbUnitTo->count(), count);
    // isVisible is true only when the parent window is shown as well, which the constructor of
    // Window has seen to.
    QCOMPARE(win.chkFullList->isVisible(), switchShown);
    QVERIFY(!win.chkFullList->isChecked());
    QVERIFY(win.txtFrom->text().isEmpty());
    // The empty input converts too: nothing for a number, the zero angle else.
    QCOMPARE(win.txtTo->text(), type == 21 ? QStringLiteral("0") : QString());
    QVERIFY(win.txtTo->isReadOnly());
    QCOMPARE(win.txtTo->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Button));
}

// A type without a converter is still remembered, but the title stays "Calculator" and the unit
// lists stay empty, so typing has no units to convert between and gives no result.
void UnitConverterWindowTest::otherTypeConfiguresNothing()
{
    Window win(22);
    QCOMPARE(win.w.GetWindowType(), 22);
    QCOMPARE(win.w.windowTitle(), QStringLiteral("Calculator"));
    QCOMPARE(win.cmbUnitFrom->count(), 0);
    win.type("1");
    QCOMPARE(win.txtTo->text(), QString());
}

void UnitConverterWindowTest::convertsAsTheUserTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("from"); // empty: the default
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("fullList");

    QTest::newRow("mile in meters") << 18 << "" << "" << "1" << "1609.344" << false;
    QTest::newRow("mile in kilometers") << 18 << "" << "kilometers" << "1" << "1.609344" << false;
    // 60 * 1.609344 = 96.56064.
    QTest::newRow("mph in km/h") << 17 << "miles/hour" << "kilometers/hour" << "60" << "96.56064" << false;
    QTest::newRow("two hours") << 20 << "" << "" << "2" << "7200" << false;
    // 365 * 86400 = 31536000 has eight digits before the decimal point, one more than a result
    // shows plainly, hence the exponent form.
    QTest::newRow("year in seconds") << 20 << "years" << "" << "1" << "3.1536E+07" << false;
    QTest::newRow("pound") << 19 << "" << "" << "1" << "0.4535924" << false;
    QTest::newRow("100 F") << 37 << "" << "" << "100" << "37.77778" << false;
    QTest::newRow("0 C in K") << 37 << "celsius" << "kelvin" << "0" << "273.15" << false;
    QTest::newRow("temperature letters") << 37 << "" << "" << "abc" << "" << false;
    QTest::newRow("p/2") << 21 << "" << "" << "p/2" << "90" << false;
    QTest::newRow("p/3") << 21 << "" << "" << "p/3" << "60" << false;
    QTest::newRow("1 radian") << 21 << "" << "" << "1" << "57.29578" << false;
    // Letters read as radians count as the angle 0. Read as minutes, in a row further down, they
    // are no number and leave the result empty.
    QTest::newRow("angle letters") << 21 << "" << "" << "abc" << "0" << false;
    QTest::newRow("p/0") << 21 << "" << "" << "p/0" << "" << false;
    QTest::newRow("90 deg in rad") << 21 << "degrees" << "radians" << "90" << "1.570796" << false;
    QTest::newRow("100 grads") << 21 << "grads" << "" << "100" << "90" << false;
    QTest::newRow("30 minutes") << 21 << "minutes" << "" << "30" << "0.5" << false;
    QTest::newRow("minutes letters") << 21 << "minutes" << "" << "abc" << "" << false;
    // A right angle has 100 grads, so -90 * 10 / 9 = -100, with the sign kept.
    QTest::newRow("-90 deg in grads") << 21 << "degrees" << "grads" << "-90" << "-100" << false;
    QTest::newRow("beyond single") << 18 << "" << "microns" << "1E+40" << "" << true;
}

void UnitConverterWindowTest::convertsAsTheUserTypes()
{
    QFETCH(int, type);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, input);
    QFETCH(bool, fullList);

    Window win(type);
    // This has to come before any unit is picked: a unit such as "microns" is only in the full
    // list.
    win.chkFullList->setChecked(fullList);
    // Units picked first and after typing give the same result.
    if (!from.isEmpty())
        Window::pick(win.cmbUnitFrom, from);
    // The source unit is picked before typing and the target unit after it. The final text is
    // therefore right only if a change of the input and a change of a unit list both convert.
    win.type(input);
    if (!to.isEmpty())
        Window::pick(win.cmbUnitTo, to);
    QTEST(win.txtTo->text(), "result");
}

void UnitConverterWindowTest::entriesCarryUnitIndexes()
{
    Window win(18);
    win.chkFullList->setChecked(true);
    QCOMPARE(win.cmbUnitFrom->count(), 28);
    QCOMPARE(win.cmbUnitFrom->itemText(0), QStringLiteral("astronomical units"));
    QCOMPARE(win.cmbUnitFrom->itemData(0).toInt(), 8);
    // Position and tag differ here: "twips" stands at position 26 but carries tag 27. Using the
    // position as the unit index would convert to another unit.
    const int twips = win.cmbUnitTo->findText("twips");
    QCOMPARE(twips, 26);
    QCOMPARE(win.cmbUnitTo->itemData(twips).toInt(), 27);
    QCOMPARE(win.cmbUnitTo->itemData(win.cmbUnitTo->findText("microns")).toInt(), 22);

    // The conversion goes by the tags, not by the place in the list.
    win.type("1");
    Window::pick(win.cmbUnitTo, "furlongs");
    QCOMPARE(win.txtTo->text(), QStringLiteral("7.999984"));
}

void UnitConverterWindowTest::fullListKeepsOrLosesUnits()
{
    Window win(20);
    win.type("1");
    Window::pick(win.cmbUnitFrom, "weeks");
    // Makes sure the short list lacks "fortnights", since the unticking step below depends on
    // that.
    QCOMPARE(win.cmbUnitFrom->findText("fortnights"), -1);

    // Ticking keeps both choices.
    QTest::mouseClick(win.chkFullList, Qt::LeftButton, {}, QPoint(5, win.chkFullList->height() / 2));
    QVERIFY(win.chkFullList->isChecked());
    QCOMPARE(win.cmbUnitFrom->count(), 13);
    QCOMPARE(win.cmbUnitFrom->currentText(), QStringLiteral("weeks"));
    QCOMPARE(win.cmbUnitTo->currentText(), QStringLiteral("seconds"));
    // 7 * 86400 = 604800, so the result still belongs to weeks and seconds after the lists were
    // refilled.
    QCOMPARE(win.txtTo->text(), QStringLiteral("604800"));

    Window::pick(win.cmbUnitFrom, "fortnights");
    QCOMPARE(win.txtTo->text(), QStringLiteral("1209600"));

    // Unticking: "fortnights" is gone, the first entry takes its place.
    win.chkFullList->setChecked(false);
    QCOMPARE(win.cmbUnitFrom->count(), 7);
    QCOMPARE(win.cmbUnitFrom->currentText(), QStringLiteral("days"));
    QCOMPARE(win.cmbUnitTo->currentText(), QStringLiteral("seconds"));
    // The result follows the replaced source unit: one day is 86400 seconds, not the 1209600 of a
    // fortnight. The target is kept because "seconds" is in both lists.
    QCOMPARE(win.txtTo->text(), QStringLiteral("86400"));
}

void UnitConverterWindowTest::typedPShowsAsPi()
{
    Window win(21);
    win.type("p/2");
    QCOMPARE(win.txtFrom->text(), QStringLiteral("\u03C0/2"));
    // The caret stays at the end after the p is replaced. If the replacement moved it, the next
    // key typed would land in the wrong place.
    QCOMPARE(win.txtFrom->cursorPosition(), 3);
    QCOMPARE(win.txtTo->text(), QStringLiteral("90"));
    // A capital P is accepted too, and a number before it multiplies: 3 * 180 / 4 = 135.
    win.type("3P/4");
    QCOMPARE(win.txtFrom->text(), QStringLiteral("3\u03C0/4"));
    QCOMPARE(win.txtTo->text(), QStringLiteral("135"));
}

void UnitConverterWindowTest::copyButtonCopiesResult()
{
    Window win(18);
    win.type("2");
    QTest::mouseClick(win.cmdCopy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3218.688"));
}

void UnitConverterWindowTest::resizeSteps()
{
    Window win(18);
    win.w.resize(Twips::ToPxX(8000, &win.w), win.w.height());
    const double w = win.w.InnerWidth();
    // 15 twips are one pixel at 96 dpi, which allows for the rounding to whole pixels.
    const auto near = [](double a, double b) { return std::abs(a - b) <= 15; };
    QVERIFY(near(Twips::Width(win.txtFrom), w / 2 - 180));
    QVERIFY(near(Twips::Left(win.cmbUnitFrom), w / 2));
    QCOMPARE(win.cmbUnitFrom->width(), win.txtFrom->width());
    // The result box gives up the width of the copy button, so box and button together are as wide
    // as the input box above.
    QVERIFY(near(Twips::Width(win.txtTo), Twips::Width(win.txtFrom) - Twips::Width(win.cmdCopy)));
    QCOMPARE(win.cmbUnitTo->geometry(), QRect(win.cmbUnitFrom->x(), win.cmbUnitTo->y(),
                                              win.cmbUnitFrom->width(), win.cmbUnitTo->height()));
    const int topFrom = win.cmbUnitFrom->y();

    // Too narrow for the boxes: widths stay, the lists still move.
    const int before = win.txtFrom->width();
    win.w.resize(Twips::ToPxX(300, &win.w), win.w.height());
    QCOMPARE(win.txtFrom->width(), before);
    QVERIFY(near(Twips::Left(win.cmbUnitFrom), win.w.InnerWidth() / 2));
    QCOMPARE(win.cmbUnitTo->x(), win.cmbUnitFrom->x());
    // Resizing moves the lists sideways only; their height in the window must not change.
    QCOMPARE(win.cmbUnitFrom->y(), topFrom);
}

KESTRIX_TEST_MAIN(UnitConverterWindowTest);
#include "tst_unitconverterwindow.moc"
