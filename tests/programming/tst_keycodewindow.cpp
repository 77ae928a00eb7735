// The key-code viewer: real key events delivered to its window, whichever
// control has the focus, also inside a multiple-document area; the keys keep
// working for the controls; the copy buttons.
#include "catalogue.h"
#include "keycodewindow.h"
#include "programmingwindows.h"
#include "testmain.h"
#include "toolfactory.h"
#include "twips.h"
#include "windowtesting.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QTest>

namespace {

using WindowTesting::child;

// What the four boxes show at one moment. Comparing them together also catches a box left over
// from an earlier key, since a box with nothing to show must be empty.
struct Readout
{
    QString keyCode, shift, ascii, character;
    bool operator==(const Readout &) const = default;
};

// Reads the boxes by object name, so renaming one in the window breaks these tests.
Readout readout(QWidget *w)
{
    return {child(w, "txtKeyCode")->text(), child(w, "txtShift")->text(),
            child(w, "txtASCII")->text(), child(w, "txtChr")->text()};
}

// A key as the window system delivers it: to the active window, which hands
// it to the control that has the focus. Printable keys are given by their
// character, the others by their key.
void press(QWindow *window, const QString &key, Qt::KeyboardModifiers modifiers)
{
    // "Enter" stands for the main Enter key, Key_Return, and not for the keypad's Key_Enter.
    static const QHash<QString, Qt::Key> named = {
        {"F1", Qt::Key_F1},       {"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape},
        {"Left", Qt::Key_Left},   {"Up", Qt::Key_Up},        {"Right", Qt::Key_Right},
        {"Down", Qt::Key_Down},   {"Backspace", Qt::Key_Backspace}, {"Shift", Qt::Key_Shift},
        {"Ctrl", Qt::Key_Control}, {"Tab", Qt::Key_Tab},
    };
    // Names are looked up first; anything else goes by its first character alone, so the key must
    // not be empty.
    if (named.contains(key))
        QTest::keyClick(window, named.value(key), modifiers);
    else
        QTest::keyClick(window, key.at(0).toLatin1(), modifiers);
}

} // namespace

// The specialisation has to sit in the same namespace as Qt's own QTest, which these macros keep
// true even for a Qt built inside a namespace.
QT_BEGIN_NAMESPACE
namespace QTest {
// QCOMPARE calls this to print both sides when they differ. It frees the result with delete[],
// which matches what qstrdup allocates.
template <>
char *toString(const Readout &r)
{
    // Percent-encoding makes control characters visible, Ctrl+A's as %01. Passing the four strings
    // in one arg() call fills the markers in one pass, so that %01 is not itself taken for a
    // marker.
    return qstrdup(qPrintable(QStringLiteral("%1 | %2 | %3 | %4")
                                  .arg(r.keyCode, r.shift, r.ascii, r.character.toUtf8().toPercentEncoding())));
}
} // namespace QTest
QT_END_NAMESPACE

class KeyCodeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opensFromTheFactoryWithItsControls();
    void keys_data();
    void keys();
    void shiftThenA();
    void characterBoxesEmptyOnTheNextKeyDown();
    void seenWhicheverControlHasTheFocus();
    void ctrlShiftEnterIsShownNotSent();
    void tabAndArrowsStillWorkInsideTheMainWindowArea();
    void copyButtonsCopyTheirBox();
};

void KeyCodeWindowTest::opensFromTheFactoryWithItsControls()
{
    // Registration comes before Create, which finds the window by the class name that the
    // catalogue gives for type 12.
    ProgrammingWindows::Register();
    QCOMPARE(Catalogue::ClassOf(12), QStringLiteral("frmKeyCode"));
    // The caller owns the window that Create returns, and with no parent set the unique_ptr has to
    // delete it.
    std::unique_ptr<ToolWindow> made(ToolFactory::Create(Catalogue::ClassOf(12)));
    // Fails both for a null result and for a window of some other class.
    QVERIFY(qobject_cast<KeyCodeWindow *>(made.get()));

    KeyCodeWindow w;
    w.SetWindowType(12);
    QCOMPARE(w.objectName(), QStringLiteral("frmKeyCode"));
    QCOMPARE(w.windowTitle(), QStringLiteral("ASCII Key Codes"));
    // Expected sizes are given in twips and run through the conversion, so they follow the
    // screen's resolution.
    QCOMPARE(w.size(), QSize(Twips::ToPxX(4608), Twips::ToPxY(912)));
    QCOMPARE(child<QLabel>(&w, "lbl")->text(), QStringLiteral("Key Code"));
    QCOMPARE(child<QLabel>(&w, "Label1")->text(), QStringLiteral("Shift"));
    QCOMPARE(child<QLabel>(&w, "Label2")->text(), QStringLiteral("ASCII"));
    QCOMPARE(child<QLabel>(&w, "Label3")->text(), QStringLiteral("Character"));
    for (const char *name : {"txtKeyCode", "txtShift", "txtASCII", "txtChr"}) {
        QLineEdit *box = child(&w, name);
        QVERIFY(box->isReadOnly());
        QVERIFY(box->text().isEmpty());
        // The read-only boxes are to blend in with the window, so their background takes the
        // button colour.
        QCOMPARE(box->palette().color(QPalette::Base), box->palette().color(QPalette::Button));
    }
    QCOMPARE(child(&w, "txtChr")->geometry(),
             QRect(Twips::ToPxX(3780), Twips::ToPxY(360), Twips::ToPxX(612), Twips::ToPxY(288)));
}

