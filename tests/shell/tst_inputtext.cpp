// The CR LF text of an input box, followed edit by edit.
#include "inputtext.h"
#include "linebreaks.h"
#include "testmain.h"

#include <QApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// The test table carries these values as int, and followsEachEdit casts them back for its switch.
enum Edit {
    TypeLetters,    // "xy" typed at the caret
    PressReturn,
    PressShiftReturn,
    PressBackspace,
    DeleteSelection,
    PasteLines,
    Undo,
    SetText,
    Clear,
    OtherDocument
};

} // namespace

class InputTextTest : public QObject
{
    Q_OBJECT

private slots:
    void followsEachEdit_data();
    void followsEachEdit();
    void followsManyEdits();
    void lineBreaksBecomeCrLf_data();
    void lineBreaksBecomeCrLf();
};

void InputTextTest::followsEachEdit_data()
{
    // Positions count a line break as one place, as the document does, while the expected text
    // spends two characters on it. With "one\ntwo\nthree", caret 5 lies between "t" and "w", which
    // is offset 6 in the CR LF text. The rows after the first line thus show whether the breaks
    // before an edit are counted in.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("anchor"); // where a selection starts; -1 for none
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("expected");
    const QString three = u"one\ntwo\nthree"_s;
    QTest::newRow("letters in the second line")
        << three << 5 << -1 << int(TypeLetters) << u"one\r\ntxywo\r\nthree"_s;
    QTest::newRow("letters at the end") << three << 13 << -1 << int(TypeLetters)
                                        << u"one\r\ntwo\r\nthreexy"_s;
    QTest::newRow("return") << three << 5 << -1 << int(PressReturn)
                            << u"one\r\nt\r\nwo\r\nthree"_s;
    QTest::newRow("shift+return") << three << 5 << -1 << int(PressShiftReturn)
                                  << u"one\r\nt\r\nwo\r\nthree"_s;
    // Caret 4 is the start of "two", so the character removed is the break itself, and both CR and
    // LF must go.
    QTest::newRow("backspace joins two lines") << three << 4 << -1 << int(PressBackspace)
                                               << u"onetwo\r\nthree"_s;
    // Places 2 to 6 hold "e", the break and "tw"; what stays around them is "on" and "o".
    QTest::newRow("selection over a line break deleted")
        << three << 6 << 2 << int(DeleteSelection) << u"ono\r\nthree"_s;
    QTest::newRow("everything deleted") << three << 13 << 0 << int(DeleteSelection) << QString();
    // The pasted text ends in two breaks and lands before the one after "one", so three stand in a
    // row.
    QTest::newRow("lines pasted") << three << 3 << -1 << int(PasteLines)
                                  << u"onep\r\nq\u00A0r\r\n\r\n\r\ntwo\r\nthree"_s;
    QTest::newRow("pasted over a selection") << three << 8 << 2 << int(PasteLines)
                                             << u"onp\r\nq\u00A0r\r\n\r\nthree"_s;
    QTest::newRow("typing undone") << three << 5 << -1 << int(Undo) << u"one\r\ntwo\r\nthree"_s;
    QTest::newRow("text set") << three << 5 << -1 << int(SetText) << u"new\r\n\r\ntext"_s;
    QTest::newRow("cleared") << three << 5 << -1 << int(Clear) << QString();
    QTest::newRow("another document") << three << 5 << -1 << int(OtherDocument)
                                      << u"other\r\ndocument"_s;
    QTest::newRow("non-breaking spaces kept") << u"a\u00A0b"_s << 1 << -1 << int(TypeLetters)
                                              << u"axy\u00A0b"_s;
    // The first character takes two places, so caret 2 is right behind it and not inside the pair.
    QTest::newRow("surrogate pairs") << u"\U0001F600\n\U0001F601"_s << 2 << -1
                                     << int(TypeLetters) << u"\U0001F600xy\r\n\U0001F601"_s;
}

