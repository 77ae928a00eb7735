// The find-and-replace window driven through its real widgets.
#include "replacewindow.h"
#include "resultbox.h"
#include "testmain.h"
#include "textwindows.h"
#include "toolfactory.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Drives the find-and-replace window through the widgets a user would touch. This fixture builds
// the form and finds its controls by object name; tests then set or type text, let the event loop
// recompute the result, and compare it. Tests that need the keyboard focus call show first, while
// the others work on the hidden form. The remaining tests cover creation through the tool factory,
// transfer and copying, what receiving the focus selects, and the layout at several window sizes.
struct Window
{
    Window()
    {
        form.SetWindowType(3);
        // findChild matches both type and object name and gives null when either differs, so
        // renaming a control in the form breaks the tests that use it.
        txtFrom = form.findChild<QPlainTextEdit *>(u"txtFrom"_s);
        txtFind = form.findChild<QLineEdit *>(u"txtFind"_s);
        txtReplace = form.findChild<QLineEdit *>(u"txtReplace"_s);
        txtTo = form.findChild<QPlainTextEdit *>(u"txtTo"_s);
        cmdCopy = form.findChild<QToolButton *>(u"cmdCopy"_s);
        cmdTransfer = form.findChild<QToolButton *>(u"cmdTransfer"_s);
    }

    void show()
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The input takes the focus and selects its line before any typing.
        QTRY_VERIFY(txtFrom->hasFocus());
        // Having the focus is not enough, as work queued by the focus change may still be waiting.
        // A selection made after the first key would let the next key replace the typed text.
        QCoreApplication::processEvents();
    }

    // The window recomputes at the next pass of the event loop; a very long
    // result line waits for a pause in typing before the box shows it.
    static void settle(QPlainTextEdit *shown = nullptr)
    {
        // Delivers the waiting recomputation now; without it a test would read the result from
        // before its last change.
        QCoreApplication::sendPostedEvents();
        QDeadlineTimer deadline(5000);
        // Without a box to watch the loop is skipped. qWait keeps the event loop running so that
        // timers can fire, and after five seconds the function simply returns and leaves the
        // verdict to the caller's comparison.
        while (shown && !ResultBox::IsShown(shown) && !deadline.hasExpired())
            QTest::qWait(10);
    }

    QString result()
    {
        settle(txtTo);
        // toPlainText turns non-breaking spaces into ordinary ones, so tests that care about the
        // difference read the box through ResultBox::Text instead.
        return txtTo->toPlainText();
    }

    // The form owns the widgets behind the pointers below, so they are valid only as long as this
    // object lives.
    ReplaceWindow form;
    QPlainTextEdit *txtFrom = nullptr;
    QLineEdit *txtFind = nullptr;
    QLineEdit *txtReplace = nullptr;
    QPlainTextEdit *txtTo = nullptr;
    QToolButton *cmdCopy = nullptr;
    QToolButton *cmdTransfer = nullptr;
};

// Finds a widget of any class by name and returns null if there is none; the layout test uses it
// for labels that the fixture holds no pointer to.
QWidget *child(QWidget &form, const QString &name) { return form.findChild<QWidget *>(name); }

} // namespace

class ReplaceWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void theTextToolsAreRegistered_data();
    void theTextToolsAreRegistered();
    void captionsAndControls();
    void replacesOnEveryChange_data();
    void replacesOnEveryChange();
    void typingInAnyFieldRecomputes();
    void editsOfTheResultAreOverwritten();
    void transferAppliesTheReplacementAgain();
    void transferTakesAnEditedResult();
    void copyButton();
    void focusSelectsEachInput();
    void focusThatOnlyComesBackSelectsNothing();
    void layoutFollowsTheWindow_data();
    void layoutFollowsTheWindow();
};