void KeyCodeWindowTest::keys_data()
{
    // The expected values are strings because they are compared with the text of the boxes. A key
    // that types nothing leaves the last two empty, while the shift box still shows "0".
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("keyCode");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QString>("ascii");
    QTest::addColumn<QString>("character");

    const int none = Qt::NoModifier;
    QTest::newRow("a") << "a" << none << "65" << "0" << "97" << "a";
    QTest::newRow("Shift+A") << "A" << int(Qt::ShiftModifier) << "65" << "1" << "65" << "A";
    // The key stays 65, but the character is control code 1, and the box holds that raw character.
    QTest::newRow("Ctrl+A") << "a" << int(Qt::ControlModifier) << "65" << "2" << "1" << "\x01";
    QTest::newRow("digit") << "7" << none << "55" << "0" << "55" << "7";
    QTest::newRow("F1") << "F1" << none << "112" << "0" << "" << "";
    QTest::newRow("Shift+F1") << "F1" << int(Qt::ShiftModifier) << "112" << "1" << "" << "";
    QTest::newRow("Enter") << "Enter" << none << "13" << "0" << "13" << "\r";
    QTest::newRow("Esc") << "Esc" << none << "27" << "0" << "27" << "\x1b";
    QTest::newRow("Backspace") << "Backspace" << none << "8" << "0" << "8" << "\b";
    QTest::newRow("left") << "Left" << none << "37" << "0" << "" << "";
    QTest::newRow("up") << "Up" << none << "38" << "0" << "" << "";
    QTest::newRow("right") << "Right" << none << "39" << "0" << "" << "";
    QTest::newRow("down") << "Down" << none << "40" << "0" << "" << "";
    // No modifier is passed in, yet the shift box shows 2: the Ctrl key's own press counts.
    QTest::newRow("Ctrl alone") << "Ctrl" << none << "17" << "2" << "" << "";
}

void KeyCodeWindowTest::keys()
{
    QFETCH(QString, key);
    QFETCH(int, modifiers);
    QFETCH(QString, keyCode);
    QFETCH(QString, shift);
    QFETCH(QString, ascii);
    QFETCH(QString, character);

    KeyCodeWindow w;
    w.show();
    // Key events reach a focused control only in an active window, and windowHandle() is there
    // only once the window has been shown.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    press(w.windowHandle(), key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(readout(&w), (Readout{keyCode, shift, ascii, character}));
}

void KeyCodeWindowTest::shiftThenA()
{
    KeyCodeWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A press without its release, so that the readout for Shift alone can be checked before the
    // letter arrives.
    QTest::keyPress(w.windowHandle(), Qt::Key_Shift);
    QCOMPARE(readout(&w), (Readout{"16", "1", "", ""}));
    QTest::keyClick(w.windowHandle(), 'A', Qt::ShiftModifier);
    QCOMPARE(readout(&w), (Readout{"65", "1", "65", "A"}));
    QTest::keyRelease(w.windowHandle(), Qt::Key_Shift);
    // Releasing a key changes nothing.
    QCOMPARE(readout(&w), (Readout{"65", "1", "65", "A"}));
}

void KeyCodeWindowTest::characterBoxesEmptyOnTheNextKeyDown()
{
    KeyCodeWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.windowHandle(), 'x');
    // x is character 120, while its key has the number of the capital, 88.
    QCOMPARE(readout(&w), (Readout{"88", "0", "120", "x"}));
    QTest::keyPress(w.windowHandle(), Qt::Key_Control);
    // Ctrl types no character, so the 120 and "x" of the key before have to go; left standing,
    // they would seem to belong to key 17.
    QCOMPARE(readout(&w), (Readout{"17", "2", "", ""}));
}

