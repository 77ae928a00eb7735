// The shared routine that updates a multi-line result box by its changed span.
#include "resultbox.h"
#include "testmain.h"

#include <QApplication>
#include <QList>
#include <QPlainTextEdit>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Puts one text after another into a box through ResultBox and checks that the document ends up as
// if it had been filled at once, that no more than the changed span is replaced, and that Text
// gives the newest text even while the box still shows an older one. ChangeLog listens to the
// document and keeps each reported change as a Change. The show helper picks the LF or the CR LF
// routine, and lfForm gives the text expected back from either, so both must get the same flag.
struct Change
{
    // Counted in the document's characters, where a line break is one character even if the text
    // given had CR LF.
    int position;
    int removed;
    int added;
};

// Notes every change of a box's document.
struct ChangeLog
{
    // Follows the document the box has now, not one set later. Create it after the first text is
    // shown, or the filling is logged too.
    explicit ChangeLog(QPlainTextEdit &box)
    {
        QObject::connect(box.document(), &QTextDocument::contentsChange, &context,
                         [this](int position, int removed, int added) {
                             changes.append({position, removed, added});
                         });
    }
    // Ends the connection when the log goes away, so the lambda never runs with a dead this. Being
    // a QObject, it also keeps the struct from being copied.
    QObject context;
    QList<Change> changes;
};

// Only whole pairs change and a lone carriage return stays: "\r\n\r" becomes "\n\r". Without crLf
// the text is returned as it is, pairs included.
QString lfForm(const QString &text, bool crLf)
{
    QString lf = text;
    if (crLf)
        lf.replace(u"\r\n"_s, u"\n"_s);
    return lf;
}

void show(QPlainTextEdit &box, const QString &text, bool crLf)
{
    if (crLf)
        ResultBox::ShowCrLf(&box, text);
    else
        ResultBox::Show(&box, text);
}

QString lines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += u"line %1\n"_s.arg(i);
    return text;
}

} // namespace

class ResultBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void showsAndCopiesExactly_data();
    void showsAndCopiesExactly();
    void replacesOnlyTheChangedSpan_data();
    void replacesOnlyTheChangedSpan();
    void keepsTheScrollPosition();
    void longParagraphWaitsForAPause();
    void followsChangesMadeElsewhere();
};

void ResultBoxTest::showsAndCopiesExactly_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("crLf");
    QTest::newRow("letter typed into a line") << u"abc\ndef"_s << u"abXc\ndef"_s << false;
    // QTextDocument's plain text turns a non-breaking space into a common one, so a comparison
    // based on it would miss this change.
    QTest::newRow("space becomes non-breaking") << u"a b"_s << u"a\u00A0b"_s << false;
    QTest::newRow("lone carriage return becomes a line feed") << u"a\rb"_s << u"a\nb"_s << false;
    // Qt takes a CR LF pair as one line break, so a change beside or inside a pair can alter the
    // number of breaks. The next rows split and join one.
    QTest::newRow("carriage return before a pair") << u"a\r\nb"_s << u"a\r\r\nb"_s << false;
    QTest::newRow("pair pulled apart") << u"a\r\nb"_s << u"a\rX\nb"_s << false;
    QTest::newRow("pair joined") << u"a\rX\nb"_s << u"a\r\nb"_s << false;
    QTest::newRow("line separator kept") << u"a\u2028b"_s << u"a\u2028bc"_s << false;
    QTest::newRow("paragraph separator removed") << u"a\u2029b"_s << u"ab"_s << false;
    QTest::newRow("frame mark") << u"a\uFDD0b"_s << u"a\uFDD0bc"_s << false;
    // The two characters share their first UTF-16 unit, D83D, and differ only in the second. A
    // span cut unit by unit would start in the middle of the pair.
    QTest::newRow("one half of a surrogate pair")
        << u"x\U0001F600y"_s << u"x\U0001F601y"_s << false;
    QTest::newRow("emptied") << u"abc\ndef"_s << QString() << false;
    QTest::newRow("from empty") << QString() << u"a\n\nb"_s << false;
    QTest::newRow("CR LF: letter typed") << u"a\r\nb\r\n"_s << u"a\r\nbc\r\n"_s << true;
    QTest::newRow("CR LF: lone carriage return becomes a pair") << u"A\rB"_s << u"A\r\nB"_s << true;
    QTest::newRow("CR LF: carriage return moves") << u"\r\r\n"_s << u"\r\n\r"_s << true;
    // Both texts have the same LF form, "A\nB", so the texts differ while the document need not.
    QTest::newRow("CR LF: pair inserted at a lone line feed")
        << u"A\nB"_s << u"A\r\nB"_s << true;
    QTest::newRow("CR LF: lines removed at the start")
        << u"1\r\n2\r\n3\r\n"_s << u"3\r\n"_s << true;
}

