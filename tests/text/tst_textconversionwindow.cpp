// The text conversion window driven through its real widgets.
#include "messagecatcher.h"
#include "resultbox.h"
#include "testmain.h"
#include "textconversionwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Types, clicks and resizes in a real TextConversionWindow and compares what its boxes, its
// messages and the clipboard then hold. Window builds one form for a type and keeps pointers to
// the widgets the tests need. Conversion is delayed, so a test changes the input or the switch and
// then calls result(), which settles the form before reading; reading txtTo straight after typing
// could give the earlier text. Each test builds its own Window, so no widget state passes between
// tests, but the clipboard is shared by them.
struct Window
{
    // Looks the widgets up once by object name. They belong to form and die with it; a name that
    // is not found leaves a null pointer, which the tests would then use.
    explicit Window(int type)
    {
        form.SetWindowType(type);
        txtFrom = form.findChild<QPlainTextEdit *>(u"txtFrom"_s);
        txtTo = form.findChild<QPlainTextEdit *>(u"txtTo"_s);
        chkReverse = form.findChild<QCheckBox *>(u"chkReverse"_s);
        cmdCopy = form.findChild<QToolButton *>(u"cmdCopy"_s);
        lbl2 = form.findChild<QLabel *>(u"lbl2"_s);
    }

    // Lets the window convert what was typed (it converts at the next pass of
    // the event loop) and the result box show it (a very long line waits for
    // a pause in typing).
    void settle()
    {
        // Has to come before the wait: until the posted conversion has run, the box may still
        // count as shown with its earlier result, and the loop would end at once.
        QCoreApplication::sendPostedEvents();
        // Limits the wait to five seconds. Running out is no failure here; the comparison that
        // follows reports the stale text.
        QDeadlineTimer deadline(5000);
        while (!ResultBox::IsShown(txtTo) && !deadline.hasExpired())
            QTest::qWait(10);
    }

    QString result()
    {
        settle();
        return txtTo->toPlainText();
    }

    TextConversionWindow form;
    QPlainTextEdit *txtFrom = nullptr;
    QPlainTextEdit *txtTo = nullptr;
    QCheckBox *chkReverse = nullptr;
    QToolButton *cmdCopy = nullptr;
    QLabel *lbl2 = nullptr;
};

// Builds one block of ten more than the whole tens and cuts the rest: for 10,001 it repeats 1,001
// times to 10,010 characters and drops 9. The varied letters show which part of a text survived a
// cut, which a run of one letter would not.
QString sample(qsizetype length)
{
    QString text = u"abcdefghij"_s.repeated(length / 10 + 1);
    text.truncate(length);
    return text;
}

// Computes the expected reversal without the code under test. It swaps single UTF-16 units, so it
// fits text without surrogate pairs, such as that of sample().
QString reversed(const QString &text)
{
    QString out(text.size(), Qt::Uninitialized);
    std::reverse_copy(text.cbegin(), text.cend(), out.begin());
    return out;
}

} // namespace

// Runs each slot against fresh windows. Tests that use the mouse, the focus or the geometry show
// the form first; the others work on a form that is never shown.
class TextConversionWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void captionAndSwitchPerType_data();
    void captionAndSwitchPerType();
    void typingConvertsInTheTickedDirection_data();
    void typingConvertsInTheTickedDirection();
    void lineBreaksTypedInTheBox();
    void burstOfKeysConvertsOnce();
    void clickingTheSwitchRecomputes();
    void oddInput_data();
    void oddInput();
    void limitMessages_data();
    void limitMessages();
    void emptiedInput_data();
    void emptiedInput();
    void copyButton_data();
    void copyButton();
    void resultFollowsEachEdit_data();
    void resultFollowsEachEdit();
    void focusSelectsTheLine();
    void layoutFollowsTheWindow_data();
    void layoutFollowsTheWindow();
    void tinyWindowKeepsWhatItCannotLayOut();
};