void KeyCodeWindowTest::seenWhicheverControlHasTheFocus()
{
    KeyCodeWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Buttons and read-only boxes alike: neither kind may swallow a key before the window has
    // shown it.
    for (const char *name : {"cmdCopy", "txtShift", "Command2", "txtChr"}) {
        QWidget *control = w.findChild<QWidget *>(QLatin1String(name));
        control->setFocus(Qt::TabFocusReason);
        // Waits for the focus to arrive, since otherwise the key might still go to the previous
        // control.
        QTRY_COMPARE(QApplication::focusWidget(), control);
        QTest::keyClick(w.windowHandle(), 'q');
        QCOMPARE(readout(&w), (Readout{"81", "0", "113", "q"}));
        QTest::keyClick(w.windowHandle(), Qt::Key_F5);
        // F5 is 112 + 4 = 116 and types nothing. It also empties the character boxes, so the next
        // round's q cannot pass on what this round left behind.
        QCOMPARE(readout(&w), (Readout{"116", "0", "", ""}));
    }
}

// Elsewhere Ctrl+Shift+Enter sends a result on; here it is a key to show.
void KeyCodeWindowTest::ctrlShiftEnterIsShownNotSent()
{
    KeyCodeWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.findChild<QToolButton *>("cmdSendTo")); // the window sends on otherwise
    int sent = 0;
    // Counts the requests instead of noting just one, so that the final comparison with 0 covers
    // the whole key click.
    connect(&w, &ToolWindow::SendRequested, this, [&sent] { ++sent; });
    child(&w, "txtShift")->setFocus();
    QTest::keyClick(w.windowHandle(), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(child(&w, "txtKeyCode")->text(), QStringLiteral("13"));
    // Shift 1 and Ctrl 2 add up to 3, which shows that the key reached the readout with both
    // modifiers.
    QCOMPARE(child(&w, "txtShift")->text(), QStringLiteral("3"));
    QCOMPARE(sent, 0);
}

void KeyCodeWindowTest::tabAndArrowsStillWorkInsideTheMainWindowArea()
{
    QMdiArea area;
    // Allocated without an owner here, because addSubWindow puts it into a frame that belongs to
    // the area; both go when the area does.
    auto *w = new KeyCodeWindow;
    QMdiSubWindow *frame = area.addSubWindow(w);
    area.resize(800, 400);
    area.show();
    frame->show();
    // Inside the area the tool is no top-level window, so the area is what becomes active, and the
    // keys below go through the area's handle.
    QVERIFY(QTest::qWaitForWindowActive(&area));
    area.setActiveSubWindow(frame);

    QLineEdit *txtKeyCode = child(w, "txtKeyCode");
    txtKeyCode->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), txtKeyCode);

    // b shows 66 in the focused box; Left then shows 37 and still moves the
    // box's caret.
    QTest::keyClick(area.windowHandle(), 'b');
    QCOMPARE(txtKeyCode->text(), QStringLiteral("66"));
    // Puts the caret behind both digits, at position 2, so that there is room to move left.
    txtKeyCode->end(false);
    QTest::keyClick(area.windowHandle(), Qt::Key_Left);
    QCOMPARE(readout(w), (Readout{"37", "0", "", ""}));
    // The new text "37" also has two characters. A caret at 1 and not at the end shows that the
    // box still handled Left after its text had changed.
    QCOMPARE(txtKeyCode->cursorPosition(), 1);

    // Tab shows 9 and still moves the focus on, to Shift's copy button.
    QTest::keyClick(area.windowHandle(), Qt::Key_Tab);
    QCOMPARE(readout(w), (Readout{"9", "0", "9", "\t"}));
    QCOMPARE(QApplication::focusWidget(), child<QToolButton>(w, "Command1"));
    // Backwards, the readout differs from plain Tab only in the shift box, and the focus returns
    // to where it started.
    QTest::keyClick(area.windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(readout(w), (Readout{"9", "1", "9", "\t"}));
    QCOMPARE(QApplication::focusWidget(), txtKeyCode);
}

void KeyCodeWindowTest::copyButtonsCopyTheirBox()
{
    KeyCodeWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // One key fills all four boxes: key code 75, shift 1, character code 75 and "K". The mouse
    // clicks below leave them alone, so it serves every button.
    QTest::keyClick(w.windowHandle(), 'K', Qt::ShiftModifier);
    QClipboard *clipboard = QApplication::clipboard();
    const QList<std::pair<const char *, QString>> buttons = {
        {"cmdCopy", "75"}, {"Command1", "1"}, {"Command2", "75"}, {"Command3", "K"}};
    // Each click replaces the clipboard's content, so it is compared at once, before the next
    // button is clicked.
    for (const auto &[button, text] : buttons) {
        QTest::mouseClick(child<QToolButton>(&w, button), Qt::LeftButton);
        QCOMPARE(clipboard->text(), text);
    }
}

KESTRIX_TEST_MAIN(KeyCodeWindowTest);
#include "tst_keycodewindow.moc"
