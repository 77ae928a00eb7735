// The occurrence counter driven through its real widgets.
#include "messagecatcher.h"
#include "occurrencecounterwindow.h"
#include "resultbox.h"
#include "testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Types or sets a text and a search text in the occurrence counter, then checks the count, what
// each press of the find button selects, the clipboard and the layout. Window holds the form and
// its widgets; count() runs the posted events first, because the form recomputes at the next pass
// of the event loop. The find button keeps a search position between presses, so the order of
// presses and edits in a test decides what is found. Tests that depend on focus call show() first,
// which waits until the window is active.
struct Window
{
    Window()
    {
        form.SetWindowType(4);
        // The names must match the form's object names: findChild gives null otherwise, and most
        // tests use the pointers without a check.
        txtFrom = form.findChild<QPlainTextEdit *>(u"txtFrom"_s);
        txtFind = form.findChild<QLineEdit *>(u"txtFind"_s);
        txtTo = form.findChild<QLineEdit *>(u"txtTo"_s);
        cmdCopy = form.findChild<QToolButton *>(u"cmdCopy"_s);
        cmdShow = form.findChild<QToolButton *>(u"cmdShow"_s);
    }

    void show()
    {
        form.show();
        // Waits for an active window and not just a visible one, since widgets get the keyboard
        // focus only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    // Qt returns line breaks in a selection as U+2029; they are turned into \n here so that the
    // text can be compared with what was put in.
    QString selected() const
    {
        return txtFrom->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }
    // Counted from 0 in UTF-16 units, with a line break as one: in "ab\ncd" the c is at 3.
    int selectionStart() const { return txtFrom->textCursor().selectionStart(); }

    // The window recomputes at the next pass of the event loop; a very long
    // result line waits for a pause in typing before the box shows it.
    static void settle(QPlainTextEdit *shown = nullptr)
    {
        QCoreApplication::sendPostedEvents();
        QDeadlineTimer deadline(5000);
        while (shown && !ResultBox::IsShown(shown) && !deadline.hasExpired())
            QTest::qWait(10);
    }

    // The count stands in a QLineEdit, so there is no result box to wait for and one pass of the
    // posted events is enough.
    QString count()
    {
        settle();
        return txtTo->text();
    }

    // Held by value, so the form must not delete itself on closing; none of these tests closes it.
    OccurrenceCounterWindow form;
    QPlainTextEdit *txtFrom = nullptr;
    QLineEdit *txtFind = nullptr;
    QLineEdit *txtTo = nullptr;
    QToolButton *cmdCopy = nullptr;
    QToolButton *cmdShow = nullptr;
};

} // namespace

class OccurrenceCounterWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void captionsAndControls();
    void countsOnEveryChange_data();
    void countsOnEveryChange();
    void findNextWalksThenStartsOver();
    void findNextSelectsExactlyTheOccurrence_data();
    void findNextSelectsExactlyTheOccurrence();
    void findNextScrollsTheOccurrenceIntoView();
    void editsDoNotMoveTheSearchPosition();
    void shorteningPastTheSearchPositionStartsOver();
    void emptyFieldsMakeFindNextDoNothing();
    void onlyTheSearchFieldSelectsOnFocus();
    void copyButton();
    void layoutFromTheBottomUp_data();
    void layoutFromTheBottomUp();
};

void OccurrenceCounterWindowTest::captionsAndControls()
{
    Window w;
    QCOMPARE(w.form.objectName(), u"frmConvert5"_s);
    QCOMPARE(w.form.windowTitle(), u"Text Occurence Counter"_s);
    QCOMPARE(w.form.GetWindowType(), 4);
    QCOMPARE(w.form.findChild<QLabel *>(u"lbl1"_s)->text(), u"Enter text here:"_s);
    QCOMPARE(w.form.findChild<QLabel *>(u"lblFind"_s)->text(), u"Find"_s);
    QCOMPARE(w.form.findChild<QLabel *>(u"lbl2"_s)->text(), u"Number of occurences"_s);
    QVERIFY(w.cmdCopy && w.cmdShow && !w.cmdShow->icon().isNull());
    QVERIFY(!w.txtTo->isReadOnly());
    QCOMPARE(w.txtTo->palette().color(QPalette::Base), w.txtTo->palette().color(QPalette::Button));
    // With both fields empty the count is blank and not 0.
    QCOMPARE(w.count(), QString());
}