void ResultBoxTest::showsAndCopiesExactly()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, crLf);
    QPlainTextEdit box;
    show(box, before, crLf);
    QCOMPARE(ResultBox::Text(&box), lfForm(before, crLf));
    show(box, after, crLf);

    // The box shows what a box given the whole text at once shows, and
    // gives back exactly the text.
    QPlainTextEdit whole;
    // The reference box gets the LF form, as ShowCrLf is expected to treat only a pair as a line
    // break.
    whole.setPlainText(lfForm(after, crLf));
    // The raw text keeps non-breaking spaces and separators apart, which the plain text would
    // hide.
    QCOMPARE(box.document()->toRawText(), whole.document()->toRawText());
    QCOMPARE(ResultBox::Text(&box), lfForm(after, crLf));
    QVERIFY(ResultBox::IsShown(&box));
}

void ResultBoxTest::replacesOnlyTheChangedSpan_data()
{
    QTest::addColumn<bool>("crLf");
    QTest::newRow("LF") << false;
    QTest::newRow("CR LF") << true;
}

void ResultBoxTest::replacesOnlyTheChangedSpan()
{
    QFETCH(bool, crLf);
    QString text = lines(2000);
    const qsizetype at = text.indexOf(u"line 1000"_s) + 2;
    QString changed = text;
    changed[at] = u'N';
    if (crLf) {
        text.replace(u"\n"_s, u"\r\n"_s);
        changed.replace(u"\n"_s, u"\r\n"_s);
    }

    QPlainTextEdit box;
    show(box, text, crLf);
    ChangeLog log(box);
    show(box, changed, crLf);
    QCOMPARE(log.changes.size(), 1);
    QCOMPARE(log.changes[0].position, int(at));
    QCOMPARE(log.changes[0].removed, 1);
    QCOMPARE(log.changes[0].added, 1);

    // An unchanged text touches nothing.
    show(box, changed, crLf);
    QCOMPARE(log.changes.size(), 1);

    // Lines inserted before the end replace no more than the insertion.
    QString inserted = changed;
    const QString more = crLf ? u"new\r\nlines\r\n"_s : u"new\nlines\n"_s;
    // The insertion is 10 characters in the document, 4 for "new" and 6 for "lines" with their
    // breaks, though the CR LF text has 12.
    inserted.insert(inserted.indexOf(u"line 1999"_s), more);
    show(box, inserted, crLf);
    QCOMPARE(log.changes.size(), 2);
    QCOMPARE(log.changes[1].removed, 0);
    QCOMPARE(log.changes[1].added, 10);
    QCOMPARE(ResultBox::Text(&box), lfForm(inserted, crLf));
}

void ResultBoxTest::keepsTheScrollPosition()
{
    QPlainTextEdit box;
    // Small enough that 500 lines need scrolling, so the bar can reach 200.
    box.resize(200, 120);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QString text = lines(500);
    ResultBox::Show(&box, text);
    QScrollBar *bar = box.verticalScrollBar();
    bar->setValue(200);
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), 200);

    text.replace(u"line 10\n"_s, u"line ten\nand one more\n"_s); // above the view
    ResultBox::Show(&box, text);
    QCOMPARE(bar->value(), 200);
    text.replace(u"line 400\n"_s, u"line four hundred\n"_s); // below it
    ResultBox::Show(&box, text);
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), 200);
    QCOMPARE(ResultBox::Text(&box), text);
}