void TextConversionWindowTest::captionAndSwitchPerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("switchCaption");
    // The caption shared by four of the two-way types. A row with an empty switch caption means
    // that the type has no switch to show.
    const QString plain = u"Convert to plain text"_s;
    QTest::newRow("0") << 0 << u"Convert to Upper Case"_s << QString();
    QTest::newRow("1") << 1 << u"Convert to Lower Case"_s << QString();
    QTest::newRow("2") << 2 << u"Reverse Text"_s << QString();
    QTest::newRow("5") << 5 << u"Text Statistics"_s << QString();
    QTest::newRow("6") << 6 << u"Reversed Character Code"_s << QString();
    QTest::newRow("7") << 7 << u"l33+ sp34k Converter"_s << plain;
    QTest::newRow("8") << 8 << u"Number Substitution Code"_s << plain;
    QTest::newRow("9") << 9 << u"Pig Latin"_s << QString();
    QTest::newRow("10") << 10 << u"HTML Line Breaks"_s << plain;
    QTest::newRow("13") << 13 << u"ASCII Converter"_s << plain;
    QTest::newRow("15") << 15 << u"Forum Code"_s << u"Convert Forum Code to HTML"_s;
    QTest::newRow("unknown type") << 3 << QString() << QString();
}

void TextConversionWindowTest::captionAndSwitchPerType()
{
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(QString, switchCaption);
    Window w(type);
    QCOMPARE(w.form.objectName(), u"frmConvert1"_s);
    QCOMPARE(w.form.GetWindowType(), type);
    QCOMPARE(w.form.windowTitle(), caption);
    QCOMPARE(w.form.findChild<QLabel *>(u"lbl1"_s)->text(), u"Enter text here:"_s);
    QCOMPARE(w.lbl2->text(), u"Result:"_s);
    QVERIFY(w.txtTo->isReadOnly());
    QVERIFY(w.cmdCopy);
    // isHidden() tells whether the switch itself was hidden. isVisible() would be false for every
    // type here, because the form is not shown.
    QCOMPARE(w.chkReverse->isHidden(), switchCaption.isEmpty());
    // Holds for types without a switch too: the hidden box stays ticked, so one-way types convert
    // with the ticked state.
    QVERIFY(w.chkReverse->isChecked());
    if (!switchCaption.isEmpty())
        QCOMPARE(w.chkReverse->text(), switchCaption);
    // A new window shows no result until the user types.
    QCOMPARE(w.result(), QString());
    // A type the table does not serve still gets a usable input box, but typing in it gives an
    // empty result.
    if (type == 3) {
        QTest::keyClicks(w.txtFrom, u"abc"_s);
        QCOMPARE(w.result(), QString());
    }
}

// The switch is left as it starts, ticked, so the two-way types run back to plain text here: "8 9"
// becomes HI, the eighth and ninth letters.
void TextConversionWindowTest::typingConvertsInTheTickedDirection_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("upper") << 0 << u"abc"_s << u"ABC"_s;
    QTest::newRow("pig latin") << 9 << u"hello"_s << u"ellohay "_s;
    QTest::newRow("leet") << 7 << u"h4x0r"_s << u"hacker"_s;
    QTest::newRow("numbers") << 8 << u"8 9"_s << u"HI"_s;
    QTest::newRow("line breaks") << 10 << u"a<br>b"_s << u"a\nb"_s;
    QTest::newRow("ascii") << 13 << u"65 66"_s << u"AB"_s;
    QTest::newRow("forum code") << 15 << u"[b]x[/b]"_s << u"<b>x</b>"_s;
}

void TextConversionWindowTest::typingConvertsInTheTickedDirection()
{
    QFETCH(int, type);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    Window w(type);
    QTest::keyClicks(w.txtFrom, keys);
    // Makes sure the keys arrived unchanged, so a wrong result below is the fault of the
    // conversion and not of the typing.
    QCOMPARE(w.txtFrom->toPlainText(), keys);
    QCOMPARE(w.result(), expected);
}

