// The nesting tool driven through its real widgets, with definition files in
// a program folder of its own.
#include "messagecatcher.h"
#include "nestingwindow.h"
#include "programfolder.h"
#include "resultbox.h"
#include "testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Writes definition files into a temporary program folder, opens the nesting window and works its
// combo box, text boxes and copy button, then compares the result box, the records loaded and the
// messages caught. Window finds the widgets by object name and runs the event loop where the form
// puts work off. Definition files have to be written before activate(), because the list is filled
// on the first activation and later ones leave it alone. The folder is emptied before each test.
const QByteArray Braces = "\";\",2,\"\",\"\",#TRUE#\r\n"
                          "\"{\",1,\"\",\"\",#FALSE#\r\n"
                          "\"}\",-1,\"\",\"\",#FALSE#\r\n";
// The empty keyword in the first record lets lines without begin or end through to the result;
// with Braces, text that holds none of its keywords is left out.
const QByteArray Words = "\"\",2,\"\",\"\",#TRUE#\r\n"
                         "\"begin\",1,\"\",\"\",#TRUE#\r\n"
                         "\"end\",-1,\"\",\"\",#TRUE#\r\n";

// Owns one nesting window for the length of a test. The window may delete itself when it closes,
// so the form is held through a QPointer, which then turns null.
struct Window
{
    Window() : form(new NestingWindow)
    {
        form->SetWindowType(16);
        // findChild returns null when no child has that name and type, and the tests use these
        // pointers unchecked, so renaming a widget crashes them.
        cmbNesting = form->findChild<QComboBox *>(u"cmbNesting"_s);
        txtFrom = form->findChild<QPlainTextEdit *>(u"txtFrom"_s);
        txtTo = form->findChild<QPlainTextEdit *>(u"txtTo"_s);
        cmdCopy = form->findChild<QToolButton *>(u"cmdCopy"_s);
    }
    // Does nothing if the window has already deleted itself, since the QPointer is null by then.
    ~Window() { delete form; }

    void show()
    {
        form->show();
        // A failed QVERIFY returns from this helper only: the test is marked as failed, but its
        // next lines still run.
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    // The first activation fills the list at the next pass of the event loop
    // (once a shown window is on the screen).
    void activate()
    {
        form->Activated();
        QCoreApplication::sendPostedEvents();
    }

    // The window recomputes at the next pass of the event loop; a very long
    // result line waits for a pause in typing before the box shows it.
    static void settle(QPlainTextEdit *shown = nullptr)
    {
        QCoreApplication::sendPostedEvents();
        // Ends the wait after five seconds, so that a box that is never filled leads to a failed
        // comparison and not to a hanging test.
        QDeadlineTimer deadline(5000);
        while (shown && !ResultBox::IsShown(shown) && !deadline.hasExpired())
            QTest::qWait(10);
    }

    QString result()
    {
        settle(txtTo);
        return ResultBox::Text(txtTo);
    }

    QPointer<NestingWindow> form;
    // Plain pointers to children of the form: they dangle once it is deleted, so a test that
    // closes the window must not use them afterwards.
    QComboBox *cmbNesting = nullptr;
    QPlainTextEdit *txtFrom = nullptr;
    QPlainTextEdit *txtTo = nullptr;
    QToolButton *cmdCopy = nullptr;
};

} // namespace

class NestingWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_program;

    QString nestingFolder() const { return m_program.filePath(u"nesting"_s); }
    // With native separators, unlike nestingFolder(), because the result is compared with the path
    // shown in the error message.
    QString definitionPath(const QString &type) const
    {
        return QDir::toNativeSeparators(nestingFolder() + u'/' + type + u".txt"_s);
    }

    // Replaces a file of the same name. The folder must exist, which init() sees to, and the file
    // is closed on return, so a window opened next reads all the bytes.
    void writeDefinition(const QString &type, const QByteArray &bytes)
    {
        QFile file(nestingFolder() + u'/' + type + u".txt"_s);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(m_program.isValid());
        // The nesting folder is looked up under the program folder, so this has to be set before
        // the first window fills its list.
        ProgramFolder::SetPath(m_program.path());
    }

    void init()
    {
        // Runs before each test function and each data row, so no definition from an earlier one
        // turns up in a list.
        QDir(nestingFolder()).removeRecursively();
        // mkdir fails if the folder is still there, so this checks the removal as well.
        QVERIFY(QDir(m_program.path()).mkdir(u"nesting"_s));
    }

    // Runs before m_program is destroyed and its folder deleted, so the program folder no longer
    // names a path that is about to go.
    void cleanupTestCase() { ProgramFolder::SetPath(QString()); }

    void captionsAndControls();
    void listFilledOnFirstActivation();
    void pickingATypeLoadsIt();
    void brokenDefinitionsKeepWhatWasRead_data();
    void brokenDefinitionsKeepWhatWasRead();
    void aDefinitionThatVanishedGivesTheMessage();
    void withoutDefinitionsTheWindowCloses_data();
    void withoutDefinitionsTheWindowCloses();
    void aWindowClosedBeforeItsListIsFilledSaysNothing();
    void inputHasNoSelectAllOnFocus();
    void copyButton();
    void layoutFollowsTheWindow_data();
    void layoutFollowsTheWindow();
};