void ReplaceWindowTest::theTextToolsAreRegistered_data()
{
    QTest::addColumn<QString>("windowClass");
    for (const char *name : {"frmConvert1", "frmConvert4", "frmConvert5", "frmProgNesting"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ReplaceWindowTest::theTextToolsAreRegistered()
{
    QFETCH(QString, windowClass);
    // Registration comes before Create and runs again for every row, so repeating it must do no
    // harm.
    TextWindows::Register();
    // QPointer turns null when the window is destroyed, so the delete below cannot free it a
    // second time.
    QPointer<ToolWindow> window = ToolFactory::Create(windowClass);
    QVERIFY(window);
    QCOMPARE(window->objectName(), windowClass);
    delete window;
}

void ReplaceWindowTest::captionsAndControls()
{
    Window w;
    QCOMPARE(w.form.objectName(), u"frmConvert4"_s);
    QCOMPARE(w.form.windowTitle(), u"Replace Text"_s);
    QCOMPARE(w.form.GetWindowType(), 3);
    QCOMPARE(w.form.findChild<QLabel *>(u"lbl1"_s)->text(), u"Enter text here:"_s);
    QCOMPARE(w.form.findChild<QLabel *>(u"lblFind"_s)->text(), u"Find"_s);
    QCOMPARE(w.form.findChild<QLabel *>(u"lblReplace"_s)->text(), u"Replace"_s);
    QCOMPARE(w.form.findChild<QLabel *>(u"lbl2"_s)->text(), u"Result:"_s);
    QVERIFY(w.cmdCopy && w.cmdTransfer);
    QVERIFY(!w.cmdTransfer->icon().isNull());
    // The result may be edited, yet it wears the result boxes' colour.
    QVERIFY(!w.txtTo->isReadOnly());
    // Base colours the inside of an edit box. Giving it the Button colour makes this box look like
    // a plain result although it accepts typing.
    QCOMPARE(w.txtTo->palette().color(QPalette::Base), w.txtTo->palette().color(QPalette::Button));
    QCOMPARE(w.result(), QString());
}

void ReplaceWindowTest::replacesOnEveryChange_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("expected");
    // Replacing continues after the end of each match, so "aaaa" holds two matches of "aa" and not
    // three overlapping ones.
    QTest::newRow("occurrences do not overlap") << u"aaaa"_s << u"aa"_s << u"b"_s << u"bb"_s;
    // Each of the four letters is replaced once, giving eight. Searching the inserted text again
    // would never come to an end.
    QTest::newRow("inserted text is not searched again")
        << u"aaaa"_s << u"a"_s << u"aa"_s << u"aaaaaaaa"_s;
    QTest::newRow("case counts") << u"aAa"_s << u"A"_s << u"x"_s << u"axa"_s;
    QTest::newRow("empty search leaves the input") << u"abc"_s << QString() << u"x"_s << u"abc"_s;
    QTest::newRow("empty replacement deletes") << u"a-b-c"_s << u"-"_s << QString() << u"abc"_s;
    QTest::newRow("lines kept") << u"one\ntwo\none"_s << u"one"_s << u"1"_s << u"1\ntwo\n1"_s;
    // A line break pasted into a single-line box stays a bare line feed there.
    QTest::newRow("line breaks in the search and replacement")
        << u"a\nb\nab"_s << u"a\nb"_s << u"x\ny"_s << u"x\ny\nab"_s;
    // The search for an ordinary space must leave the non-breaking one alone, so only the second
    // gap becomes an underscore.
    QTest::newRow("non-breaking space kept") << u"a\u00A0b c"_s << u" "_s << u"_"_s
                                             << u"a\u00A0b_c"_s;
    // 13 characters repeated 80,000 times make 1,040,000 characters on a single line, the case in
    // which the box shows its text late.
    QTest::newRow("a megabyte") << u"the cat sat; "_s.repeated(80000) << u"cat"_s << u"dog"_s
                                << u"the dog sat; "_s.repeated(80000);
}

void ReplaceWindowTest::replacesOnEveryChange()
{
    QFETCH(QString, input);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(QString, expected);
    Window w;
    w.txtFind->setText(find);
    w.txtReplace->setText(with);
    w.txtFrom->setPlainText(input);
    // One wait covers the three changes above, since only the state after the last of them is
    // compared.
    w.settle(w.txtTo);
    QCOMPARE(ResultBox::Text(w.txtTo), expected);
    // The input itself must stay as it was set; only a transfer writes to it.
    QCOMPARE(ResultBox::Text(w.txtFrom), input);
}

void ReplaceWindowTest::typingInAnyFieldRecomputes()
{
    Window w;
    w.show();
    QTest::keyClicks(w.txtFrom, u"cat"_s);
    QCOMPARE(w.result(), u"cat"_s);
    QTest::keyClick(w.txtFrom, Qt::Key_Return);
    QTest::keyClicks(w.txtFrom, u"scatter"_s);
    QTest::keyClicks(w.txtFind, u"at"_s);
    QCOMPARE(w.result(), u"c\nscter"_s);
    QTest::keyClicks(w.txtReplace, u"og"_s);
    QCOMPARE(w.result(), u"cog\nscogter"_s);
    // The search shrinks from "at" to "a", so the t of "cat" stays behind the replacement and
    // gives "cogt".
    QTest::keyClick(w.txtFind, Qt::Key_Backspace);
    QCOMPARE(w.result(), u"cogt\nscogtter"_s);
}

void ReplaceWindowTest::editsOfTheResultAreOverwritten()
{
    Window w;
    w.show();
    w.txtFrom->setPlainText(u"abc"_s);
    w.settle(w.txtTo);
    // Typing goes in at the cursor, which has to be moved to the end for the letters to follow
    // "abc".
    w.txtTo->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.txtTo, u"XYZ"_s);
    // Editing the result does not start a recomputation, so the typed letters are still there
    // after the event loop has run.
    QCOMPARE(w.result(), u"abcXYZ"_s);
    // A change in an input field rebuilds the result from the input alone: "abc" without b is
    // "ac", and XYZ is gone.
    QTest::keyClicks(w.txtFind, u"b"_s);
    QCOMPARE(w.result(), u"ac"_s);
}

void ReplaceWindowTest::transferAppliesTheReplacementAgain()
{
    Window w;
    w.show();
    w.txtFind->setText(u"a"_s);
    w.txtReplace->setText(u"ab"_s);
    w.txtFrom->setPlainText(u"a"_s);
    QCOMPARE(w.result(), u"ab"_s);
    QTest::mouseClick(w.cmdTransfer, Qt::LeftButton);
    QCOMPARE(w.txtFrom->toPlainText(), u"ab"_s);
    // The result moved into the input is searched again: "ab" becomes "abb", because the a is
    // replaced once more.
    QCOMPARE(w.result(), u"abb"_s);
    // The transfer is one edit of the input, which the user can undo.
    w.txtFrom->undo();
    QCOMPARE(w.txtFrom->toPlainText(), u"a"_s);
    // Undoing is a change of the input like any other, so the result follows it back.
    QCOMPARE(w.result(), u"ab"_s);
}

void ReplaceWindowTest::transferTakesAnEditedResult()
{
    Window w;
    w.show();
    w.txtFrom->setPlainText(u"one\ntwo"_s);
    w.settle(w.txtTo);
    w.txtTo->moveCursor(QTextCursor::End);
    QTest::keyClick(w.txtTo, Qt::Key_Return);
    // The non-breaking space at the end shows whether the transfer carries the exact characters or
    // the simplified text of toPlainText.
    QTest::keyClicks(w.txtTo, u"three\u00A0"_s);
    QTest::mouseClick(w.cmdTransfer, Qt::LeftButton);
    QCOMPARE(ResultBox::Text(w.txtFrom), u"one\ntwo\nthree\u00A0"_s);
    w.settle(w.txtTo);
    // The search field is empty, so the new result equals the input that was just transferred.
    QCOMPARE(ResultBox::Text(w.txtTo), u"one\ntwo\nthree\u00A0"_s);
}

void ReplaceWindowTest::copyButton()
{
    Window w;
    w.show();
    // Text put on the clipboard beforehand tells a copy of an empty result, which must replace it,
    // from a click that did nothing.
    QGuiApplication::clipboard()->setText(u"earlier"_s);
    QTest::mouseClick(w.cmdCopy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    w.txtFrom->setPlainText(u"a b\nc"_s);
    w.txtFind->setText(u" "_s);
    w.txtReplace->setText(u"\u00A0"_s);
    // Nothing waits for the event loop here, so the click has to copy a result that already
    // includes the three changes above.
    QTest::mouseClick(w.cmdCopy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"a\u00A0b\nc"_s);
}

// A click on a label or a button of a window in the main window's area lets
// the frame take the focus and hand it back; the text must stay as it was.
void ReplaceWindowTest::focusThatOnlyComesBackSelectsNothing()
{
    QMdiArea area;
    auto *form = new ReplaceWindow;
    // The area takes over the frame and the frame the form, so both are destroyed with the area at
    // the end of the test.
    QMdiSubWindow *frame = area.addSubWindow(form);
    area.resize(800, 600);
    area.show();
    frame->show();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    auto *input = form->findChild<QPlainTextEdit *>(u"txtFrom"_s);
    input->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(input->hasFocus());
    QTest::keyClicks(input, u"X keep"_s);
    QCOMPARE(input->textCursor().selectedText(), QString());

    for (const char *name : {"lbl1", "lbl2"}) {
        QTest::mouseClick(form->findChild<QWidget *>(QLatin1String(name)), Qt::LeftButton);
        // Leaves time for a selection that is made only after the focus has come back, which an
        // immediate check would miss.
        QTest::qWait(20);
        QVERIFY(input->hasFocus());
        QCOMPARE(input->textCursor().selectedText(), QString());
    }
    // If the line were selected, this key would replace "X keep" and leave only "Z".
    QTest::keyClicks(input, u"Z"_s);
    QCOMPARE(input->toPlainText(), u"X keepZ"_s);

    // A context menu takes the focus for a moment too.
    QFocusEvent away(QEvent::FocusOut, Qt::PopupFocusReason);
    QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
    // The events go straight to the input and the real focus does not move, so only its reaction
    // to the popup reason is tested.
    QApplication::sendEvent(input, &away);
    QApplication::sendEvent(input, &back);
    QTest::qWait(20);
    QCOMPARE(input->textCursor().selectedText(), QString());
}

void ReplaceWindowTest::focusSelectsEachInput()
{
    Window w;
    w.show();
    w.txtFrom->setPlainText(u"first line\nsecond"_s);
    w.txtFind->setText(u"find me"_s);
    w.txtReplace->setText(u"with this"_s);
    // Setting the cursor position clears any selection, so what is found selected later must come
    // from the focus change.
    w.txtFind->setCursorPosition(2);
    w.txtReplace->setCursorPosition(2);
    // The focus starts outside the three inputs, so each of them really receives it in the steps
    // below.
    w.txtTo->setFocus();
    QTRY_VERIFY(w.txtTo->hasFocus());

    w.txtFind->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(w.txtFind->selectedText(), u"find me"_s);
    w.txtReplace->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(w.txtReplace->selectedText(), u"with this"_s);
    w.txtFrom->setFocus(Qt::TabFocusReason);
    // The input selects only the line that holds the cursor, here the first, while the single-line
    // fields select everything.
    QTRY_COMPARE(w.txtFrom->textCursor().selectedText(), u"first line"_s);
    // Typing replaces the selected text.
    w.txtFind->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(w.txtFind->selectedText(), u"find me"_s);
    // The i replaces the whole of "find me", and the new search then changes both letters i in
    // "first line".
    QTest::keyClicks(w.txtFind, u"i"_s);
    QCOMPARE(w.txtFind->text(), u"i"_s);
    QCOMPARE(w.result(), u"fwith thisrst lwith thisne\nsecond"_s);
}

void ReplaceWindowTest::layoutFollowsTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(445, 294);
    QTest::newRow("large") << QSize(900, 700);
    // At width 120 the halves are 60 wide: the replace field gets 56 and the search field 52 after
    // its left margin.
    QTest::newRow("narrow") << QSize(120, 300);
}

void ReplaceWindowTest::layoutFollowsTheWindow()
{
    QFETCH(QSize, size);
    Window w;
    w.show();
    w.form.resize(size);
    QTRY_COMPARE(w.form.size(), size);

    // Pixels at 96 DPI: margin 60 twips = 4, labels 252 = 17, fields and
    // buttons 312 = 21, the gap under the copy button 30 = 2.
    const int margin = 4;
    const QRect from = w.txtFrom->geometry();
    const QRect find = w.txtFind->geometry();
    const QRect with = w.txtReplace->geometry();
    const QRect lblFind = child(w.form, u"lblFind"_s)->geometry();
    const QRect lblReplace = child(w.form, u"lblReplace"_s)->geometry();
    const QRect lbl2 = child(w.form, u"lbl2"_s)->geometry();
    const QRect to = w.txtTo->geometry();
    const QRect copy = w.cmdCopy->geometry();
    const QRect transfer = w.cmdTransfer->geometry();
    // One pixel of tolerance absorbs rounding: half of the width 445 is 222 in whole numbers but
    // 222.5 exactly.
    auto near = [](int a, int b) { return qAbs(a - b) <= 1; };

    QVERIFY(near(lbl2.top(), size.height() / 2));
    // QRect::bottom gives the last row inside the rectangle, so the next free row is one further
    // down. The same + 1 appears in the checks below.
    QVERIFY(near(find.bottom() + 1 + margin, lbl2.top()));
    QCOMPARE(lblFind.top(), from.bottom() + 1 + margin);
    QCOMPARE(find.top(), lblFind.bottom() + 1);
    QCOMPARE(lblReplace.top(), lblFind.top());
    QCOMPARE(with.top(), find.top());
    QVERIFY(near(lblReplace.left(), size.width() / 2));
    QCOMPARE(with.left(), lblReplace.left());
    QVERIFY(near(with.width(), size.width() / 2 - margin));
    // Both fields end one margin before the edge of their half, but only the search field also
    // begins with a margin, so it is narrower by that amount.
    QVERIFY(near(find.width() + margin, with.width()));
    QCOMPARE(find.left(), margin);
    QVERIFY(near(from.width(), size.width() - 2 * margin));
    QCOMPARE(to.top(), lbl2.bottom() + 1);
    QVERIFY(near(to.bottom() + 1 + margin, size.height()));
    QVERIFY(near(to.right(), from.right()));
    QCOMPARE(copy.top(), to.top());
    QVERIFY(near(transfer.top(), copy.bottom() + 1 + 2));
    QCOMPARE(transfer.left(), copy.left());
}

KESTRIX_TEST_MAIN(ReplaceWindowTest);
#include "tst_replacewindow.moc"