void TextConversionWindowTest::lineBreaksTypedInTheBox()
{
    Window html(10);
    // The switch starts ticked, so one click selects the direction from text to HTML.
    html.chkReverse->click();
    QTest::keyClicks(html.txtFrom, u"a"_s);
    QTest::keyClick(html.txtFrom, Qt::Key_Return);
    QTest::keyClicks(html.txtFrom, u"b"_s);
    QCOMPARE(html.result(), u"a<br>b"_s);

    Window reverse(2);
    QTest::keyClicks(reverse.txtFrom, u"ab"_s);
    QTest::keyClick(reverse.txtFrom, Qt::Key_Return);
    QTest::keyClicks(reverse.txtFrom, u"cd"_s);
    // The line break must stay one break when the text is turned round; two separately reversed
    // halves could show as an extra line.
    QCOMPARE(reverse.result(), u"dc\nba"_s);

    // A non-breaking space is its own character code, not a space.
    Window ascii(13);
    ascii.chkReverse->click();
    ascii.txtFrom->setPlainText(u"a\u00A0b\nc"_s);
    // The break in the box reaches the conversion as CR LF, hence 13 10. Code 160 survives only if
    // the input is not read with toPlainText(), which turns a non-breaking space into an ordinary
    // one.
    QCOMPARE(ascii.result(), u"97 160 98 13 10 99 "_s);
}

void TextConversionWindowTest::burstOfKeysConvertsOnce()
{
    Window w(0);
    int shown = 0;
    // Counts edits of the result document. It is connected after the form is built, so changes
    // made during set-up are not counted.
    connect(w.txtTo->document(), &QTextDocument::contentsChange, this, [&shown] { ++shown; });
    // Keys that arrive before the event loop runs again are converted together.
    QTest::keyClicks(w.txtFrom, u"hello"_s);
    QCOMPARE(w.result(), u"HELLO"_s);
    // Five keys give one change of the result: a conversion per key would have passed through H,
    // HE and so on. The two deletions below likewise add one.
    QCOMPARE(shown, 1);
    QTest::keyClick(w.txtFrom, Qt::Key_Backspace);
    QTest::keyClick(w.txtFrom, Qt::Key_Backspace);
    QCOMPARE(w.result(), u"HEL"_s);
    QCOMPARE(shown, 2);
}

void TextConversionWindowTest::clickingTheSwitchRecomputes()
{
    Window w(8);
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.txtFrom->setPlainText(u"ab"_s);
    // "ab" holds no numbers, so the direction to text passes it through and adds its trailing
    // space.
    QCOMPARE(w.result(), u"ab "_s);
    // Aims at the box near the left edge. The default target is the middle of the widget, which
    // can lie past the caption, where a check box does not react.
    const QPoint box(8, w.chkReverse->height() / 2);
    QTest::mouseClick(w.chkReverse, Qt::LeftButton, {}, box);
    QVERIFY(!w.chkReverse->isChecked());
    QCOMPARE(w.result(), u"1 2 "_s);
    QTest::mouseClick(w.chkReverse, Qt::LeftButton, {}, box);
    QVERIFY(w.chkReverse->isChecked());
    QCOMPARE(w.result(), u"ab "_s);
    // Switching back and forth must convert the input again and leave the input itself as it was
    // typed.
    QCOMPARE(w.txtFrom->toPlainText(), u"ab"_s);
}