void NestingWindowTest::captionsAndControls()
{
    Window w;
    QCOMPARE(w.form->objectName(), u"frmProgNesting"_s);
    QCOMPARE(w.form->windowTitle(), u"Nesting Tool"_s);
    QCOMPARE(w.form->GetWindowType(), 16);
    QCOMPARE(w.form->findChild<QLabel *>(u"Label1"_s)->text(), u"Nesting  type:"_s);
    QCOMPARE(w.form->findChild<QLabel *>(u"lbl1"_s)->text(), u"Enter text here:"_s);
    QCOMPARE(w.form->findChild<QLabel *>(u"lbl2"_s)->text(), u"Result:"_s);
    QVERIFY(!w.cmbNesting->isEditable());
    QVERIFY(!w.txtTo->isReadOnly());
    // The box can be edited, yet its background has the button colour.
    QCOMPARE(w.txtTo->palette().color(QPalette::Base), w.txtTo->palette().color(QPalette::Button));
    // Indentation lines up: the result face draws a narrow and a wide letter
    // with the same advance, whatever fonts the machine has.
    const QFontMetricsF metrics(w.txtTo->font());
    QCOMPARE(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));
    QCOMPARE(w.txtTo->font().pointSizeF(), 10.2);
    // The design size, since the catalogue gives this tool none.
    QCOMPARE(w.form->size(), QSize(390, 312));
}

void NestingWindowTest::listFilledOnFirstActivation()
{
    // Written out of order and in mixed case: sorting by character code would give A, C, b, while
    // the list is expected to ignore case and give A, b, C.
    writeDefinition(u"b"_s, Words);
    writeDefinition(u"C"_s, Words);
    writeDefinition(u"A"_s, Braces);
    Window w;
    QCOMPARE(w.cmbNesting->count(), 0);
    // Activated() only queues the filling, so the list is still empty right after it and full once
    // the posted events have run.
    w.form->Activated();
    QCOMPARE(w.cmbNesting->count(), 0);
    Window::settle();
    QCOMPARE(w.cmbNesting->count(), 3);
    QCOMPARE(w.cmbNesting->itemText(0), u"A"_s);
    QCOMPARE(w.cmbNesting->itemText(1), u"b"_s);
    QCOMPARE(w.cmbNesting->itemText(2), u"C"_s);
    QCOMPARE(w.cmbNesting->currentIndex(), 0);
    QCOMPARE(w.form->Records().size(), 3);
    QCOMPARE(w.result(), QString());

    // The worked example of the braces definition, typed in.
    w.txtFrom->setPlainText(u"int f() {\na = 1; if (x) {b();}\n}"_s);
    // "int f()" is missing because none of the three keywords occurs in it. The line with x shows
    // that text after a semicolon stays on the same line, while a brace starts a new one.
    QCOMPARE(w.result(), u"{\n   a = 1; if (x)\n   {b();\n   }\n}\n"_s);

    // Later activations leave the list and the choice alone.
    writeDefinition(u"0"_s, Words);
    // The new file "0" would come first if the list were read again, so an unchanged count and
    // index show that it was not.
    w.cmbNesting->setCurrentIndex(1);
    w.activate();
    QCOMPARE(w.cmbNesting->count(), 3);
    QCOMPARE(w.cmbNesting->currentIndex(), 1);
}