void OccurrenceCounterWindowTest::countsOnEveryChange_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("count");
    QTest::newRow("case ignored") << u"Banana"_s << u"AN"_s << u"2"_s;
    // The matches start at 1 and 3 and share an "a", so the search goes on one character after a
    // match starts and not after it ends.
    QTest::newRow("overlapping") << u"Banana"_s << u"ana"_s << u"2"_s;
    QTest::newRow("letters") << u"Banana"_s << u"a"_s << u"3"_s;
    // Matches start at 0, 1 and 2; counting without overlaps would give 2.
    QTest::newRow("runs") << u"aaaa"_s << u"aa"_s << u"3"_s;
    QTest::newRow("across lines") << u"ab\ncd\nab"_s << u"ab"_s << u"2"_s;
    QTest::newRow("a line break in the search") << u"ab\ncd\nAB\nCD"_s << u"B\nc"_s << u"2"_s;
    QTest::newRow("empty search") << u"Banana"_s << QString() << QString();
    QTest::newRow("empty input") << QString() << u"a"_s << QString();
    QTest::newRow("32,767") << u"x"_s.repeated(32767) << u"x"_s << u"32767"_s;
    // One more than the largest signed 16-bit value leaves the count blank; the row above is the
    // last that shows a number.
    QTest::newRow("more than 32,767") << u"x"_s.repeated(32768) << u"x"_s << QString();
    // Cut to 1,048,576 characters, the 15-character text still fits 69,905 times, far more than
    // can be shown, so blank is expected.
    QTest::newRow("a megabyte, 100,000 occurrences")
        << u"Needle in hay. "_s.repeated(100000).left(1 << 20) << u"needle"_s << QString();
}

void OccurrenceCounterWindowTest::countsOnEveryChange()
{
    QFETCH(QString, input);
    QFETCH(QString, find);
    QFETCH(QString, count);
    Window w;
    // The search text goes in before the input, and is later cleared and put back, so a change in
    // either field has to start a recount.
    w.txtFind->setText(find);
    w.txtFrom->setPlainText(input);
    QCOMPARE(w.count(), count);
    w.txtFind->setText(QString());
    QCOMPARE(w.count(), QString());
    w.txtFind->setText(find);
    QCOMPARE(w.count(), count);
}

void OccurrenceCounterWindowTest::findNextWalksThenStartsOver()
{
    Window w;
    w.show();
    QTest::keyClicks(w.txtFrom, u"aaaa"_s);
    QTest::keyClicks(w.txtFind, u"aa"_s);
    QCOMPARE(w.count(), u"3"_s);

    MessageCatcher catcher;
    // Each press moves on by one character from the last start, so the presses find the same three
    // overlapping matches that were counted.
    for (int start : {0, 1, 2}) {
        QTest::mouseClick(w.cmdShow, Qt::LeftButton);
        QVERIFY(w.txtFrom->hasFocus());
        QCOMPARE(w.selectionStart(), start);
        QCOMPARE(w.selected(), u"aa"_s);
    }
    QVERIFY(catcher.seen.isEmpty());
    // The press after the last match selects nothing, gives the message and sends the search back
    // to the start, so that the next press finds 0 again.
    QTest::mouseClick(w.cmdShow, Qt::LeftButton);
    QCOMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen[0].text, u"No more occurences found."_s);
    QCOMPARE(catcher.seen[0].title, u"Kestrix"_s);
    QCOMPARE(catcher.seen[0].icon, QMessageBox::Information);
    QVERIFY(!w.txtFrom->textCursor().hasSelection());
    QTest::mouseClick(w.cmdShow, Qt::LeftButton);
    QCOMPARE(w.selectionStart(), 0);
    QCOMPARE(w.selected(), u"aa"_s);
    QCOMPARE(catcher.seen.size(), 1);
}