void InputTextTest::followsEachEdit()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, anchor);
    QFETCH(int, edit);
    QFETCH(QString, expected);

    QPlainTextEdit box;
    // Attached before the text is set, so filling the box is itself a change that has to be
    // followed; the first comparison checks it.
    InputText input(&box);
    box.setPlainText(text);
    QCOMPARE(input.CrLf(), LineBreaks::ToCrLf(text));

    QTextCursor cursor = box.textCursor();
    // The first call places the anchor and the second moves the caret away from it. Without an
    // anchor both go to the same place and nothing is selected.
    cursor.setPosition(anchor >= 0 ? anchor : caret);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    switch (Edit(edit)) {
    case TypeLetters:
        QTest::keyClicks(&box, u"xy"_s);
        break;
    case PressReturn:
        QTest::keyClick(&box, Qt::Key_Return);
        break;
    case PressShiftReturn:
        QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
        break;
    case PressBackspace:
        QTest::keyClick(&box, Qt::Key_Backspace);
        break;
    case DeleteSelection:
        QTest::keyClick(&box, Qt::Key_Delete);
        break;
    case PasteLines:
        box.insertPlainText(u"p\nq\u00A0r\n\n"_s);
        break;
    case Undo:
        QTest::keyClicks(&box, u"xy"_s);
        // Checked in between, so that the undo starts from a text known to hold the letters;
        // otherwise a change that was never followed would pass as one undone.
        QCOMPARE(input.CrLf(), u"one\r\ntxywo\r\nthree"_s);
        box.undo();
        break;
    case SetText:
        box.setPlainText(u"new\n\ntext"_s);
        break;
    case Clear:
        box.clear();
        break;
    case OtherDocument: {
        auto *doc = new QTextDocument(&box);
        // QPlainTextEdit takes a document only with this kind of layout, so it must be set before
        // setDocument.
        doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
        doc->setPlainText(u"other\ndocument"_s);
        box.setDocument(doc);
        break;
    }
    }
    QCOMPARE(input.CrLf(), expected);
}

// Random edits, each checked against reading the whole document afresh.
void InputTextTest::followsManyEdits()
{
    QPlainTextEdit box;
    InputText input(&box);
    box.setPlainText(u"first line\nsecond\u00A0line\n\nfourth"_s);
    // A fixed seed gives the same edits on each run, so a failing step can be repeated.
    QRandomGenerator random(7);
    const QString pieces[] = {u"a"_s, u"\n"_s, u"b c\nd"_s, u"\u00A0"_s, u"\r\n"_s, u"\r"_s,
                              u"\U0001F600"_s, QString()};
    for (int step = 0; step < 300; ++step) {
        // The count includes the document's closing paragraph separator, which no cursor can pass:
        // an empty document counts 1 and has length 0.
        const int length = box.document()->characterCount() - 1;
        const int from = random.bounded(length + 1);
        // Selects at most three places, cut off at the end of the text. The empty piece then makes
        // the step a plain deletion.
        const int to = std::min(length, from + random.bounded(4));
        QTextCursor cursor(box.document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.insertText(pieces[random.bounded(int(std::size(pieces)))]);
        if (step % 10 == 0)
            box.undo();
        // The raw text keeps non-breaking spaces, which toPlainText would turn into blanks. It has
        // U+2029 between paragraphs, which ToCrLf turns into CR LF.
        QCOMPARE(input.CrLf(), LineBreaks::ToCrLf(box.document()->toRawText()));
    }
}

void InputTextTest::lineBreaksBecomeCrLf_data()
{
    QTest::addColumn<QString>("widgetText");
    QTest::addColumn<QString>("crLf");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no break") << u"a\u00A0b"_s << u"a\u00A0b"_s;
    QTest::newRow("line feed") << u"a\nb\n"_s << u"a\r\nb\r\n"_s;
    QTest::newRow("pair stays one break") << u"a\r\nb"_s << u"a\r\nb"_s;
    QTest::newRow("lone carriage return") << u"\ra\r"_s << u"\r\na\r\n"_s;
    // The first CR is a break of its own and the second belongs to the pair, so two breaks come
    // out, not three.
    QTest::newRow("carriage return before a pair") << u"\r\r\n"_s << u"\r\n\r\n"_s;
    QTest::newRow("separators") << u"a\u2029b\u2028c"_s << u"a\r\nb\r\nc"_s;
    QTest::newRow("control characters stay") << u"\t\v\f\x0e"_s << u"\t\v\f\x0e"_s;
}

void InputTextTest::lineBreaksBecomeCrLf()
{
    QFETCH(QString, widgetText);
    QFETCH(QString, crLf);
    QCOMPARE(LineBreaks::ToCrLf(widgetText), crLf);
}

KESTRIX_TEST_MAIN(InputTextTest);
#include "tst_inputtext.moc"