void TextConversionWindowTest::oddInput_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    // The literal keeps its length, so the NUL in the middle does not end the string and must come
    // out as code 0.
    QTest::newRow("nul reaches the codes") << 13 << false << u"a\0b"_s << u"97 0 98 "_s;
    QTest::newRow("lone carriage return is a line") << 2 << true << u"a\rb"_s << u"b\na"_s;
    QTest::newRow("line break as codes") << 13 << false << u"a\nb"_s << u"97 13 10 98 "_s;
    QTest::newRow("code 13 alone") << 13 << true << u"65 13 66"_s << u"A\nB"_s;
    // 5,000 digits fit no integer type; the number must be dropped with an empty result, not
    // wrapped round to some letter.
    QTest::newRow("long digit run") << 8 << true << QString(5000, u'9') << QString();
    QTest::newRow("long code run") << 13 << true << QString(5000, u'9') << QString();
    // The word in other letters stays as it is, while "ok", which begins with a vowel, gets "way".
    QTest::newRow("non-latin letters") << 9 << true << u"Ωмега ok"_s << u"Ωмега okway "_s;
    QTest::newRow("outside 16 bits") << 2 << true << u"a😀b"_s << u"b😀a"_s;
    // The break counts as CR LF: a, space, b, CR, LF and c make 6, or 5 without the space. Words
    // are parted at spaces alone, so b, the break and c are one word and the total is 2.
    QTest::newRow("statistics of lines") << 5 << true << u"a b\nc"_s
                                         << u"Length: 6\nLength without spaces: 5\nWords: 2\n"
                                            u"Paragraphs: 2\n"_s;
}

void TextConversionWindowTest::oddInput()
{
    QFETCH(int, type);
    QFETCH(bool, ticked);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    Window w(type);
    // The switch starts ticked, so a single click is enough to reach the unticked state.
    if (!ticked)
        w.chkReverse->click();
    w.txtFrom->setPlainText(input);
    QCOMPARE(w.result(), shown);
}

void TextConversionWindowTest::limitMessages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("afterOneMore"); // messages seen once one more character is typed

    const QString a = u"Text will be truncated to 10,000 characters."_s;
    const QString b = u"Text will be truncated to 10000 characters."_s;
    // At 10,000 nothing is said; the extra key makes 10,001 and brings the first message. Rows
    // that start over the limit have one message already and reach 2.
    QTest::newRow("reverse at 10,000") << 2 << true << 10000 << QString() << 1;
    QTest::newRow("reverse at 10,001") << 2 << true << 10001 << a << 2;
    QTest::newRow("reversed code at 10,001") << 6 << true << 10001 << a << 2;
    QTest::newRow("leet to text at 10,001") << 7 << true << 10001 << a << 2;
    QTest::newRow("text to leet at 10,001") << 7 << false << 10001 << a << 2;
    QTest::newRow("numbers to text at 10,001") << 8 << true << 10001 << b << 2;
    QTest::newRow("text to numbers at 10,001") << 8 << false << 10001 << b << 2;
    QTest::newRow("codes to text at 10,001") << 13 << true << 10001 << a << 2;
    QTest::newRow("text to codes at 10,000") << 13 << false << 10000 << QString() << 1;
    QTest::newRow("text to codes at 10,001") << 13 << false << 10001 << a << 2;
    // One below the other types: the added space makes 9,999 into 10,000, which still fits, and
    // the extra key passes the limit.
    QTest::newRow("pig latin at 9,999") << 9 << true << 9999 << QString() << 1;
    QTest::newRow("pig latin at 10,000") << 9 << true << 10000 << a << 2;
    // The types without a limit get twice the limit of the others and must stay silent both before
    // and after the extra key.
    QTest::newRow("upper at 20,000") << 0 << true << 20000 << QString() << 0;
    QTest::newRow("lower at 20,000") << 1 << true << 20000 << QString() << 0;
    QTest::newRow("statistics at 20,000") << 5 << true << 20000 << QString() << 0;
    QTest::newRow("line breaks at 20,000") << 10 << false << 20000 << QString() << 0;
    QTest::newRow("forum code at 20,000") << 15 << true << 20000 << QString() << 0;
}