void ResultBoxTest::longParagraphWaitsForAPause()
{
    QPlainTextEdit box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // One character over the limit, the shortest paragraph that has to wait.
    const QString longLine(ResultBox::LongParagraph + 1, u'a');
    ResultBox::Show(&box, u"short"_s);

    // The new text is there to copy at once; the box shows it after the pause.
    ResultBox::Show(&box, longLine);
    QVERIFY(!ResultBox::IsShown(&box));
    QCOMPARE(ResultBox::Text(&box), longLine);
    QCOMPARE(box.document()->toRawText(), u"short"_s);
    // Runs the event loop until the pause is over; the box can't catch up without it.
    QTRY_VERIFY(ResultBox::IsShown(&box));
    QCOMPARE(box.document()->toRawText(), longLine);

    // Going back to what the box shows before the pause leaves it as it is.
    QString edited = longLine;
    // Needs LongParagraph to be at least 5000, or the index is past the end.
    edited[5000] = u'b';
    ResultBox::Show(&box, edited);
    QVERIFY(!ResultBox::IsShown(&box));
    ResultBox::Show(&box, longLine);
    QVERIFY(ResultBox::IsShown(&box));
    QCOMPARE(ResultBox::Text(&box), longLine);
    // Waits past the pause to prove that the update to the edited text was dropped and doesn't
    // overwrite the box later.
    QTest::qWait(ResultBox::PauseMs + 100);
    QCOMPARE(box.document()->toRawText(), longLine);

    // Short paragraphs next to a long one are shown at once.
    const QString withShort = longLine + u"\nabc"_s;
    ResultBox::Show(&box, withShort);
    QTRY_VERIFY(ResultBox::IsShown(&box));
    // Only the last paragraph differs, so the unchanged long one before it must not cause a wait.
    ResultBox::Show(&box, longLine + u"\nabd"_s);
    QVERIFY(ResultBox::IsShown(&box));
    QCOMPARE(box.document()->lastBlock().text(), u"abd"_s);

    // A text of short lines replaces the long one at once.
    ResultBox::Show(&box, u"x\ny"_s);
    QVERIFY(ResultBox::IsShown(&box));
    QCOMPARE(box.document()->toRawText(), u"x\u2029y"_s);
}

void ResultBoxTest::followsChangesMadeElsewhere()
{
    QPlainTextEdit box;
    ResultBox::Show(&box, u"abc"_s);
    // Goes round ResultBox, so Text has to read the document instead of giving back "abc". The
    // line separator then comes out as a line feed.
    box.setPlainText(u"x\u00A0y\u2028z"_s);
    QCOMPARE(ResultBox::Text(&box), u"x\u00A0y\nz"_s);
    // The text differs from the last Text only by the "w", yet the line separator in the document
    // must also become a real paragraph break, as the raw text below shows.
    ResultBox::Show(&box, u"x\u00A0y\nzw"_s);
    QCOMPARE(box.document()->toRawText(), u"x\u00A0y\u2029zw"_s);
    QCOMPARE(ResultBox::Text(&box), u"x\u00A0y\nzw"_s);

    // A user's edit in an editable box counts as a change made elsewhere.
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, u"!"_s);
    QCOMPARE(ResultBox::Text(&box), u"x\u00A0y\nzw!"_s);

    auto *other = new QTextDocument(&box);
    // QPlainTextEdit accepts only a document with this layout, so it must be set before
    // setDocument.
    other->setDocumentLayout(new QPlainTextDocumentLayout(other));
    other->setPlainText(u"other"_s);
    // The box now has another document, and both reading and showing must follow it rather than
    // the one used before.
    box.setDocument(other);
    QCOMPARE(ResultBox::Text(&box), u"other"_s);
    ResultBox::Show(&box, u"others"_s);
    QCOMPARE(other->toRawText(), u"others"_s);
}

KESTRIX_TEST_MAIN(ResultBoxTest);
#include "tst_resultbox.moc"