void NestingWindowTest::pickingATypeLoadsIt()
{
    writeDefinition(u"Braces"_s, Braces);
    writeDefinition(u"Words"_s, Words);
    Window w;
    w.activate();
    w.txtFrom->setPlainText(u"Begin\nx;\nEND"_s);
    // With Braces only the semicolon of "x;" is a keyword, so the lines Begin and END drop out.
    QCOMPARE(w.result(), u"x;\n"_s);
    w.cmbNesting->setCurrentIndex(1);
    // Picking a type recomputes without an edit of the input. Keywords are found whatever their
    // case and come out as the definition spells them: Begin becomes begin.
    QCOMPARE(w.result(), u"begin\n   x;\nend\n"_s);
    // Edits of the result last until the next recomputation.
    w.txtTo->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.txtTo, u"more"_s);
    QCOMPARE(w.result(), u"begin\n   x;\nend\nmore"_s);
    w.txtFrom->moveCursor(QTextCursor::End);
    // The blank adds nothing to the result, but the edit starts a recomputation, which overwrites
    // the "more" typed there.
    QTest::keyClicks(w.txtFrom, u" "_s);
    QCOMPARE(w.result(), u"begin\n   x;\nend\n"_s);
}

void NestingWindowTest::brokenDefinitionsKeepWhatWasRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kept");
    const QByteArray open = "\"{\",1,\"\",\"\",#FALSE#\r\n";
    // The second record ends after its third field, so the complete one before it is kept.
    QTest::newRow("record cut short") << open + "\"}\",-1,\"\"" << 1;
    // 40000 does not fit a signed 16-bit number, whose largest value is 32767; the two records
    // before it stay.
    QTest::newRow("level out of range") << open + open + "\"}\",40000,\"\",\"\",#FALSE#\r\n" << 2;
    QTest::newRow("quote never closed") << open + "\"},-1,\"\",\"\",#FALSE#\r\n" << 1;
    QTest::newRow("empty file") << QByteArray() << 0;
    // The length is passed because the data starts with a zero byte, at which a plain C string
    // would end.
    QTest::newRow("binary junk") << QByteArray("\x00\x9f\xff,\"\x01\r\n\x80,", 11) << 0;
    // -1 is a marker for the test function, which makes the file large itself and then expects 0
    // records.
    QTest::newRow("50 MB") << QByteArray() << -1;
}

void NestingWindowTest::brokenDefinitionsKeepWhatWasRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kept);
    writeDefinition(u"Broken"_s, bytes);
    // Growing the file on disk avoids holding 50 MB in the test data.
    if (kept < 0) {
        QFile file(nestingFolder() + u"/Broken.txt"_s);
        QVERIFY(file.resize(50 * 1024 * 1024));
        kept = 0;
    }
    // Sorts before "Broken", so it is loaded on activation, and index 1 picks the broken one while
    // a good result is on show.
    writeDefinition(u"A good one"_s, Braces);
    Window w;
    w.activate();
    w.txtFrom->setPlainText(u"{\nx;"_s);
    QCOMPARE(w.result(), u"{\n   x;\n"_s);

    // Takes the message box that loading brings up, which would otherwise wait for a click.
    MessageCatcher catcher;
    w.cmbNesting->setCurrentIndex(1);
    QCOMPARE(w.cmbNesting->currentText(), u"Broken"_s);
    QCOMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen[0].text, u"Error loading nesting file: "_s + definitionPath(u"Broken"_s));
    QCOMPARE(catcher.seen[0].icon, QMessageBox::Warning);
    QCOMPARE(catcher.seen[0].title, u"Kestrix"_s);
    QCOMPARE(w.form->Records().size(), kept);
    // The result waits for the next edit, which uses the records read.
    QCOMPARE(w.result(), u"{\n   x;\n"_s);
    w.txtFrom->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.txtFrom, u" "_s);
    // With just the opening brace as a keyword, "x;" matches nothing and drops out; with no
    // records nothing is left at all.
    QCOMPARE(w.result(), kept ? u"{\n"_s : QString());
    QVERIFY(w.form);
}

void NestingWindowTest::aDefinitionThatVanishedGivesTheMessage()
{
    writeDefinition(u"Gone"_s, Braces);
    writeDefinition(u"Kept"_s, Words);
    Window w;
    w.activate();
    // Removed after the list was filled, so the entry can still be picked although its file is
    // gone.
    QVERIFY(QFile::remove(nestingFolder() + u"/Kept.txt"_s));
    MessageCatcher catcher;
    w.cmbNesting->setCurrentIndex(1);
    QCOMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen[0].text, u"Error loading nesting file: "_s + definitionPath(u"Kept"_s));
    // The three records of the type shown before are dropped as well, not kept in place of the
    // missing ones.
    QCOMPARE(w.form->Records().size(), 0);
}

void NestingWindowTest::withoutDefinitionsTheWindowCloses_data()
{
    QTest::addColumn<bool>("folderThere");
    QTest::newRow("empty folder") << true;
    QTest::newRow("no folder") << false;
}