void TextConversionWindowTest::limitMessages()
{
    QFETCH(int, type);
    QFETCH(bool, ticked);
    QFETCH(int, length);
    QFETCH(QString, message);
    QFETCH(int, afterOneMore);
    Window w(type);
    if (!ticked)
        w.chkReverse->click();
    const QString text = sample(length);

    // Has to exist before the text goes in, because the message comes out of the conversion that
    // the text sets off.
    MessageCatcher catcher;
    w.txtFrom->setPlainText(text);
    w.settle();
    const int expected = message.isEmpty() ? 0 : 1;
    // QCOMPARE leaves the test on a mismatch, so the list is known to have an entry before seen[0]
    // is read.
    QCOMPARE(catcher.seen.size(), expected);
    if (expected) {
        QCOMPARE(catcher.seen[0].text, message);
        QCOMPARE(catcher.seen[0].title, u"Kestrix"_s);
        QCOMPARE(catcher.seen[0].icon, QMessageBox::Information);
    }
    // The input keeps everything typed; only the converted copy is cut.
    QCOMPARE(w.txtFrom->toPlainText().size(), length);
    if (type == 2) {
        // Shows which end is cut: the result is the first 10,000 characters reversed, without the
        // last one typed.
        QCOMPARE(w.result(), reversed(text.left(10000)));
    }
    if (type == 0)
        QCOMPARE(w.result(), text.toUpper());

    // Every further change while over the limit shows the message again.
    w.txtFrom->moveCursor(QTextCursor::End);
    QTest::keyClick(w.txtFrom, Qt::Key_Z);
    w.settle();
    QCOMPARE(catcher.seen.size(), afterOneMore);
}

void TextConversionWindowTest::emptiedInput_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("expected");
    // The switch is tried both ways for one-way types too, where its state must make no
    // difference.
    for (int type : {0, 1, 2, 6, 10, 13, 15})
        for (bool ticked : {false, true})
            QTest::addRow("type %d, %s", type, ticked ? "ticked" : "unticked")
                << type << ticked << QString();
    QTest::newRow("leet") << 7 << false << QString();
    QTest::newRow("text to numbers") << 8 << false << QString();
    // The trailing space is added even when there is nothing to convert, so the result is one
    // space and not empty.
    QTest::newRow("numbers to text") << 8 << true << u" "_s;
    QTest::newRow("pig latin") << 9 << true << u" "_s;
    // Empty text still counts as one word and one paragraph. A new window differs: it shows
    // nothing until the first change.
    QTest::newRow("statistics")
        << 5 << true << u"Length: 0\nLength without spaces: 0\nWords: 1\nParagraphs: 1\n"_s;
}

void TextConversionWindowTest::emptiedInput()
{
    QFETCH(int, type);
    QFETCH(bool, ticked);
    QFETCH(QString, expected);
    Window w(type);
    // click() also works on a hidden switch, so this reaches the unticked state for one-way types
    // as well.
    if (!ticked)
        w.chkReverse->click();
    QTest::keyClicks(w.txtFrom, u"65 1"_s);
    // Guards the last comparison: if the typed text already gave the expected result, a window
    // that ignored the deletion would pass. "65 1" was chosen to give something in each row's
    // direction.
    QVERIFY(w.result() != expected);
    w.txtFrom->selectAll();
    QTest::keyClick(w.txtFrom, Qt::Key_Delete);
    QCOMPARE(w.txtFrom->toPlainText(), QString());
    QCOMPARE(w.result(), expected);
}