void OccurrenceCounterWindowTest::findNextSelectsExactlyTheOccurrence_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("selected");
    // Each line break counts as one character: "ab\ncd\n" takes 0 to 5, which puts the second
    // match at 6.
    QTest::newRow("after line breaks") << u"ab\ncd\nAB"_s << u"ab"_s << 2 << 6 << u"AB"_s;
    // The matches start at 1 and 7, and the selection has to keep the capital C of the input
    // instead of the c searched for.
    QTest::newRow("a line break in the search") << u"ab\ncd\nAB\nCD"_s << u"B\nc"_s << 2 << 7
                                                << u"B\nC"_s;
    // U+0130 becomes two characters in lower case. A position taken from a lower-cased copy would
    // be 4, while the match starts at 2 in the text shown.
    QTest::newRow("a growing capital before it") << u"\u0130\u0130ab"_s << u"AB"_s << 1 << 2
                                                 << u"ab"_s;
    // The emoji takes two UTF-16 units, so the first fills 0 and 1, the break is 2, x is 3 and the
    // second starts at 4.
    QTest::newRow("outside 16 bits") << u"\U0001F600\nx\U0001F600"_s << u"\U0001F600"_s << 2 << 4
                                     << u"\U0001F600"_s;
    // A long line that the box wraps is still one line of the text.
    QTest::newRow("in a wrapped line") << u"word "_s.repeated(400) + u"\nend"_s << u"END"_s << 1
                                       << 2001 << u"end"_s;
}

void OccurrenceCounterWindowTest::findNextSelectsExactlyTheOccurrence()
{
    QFETCH(QString, input);
    QFETCH(QString, find);
    QFETCH(int, presses);
    QFETCH(int, start);
    QFETCH(QString, selected);
    Window w;
    w.show();
    w.txtFrom->setPlainText(input);
    w.txtFind->setText(find);
    MessageCatcher catcher; // an occurrence missed says so instead of waiting
    for (int i = 0; i < presses; ++i)
        w.cmdShow->click();
    QVERIFY(catcher.seen.isEmpty());
    QCOMPARE(w.selectionStart(), start);
    QCOMPARE(w.selected(), selected);
}

void OccurrenceCounterWindowTest::findNextScrollsTheOccurrenceIntoView()
{
    Window w;
    w.show();
    // The 50 lines after the needle leave room to scroll, so it need not end up at the very bottom
    // of the text.
    w.txtFrom->setPlainText(u"line\n"_s.repeated(2000) + u"needle\n"_s + u"line\n"_s.repeated(50));
    w.txtFind->setText(u"needle"_s);
    QCOMPARE(w.txtFrom->verticalScrollBar()->value(), 0);
    w.cmdShow->click();
    QCOMPARE(w.selected(), u"needle"_s);
    // cursorRect() is in viewport coordinates, which is why it is checked against the viewport's
    // rectangle and not the widget's.
    const QRect caret = w.txtFrom->cursorRect();
    QVERIFY(w.txtFrom->viewport()->rect().contains(caret));
    QVERIFY(w.txtFrom->verticalScrollBar()->value() > 1900);
}

void OccurrenceCounterWindowTest::editsDoNotMoveTheSearchPosition()
{
    Window w;
    w.show();
    w.txtFrom->setPlainText(u"ab ab ab"_s);
    w.txtFind->setText(u"ab"_s);
    w.cmdShow->click();
    w.cmdShow->click();
    QCOMPARE(w.selectionStart(), 3);
    // Two letters put in front: the search goes on from position 5, which is
    // now inside the second occurrence.
    w.txtFrom->setPlainText(u"xxab ab ab"_s);
    // The matches now start at 2, 5 and 8; a search reset by the edit would select 2.
    w.cmdShow->click();
    QCOMPARE(w.selectionStart(), 5);
    // A new search text does not reset the position either: from the start, the first b would be
    // at 3.
    w.txtFind->setText(u"b"_s);
    w.cmdShow->click();
    QCOMPARE(w.selectionStart(), 6);
    QCOMPARE(w.selected(), u"b"_s);
}

void OccurrenceCounterWindowTest::shorteningPastTheSearchPositionStartsOver()
{
    Window w;
    w.show();
    w.txtFrom->setPlainText(u"xx xx ab"_s);
    w.txtFind->setText(u"ab"_s);
    w.cmdShow->click();
    QCOMPARE(w.selectionStart(), 6);
    // The text is now shorter than the search position, so this press finds nothing although "ab"
    // is there, and the press after the message finds it at 0.
    w.txtFrom->setPlainText(u"ab"_s);
    MessageCatcher catcher;
    w.cmdShow->click();
    QCOMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen[0].text, u"No more occurences found."_s);
    w.cmdShow->click();
    QCOMPARE(w.selectionStart(), 0);
    QCOMPARE(w.selected(), u"ab"_s);
}