void NestingWindowTest::withoutDefinitionsTheWindowCloses()
{
    QFETCH(bool, folderThere);
    if (folderThere) {
        // Nothing in it that counts as a definition file.
        QFile other(nestingFolder() + u"/notes.dat"_s);
        QVERIFY(other.open(QIODevice::WriteOnly));
        QVERIFY(QDir(nestingFolder()).mkdir(u"folder.txt"_s));
    } else {
        QVERIFY(QDir(nestingFolder()).removeRecursively());
    }
    Window w;
    w.show();
    MessageCatcher catcher;
    w.activate();
    QCOMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen[0].icon, QMessageBox::Warning);
    QVERIFY(catcher.seen[0].text.contains(QDir::toNativeSeparators(nestingFolder())));
    // The form goes away through the event loop, hence the wait until the QPointer is null.
    QTRY_VERIFY(!w.form);
}

void NestingWindowTest::aWindowClosedBeforeItsListIsFilledSaysNothing()
{
    Window w;
    w.show();
    MessageCatcher catcher;
    // The folder is empty here, so the queued filling would bring up the message if it still ran
    // after the close.
    w.form->Activated();
    w.form->close();
    QTRY_VERIFY(!w.form);
    QTest::qWait(20);
    QVERIFY(catcher.seen.isEmpty());
}

void NestingWindowTest::inputHasNoSelectAllOnFocus()
{
    writeDefinition(u"Words"_s, Words);
    Window w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(w.form));
    w.activate();
    w.txtFrom->setPlainText(u"first line\nsecond"_s);
    QTextCursor cursor = w.txtFrom->textCursor();
    // A cursor in the middle of the text makes a select-all visible as a selection.
    cursor.setPosition(3);
    w.txtFrom->setTextCursor(cursor);
    w.cmbNesting->setFocus();
    QTRY_VERIFY(w.cmbNesting->hasFocus());
    w.txtFrom->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.txtFrom->hasFocus());
    // Leaves time for a selection made through a queued event, which would come after the focus
    // change.
    QTest::qWait(20);
    QVERIFY(!w.txtFrom->textCursor().hasSelection());
}

void NestingWindowTest::copyButton()
{
    writeDefinition(u"Words"_s, Words);
    Window w;
    w.show();
    w.activate();
    QGuiApplication::clipboard()->setText(u"earlier"_s);
    QTest::mouseClick(w.cmdCopy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    w.txtFrom->setPlainText(u"begin\nx\nend"_s);
    // Nothing settles the window between the new input and the click, so the button itself has to
    // see to it that the copy is up to date.
    QTest::mouseClick(w.cmdCopy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"begin\n   x\nend\n"_s);
}

void NestingWindowTest::layoutFollowsTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(390, 312);
    QTest::newRow("large") << QSize(900, 700);
    QTest::newRow("small") << QSize(80, 90);
}

void NestingWindowTest::layoutFollowsTheWindow()
{
    QFETCH(QSize, size);
    writeDefinition(u"Words"_s, Words);
    Window w;
    w.show();
    w.activate();
    w.form->resize(size);
    // The window system may apply the new size later, and the geometry below is read once it has.
    QTRY_COMPARE(w.form->size(), size);

    const int margin = 4; // 60 twips at 96 DPI
    const QRect list = w.cmbNesting->geometry();
    const QRect from = w.txtFrom->geometry();
    const QRect lbl2 = w.form->findChild<QLabel *>(u"lbl2"_s)->geometry();
    const QRect to = w.txtTo->geometry();
    const QRect copy = w.cmdCopy->geometry();
    // One pixel of leeway for rounding when sizes are halved or converted from twips.
    auto near = [](int a, int b) { return qAbs(a - b) <= 1; };

    QVERIFY(near(lbl2.top(), size.height() / 2));
    // QRect::bottom() is the last row inside the rectangle, so bottom() + 1 is where a widget
    // touching it begins.
    QCOMPARE(to.top(), lbl2.bottom() + 1);
    QCOMPARE(copy.top(), to.top());
    QCOMPARE(list.width(), from.width());
    QVERIFY(near(to.right(), from.right()));
    // Leaves out the 80 by 90 row, for which just the checks above have to hold.
    if (size.height() > 150) {
        QCOMPARE(from.bottom() + 1, lbl2.top());
        QVERIFY(near(to.bottom() + 1 + margin, size.height()));
    }
    if (size.width() > 100)
        QVERIFY(near(from.width(), size.width() - 2 * margin));
}

KESTRIX_TEST_MAIN(NestingWindowTest);
#include "tst_nestingwindow.moc"