void TextConversionWindowTest::copyButton_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("copied");
    QTest::newRow("empty result empties the clipboard") << 0 << QString() << QString();
    QTest::newRow("lines") << 2 << u"ab\ncd"_s << u"dc\nba"_s;
    QTest::newRow("non-breaking space kept") << 0 << u"a\u00A0b"_s << u"A\u00A0B"_s;
    // Codes give characters that no input box can hold; the copy is exactly
    // the result, in the box's LF convention.
    QTest::newRow("lone carriage return") << 13 << u"65 13 66"_s << u"A\rB"_s;
    QTest::newRow("lone line feed") << 13 << u"65 10 66"_s << u"A\nB"_s;
    // The first 13 stands alone and stays CR; the second joins the 10 into one break, which is
    // copied as LF. Together they read CR LF.
    QTest::newRow("carriage return before a line break")
        << 13 << u"65 13 13 10 66"_s << u"A\r\nB"_s;
    QTest::newRow("non-breaking space from its code") << 13 << u"65 160 66"_s << u"A\u00A0B"_s;
}

void TextConversionWindowTest::copyButton()
{
    QFETCH(int, type);
    QFETCH(QString, input);
    QFETCH(QString, copied);
    Window w(type);
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.txtFrom->setPlainText(input);
    w.settle();
    // Puts something else on the clipboard first, so a button that does nothing fails, even in the
    // row that expects empty text.
    QGuiApplication::clipboard()->setText(u"earlier"_s);
    QTest::mouseClick(w.cmdCopy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TextConversionWindowTest::resultFollowsEachEdit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lone carriage return becomes a line break")
        << 13 << u"65 13 66"_s << u"65 13 10 66"_s << u"A\nB"_s << u"A\nB"_s;
    // Both results look the same on screen, A and B on two lines, while the copy changes from LF
    // to CR. Comparing shown texts to decide whether to update would keep the old copy.
    QTest::newRow("line break becomes a lone carriage return")
        << 13 << u"65 13 10 66"_s << u"65 13 66"_s << u"A\rB"_s << u"A\nB"_s;
    QTest::newRow("lone line feed becomes a line break")
        << 13 << u"65 10 66"_s << u"65 13 10 66"_s << u"A\nB"_s << u"A\nB"_s;
    // Before, a bare CR stood in front of the break; after, it stands behind it. Two line breaks
    // show either way, but the copy must follow the new order.
    QTest::newRow("carriage return moves past a line break")
        << 13 << u"13 13 10"_s << u"13 10 13"_s << u"\n\r"_s << u"\n\n"_s;
    QTest::newRow("line break inside a paragraph")
        << 13 << u"65 66 67"_s << u"65 13 10 66 67"_s << u"A\nBC"_s << u"A\nBC"_s;
    // The copy keeps the non-breaking space, while toPlainText() reports it as an ordinary one;
    // hence the two expected values differ.
    QTest::newRow("non-breaking space kept")
        << 0 << u"a\u00A0b"_s << u"a\u00A0bc"_s << u"A\u00A0BC"_s << u"A BC"_s;
    // The two faces share their first UTF-16 unit and differ in the second, so an update that
    // replaces just the changed units would have to cut through a pair.
    QTest::newRow("one half of a surrogate pair changes")
        << 2 << u"a\U0001F600b"_s << u"a\U0001F601b"_s << u"b\U0001F601a"_s
        << u"b\U0001F601a"_s;
    QTest::newRow("emptied") << 1 << u"Ab\ncD"_s << QString() << QString() << QString();
}

void TextConversionWindowTest::resultFollowsEachEdit()
{
    QFETCH(int, type);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, copied);
    QFETCH(QString, shown);
    Window w(type);
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.txtFrom->setPlainText(before);
    // Lets the first result be shown. Without this the two edits would be converted together and
    // there would be no earlier result to update.
    w.settle();
    w.txtFrom->setPlainText(after);
    QCOMPARE(w.result(), shown);
    QTest::mouseClick(w.cmdCopy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TextConversionWindowTest::focusSelectsTheLine()
{
    Window w(0);
    w.form.show();
    // Waits for the window to be active and not merely exposed, because a widget gets the keyboard
    // focus only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.txtFrom->setPlainText(u"first line\nsecond"_s);
    QTextCursor cursor = w.txtFrom->textCursor();
    cursor.setPosition(3);
    w.txtFrom->setTextCursor(cursor);
    // Moves the focus away first; giving it to a box that has it already would cause no focus
    // event.
    w.txtTo->setFocus();
    QTRY_VERIFY(w.txtTo->hasFocus());
    w.txtFrom->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(w.txtFrom->textCursor().selectedText(), u"first line"_s);
    // The cursor was at 3 and ends at 10, the end of "first line"; the line break is not part of
    // the selection.
    QCOMPARE(w.txtFrom->textCursor().position(), 10);
}

void TextConversionWindowTest::layoutFollowsTheWindow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    QTest::newRow("default size, no switch") << 0 << QSize(366, 270);
    QTest::newRow("default size, switch") << 13 << QSize(366, 270);
    QTest::newRow("large, switch") << 15 << QSize(900, 700);
    QTest::newRow("narrow, no switch") << 6 << QSize(150, 300);
}

void TextConversionWindowTest::layoutFollowsTheWindow()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    Window w(type);
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.form.resize(size);
    QTRY_COMPARE(w.form.size(), size);

    // Pixels at 96 DPI: the 60-twip margin is 4, the gap above the switch 2.
    const int margin = 4;
    const QRect from = w.txtFrom->geometry();
    const QRect to = w.txtTo->geometry();
    const QRect copy = w.cmdCopy->geometry();
    // The label sits at half the height, 135 for a height of 270; one pixel is allowed for
    // rounding.
    QVERIFY(qAbs(w.lbl2->y() - size.height() / 2) <= 1);
    QCOMPARE(from.left(), margin);
    // QRect::bottom() is the last row inside the rectangle, so the next widget begins at bottom()
    // + 1. The gaps below subtract 1 from the size for the same reason: with a width of 366 and a
    // right edge of 361, 4 pixels remain.
    QCOMPARE(from.bottom() + 1, w.lbl2->y());
    QVERIFY(qAbs(size.width() - 1 - from.right() - margin) <= 1);
    QCOMPARE(to.top(), w.lbl2->geometry().bottom() + 1);
    QCOMPARE(copy.top(), to.top());
    QVERIFY(qAbs(to.right() - from.right()) <= 1);
    if (w.chkReverse->isHidden()) {
        // Without a switch the result box takes its room and reaches down to the margin.
        QVERIFY(qAbs(size.height() - 1 - to.bottom() - margin) <= 1);
    } else {
        const QRect check = w.chkReverse->geometry();
        QVERIFY(qAbs(check.top() - to.bottom() - 1 - 2) <= 1);
        // Below the switch lie the margin and another 2 pixels, 6 in all.
        QVERIFY(qAbs(size.height() - 1 - check.bottom() - margin - 2) <= 1);
    }
}

void TextConversionWindowTest::tinyWindowKeepsWhatItCannotLayOut()
{
    Window w(7);
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.form.resize(366, 270);
    QTRY_COMPARE(w.form.width(), 366);
    // Taken at a normal size, as the values that must survive the shrinking below.
    const int inputWidth = w.txtFrom->width();
    const int resultHeight = w.txtTo->height();

    w.form.resize(4, 4);
    QTRY_COMPARE(w.form.size(), QSize(4, 4));
    // Widths and heights that would be negative keep their earlier values;
    // the other steps still ran.
    QCOMPARE(w.txtFrom->width(), inputWidth);
    QCOMPARE(w.txtTo->height(), resultHeight);
    // Half of the height of 4: the label still moves, although the boxes could not be resized.
    QCOMPARE(w.lbl2->y(), 2);
    QCOMPARE(w.cmdCopy->y(), w.txtTo->y());
    // The window must go on converting after a layout that it could not complete.
    QTest::keyClicks(w.txtFrom, u"e"_s);
    QCOMPARE(w.result(), u"e"_s);
}

KESTRIX_TEST_MAIN(TextConversionWindowTest);
#include "tst_textconversionwindow.moc"