void OccurrenceCounterWindowTest::emptyFieldsMakeFindNextDoNothing()
{
    Window w;
    w.show();
    MessageCatcher catcher;
    w.txtFrom->setPlainText(u"abc"_s);
    // A successful search moves the focus to the text box, so focus that stays here shows that
    // neither press did anything.
    w.txtFind->setFocus();
    w.cmdShow->click();
    // Now the other field is the empty one: first a text without a search text, then a search text
    // without a text.
    w.txtFrom->clear();
    w.txtFind->setText(u"a"_s);
    w.cmdShow->click();
    QTest::qWait(20);
    QVERIFY(catcher.seen.isEmpty());
    QVERIFY(w.txtFind->hasFocus());
}

void OccurrenceCounterWindowTest::onlyTheSearchFieldSelectsOnFocus()
{
    Window w;
    w.show();
    w.txtFrom->setPlainText(u"first line\nsecond"_s);
    QTextCursor cursor = w.txtFrom->textCursor();
    cursor.setPosition(3);
    w.txtFrom->setTextCursor(cursor);
    w.txtFind->setText(u"find me"_s);
    w.txtFind->setFocus(Qt::TabFocusReason);
    // Retried, because the selection may be made just after the focus event.
    QTRY_COMPARE(w.txtFind->selectedText(), u"find me"_s);
    w.txtFrom->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.txtFrom->hasFocus());
    QTest::qWait(20);
    QVERIFY(!w.txtFrom->textCursor().hasSelection());
    // The cursor stays where it was, so coming back with Tab does not lose the place in the text.
    QCOMPARE(w.txtFrom->textCursor().position(), 3);
}

void OccurrenceCounterWindowTest::copyButton()
{
    Window w;
    w.show();
    QGuiApplication::clipboard()->setText(u"earlier"_s);
    // Copying a blank count still replaces what was on the clipboard.
    QTest::mouseClick(w.cmdCopy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    w.txtFrom->setPlainText(u"Banana"_s);
    w.txtFind->setText(u"a"_s);
    // Clicked without settling first, so the button must copy the count for the fields as they are
    // now, not the one last shown.
    QTest::mouseClick(w.cmdCopy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"3"_s);
}

void OccurrenceCounterWindowTest::layoutFromTheBottomUp_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(416, 269);
    QTest::newRow("large") << QSize(900, 700);
    // Too narrow for the width checks at the end, which are skipped below 100 pixels; the vertical
    // chain still has to hold.
    QTest::newRow("narrow") << QSize(60, 300);
}

void OccurrenceCounterWindowTest::layoutFromTheBottomUp()
{
    QFETCH(QSize, size);
    Window w;
    w.show();
    w.form.resize(size);
    QTRY_COMPARE(w.form.size(), size);

    // Pixels at 96 DPI: margin 60 twips = 4, one-line fields 312 = 21.
    const int margin = 4;
    const QRect from = w.txtFrom->geometry();
    const QRect find = w.txtFind->geometry();
    const QRect lblFind = w.form.findChild<QLabel *>(u"lblFind"_s)->geometry();
    const QRect lbl2 = w.form.findChild<QLabel *>(u"lbl2"_s)->geometry();
    const QRect to = w.txtTo->geometry();
    const QRect copy = w.cmdCopy->geometry();
    const QRect show = w.cmdShow->geometry();
    auto near = [](int a, int b) { return qAbs(a - b) <= 1; };

    // 312 twips at 15 twips to the pixel are 20.8, rounded to 21.
    QCOMPARE(to.height(), 21);
    // The chain starts at the bottom edge and goes up through the count, its label, the search
    // field and its label to the text box, which takes the height left over. At height 269 the
    // count field covers about 244 to 264.
    QVERIFY(near(to.bottom() + 1 + margin, size.height()));
    QCOMPARE(lbl2.bottom() + 1, to.top());
    QCOMPARE(find.bottom() + 1 + margin, lbl2.top());
    QCOMPARE(lblFind.bottom() + 1, find.top());
    QCOMPARE(from.bottom() + 1 + margin, lblFind.top());
    QCOMPARE(find.width(), from.width());
    QCOMPARE(copy.top(), to.top());
    QCOMPARE(show.top(), to.top());
    // The find button touches the count field without a margin.
    QCOMPARE(show.left(), to.right() + 1);
    if (size.width() > 100) {
        QVERIFY(near(from.width(), size.width() - 2 * margin));
        QVERIFY(near(show.right(), from.right()));
    }
}

KESTRIX_TEST_MAIN(OccurrenceCounterWindowTest);
#include "tst_occurrencecounterwindow.moc"
