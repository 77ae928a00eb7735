// The colour window and the binary calculator from the command line give
// what the windows show for the same choices: each choice made in the real
// window (its prompts, scroll bars, selector and buttons) and run through
// the real program.
#include "binaryselectordialog.h"
#include "messagecatcher.h"
#include "runprogram.h"
#include "testmain.h"
#include "toolareas.h"
#include "windowtesting.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace RunProgram;

namespace {

// A scroll bar moved to a value with its keys: a page (16) at a time, then
// single steps with the arrow that steps up (scroll bars of some styles
// step the other way).
void moveBar(QScrollBar *bar, int value)
{
    // Home takes the bar to its minimum, so the loops below only have to climb and the value it
    // had before does not matter.
    QTest::keyClick(bar, Qt::Key_Home);
    // Pages are pressed only while a whole one still fits, so the bar never passes the value: with
    // pages of 16 from 0, 149 takes nine pages to 144 and leaves five single steps. The value has
    // to lie within the bar's range, as a page that no longer moves the bar would keep this loop
    // going.
    while (bar->value() + bar->pageStep() <= value)
        QTest::keyClick(bar, Qt::Key_PageDown);
    // Right is tried first as the key that steps up, then Left. If the first pair reaches the
    // value, the second finds nothing left to do.
    for (const auto &[up, down] : {std::pair{Qt::Key_Right, Qt::Key_Left}, std::pair{Qt::Key_Left, Qt::Key_Right}}) {
        while (bar->value() < value) {
            const int before = bar->value();
            QTest::keyClick(bar, up);
            // A step the wrong way is undone by the opposite key, which brings the bar back to
            // where it was, so the next check leaves this pair.
            if (bar->value() < before)
                QTest::keyClick(bar, down);
            // Also ends the loop when the key moved nothing, which would otherwise repeat for
            // ever. The bar may then stand short of the value, so the caller checks where it
            // ended.
            if (bar->value() <= before)
                break;
        }
    }
}

} // namespace

// Each test opens a window of its own, makes the choices there, reads what it shows and only then
// runs the program with matching arguments. Accepted rows hold no expected result: the window's
// text is the expectation.
class RunProgrammingWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolAreas::RegisterAll(); }

    void colors_data()
    {
        // For a button this is its object name, used to find it; an empty message in a row means
        // that the choice is accepted.
        QTest::addColumn<QString>("how"); // the window's "..." button, or the scroll bars
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");

        QTest::newRow("a name") << u"cmdInput"_s << u"cornflowerblue"_s << QString();
        // The blank at the end belongs to the name: this row passes without a message, the next
        // one is refused.
        QTest::newRow("a name with its blank") << u"cmdInput"_s << u"indigo "_s << QString();
        QTest::newRow("a name without its blank") << u"cmdInput"_s << u"Indigo"_s << u"Not a valid color name."_s;
        // Seven hex digits, one more than an RRGGBB colour has; no refusal is expected, only the
        // same answer from both.
        QTest::newRow("a code") << u"cmdHex"_s << u"1FF8000"_s << QString();
        QTest::newRow("not a code") << u"cmdHex"_s << u"G1"_s << u"This is an invalid number."_s;
        // 16711680 is 255 * 65536, or FF0000 in hex.
        QTest::newRow("a value") << u"cmdDec"_s << u"16711680"_s << QString();
        // Halfway between 12 and 13, so a different way of rounding on either side would show.
        QTest::newRow("a value halfway") << u"cmdDec"_s << u"12.5"_s << QString();
        QTest::newRow("the scroll bars") << u"bars"_s << u"0,255,255"_s << QString();
        QTest::newRow("the scroll bars between colours") << u"bars"_s << u"100,149,230"_s << QString();
    }

    // All three pages of the window, in the window's order, for each way of
    // choosing a colour.
    void colors()
    {
        QFETCH(QString, how);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        auto window = openTool(ToolType::HtmlColors);
        auto *tab = window->findChild<QTabWidget *>(u"tab"_s);
        // Has to exist before the button is clicked, to answer the prompt and catch a refusal. An
        // answered prompt does not count in seen, which stays empty for accepted entries.
        MessageCatcher dialogs(MessageCatcher::AllDialogs);
        QStringList arguments{u"html colors"_s, u"--page"_s, u"all"_s};
        if (how == u"bars"_s) {
            const QStringList parts = entry.split(u',');
            tab->setCurrentIndex(2);
            const char *const bars[3] = {"Red", "Green", "Blue"};
            for (int i = 0; i < 3; ++i) {
                auto *bar = window->findChild<QScrollBar *>(QLatin1String(bars[i]));
                moveBar(bar, parts.at(i).toInt());
                // Fails here, at the bar concerned, if moveBar gave up early, and not later in a
                // comparison of colours.
                QCOMPARE(bar->value(), parts.at(i).toInt());
            }
            arguments << u"--rgb"_s << entry;
        } else {
            dialogs.inputs = {entry};
            auto *button = window->findChild<QToolButton *>(how);
            // The button's page comes to the front before the click; this relies on the button
            // being a direct child of its page.
            tab->setCurrentWidget(button->parentWidget());
            QTest::mouseClick(button, Qt::LeftButton);
            // A name is a plain argument without a switch, so "--" goes before it to end the
            // options.
            arguments << (how == u"cmdInput"_s ? QStringList{u"--"_s, entry}
                          : how == u"cmdHex"_s ? QStringList{u"--hex"_s, entry}
                                               : QStringList{u"--decimal"_s, entry});
        }
        const Ran ran = run(arguments);
        // A refusal must match in full: one message in the window, the same text and a line feed
        // on standard error, exit code 1 and nothing on standard output. The colour boxes are not
        // compared then.
        if (!message.isEmpty()) {
            QCOMPARE(dialogs.seen.size(), 1);
            QCOMPARE(dialogs.seen.first().text, message);
            QCOMPARE(QString::fromUtf8(ran.err), message + u'\n');
            QCOMPARE(ran.exitCode, 1);
            QVERIFY(ran.out.isEmpty());
            return;
        }
        QVERIFY(dialogs.seen.isEmpty());
        QStringList shown;
        // The order of the names matters, as the texts are compared with the program's output in
        // this order.
        for (const char *box : {"txtColorName", "txtColorHex", "txtColorDecimal", "txtSafeCode", "txtSafeDecimal",
                                "txtComponentHex", "txtComponentDecimal"})
            shown << line(window.get(), QLatin1String(box))->text();
        QCOMPARE(ran.out, printed(shown));
        QCOMPARE(ran.exitCode, 0);
    }

    void binaryCalculator_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("op");

        QTest::newRow("xor") << u"1100110011001100"_s << u"1010101010101010"_s << u"cmdXOR"_s << u"xor"_s;
        QTest::newRow("and") << u"1100110011001100"_s << u"1010101010101010"_s << u"cmdAnd"_s << u"and"_s;
        QTest::newRow("or, short entries") << u"1010"_s << u"0110"_s << u"cmdOr"_s << u"or"_s;
        // 65535 + 1 is 65536, which needs a seventeenth bit.
        QTest::newRow("a sum with carry") << u"1111111111111111"_s << u"1"_s << u"cmdAdd"_s << u"x+y"_s;
        QTest::newRow("a difference below zero") << u"1"_s << u"10"_s << u"cmdSub"_s << u"sub"_s;
        // With both end bits set, shifting and rotating differ: in sixteen bits, a left shift
        // gives 0000000000000010 and a left rotation 0000000000000011.
        QTest::newRow("shift left") << u"1000000000000001"_s << QString() << u"cmdSL(0)"_s << u"sl"_s;
        QTest::newRow("rotate left") << u"1000000000000001"_s << QString() << u"cmdSLC(0)"_s << u"slc"_s;
        QTest::newRow("shift right") << u"1000000000000001"_s << QString() << u"cmdSR(0)"_s << u"sr"_s;
        QTest::newRow("rotate right") << u"1"_s << QString() << u"cmdSRC(0)"_s << u"src"_s;
        QTest::newRow("not") << u"101"_s << QString() << u"cmdNot(0)"_s << u"not"_s;
    }

    void binaryCalculator()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, button);
        QFETCH(QString, op);
        auto window = openTool(ToolType::BinaryCalculator);
        QStringList arguments{u"binary"_s, u"--op"_s, op};
        const QString values[2] = {x, y};
        for (int i = 0; i < 2; ++i) {
            // An empty value stands for an operand the operation does not take, so neither the
            // window nor the command gets one.
            if (values[i].isEmpty())
                continue;
            // Set as a user sets it: "...", the selector's binary box, OK.
            const QString typed = values[i];
            // Arranged before the click below, because the modal dialog opens during that click
            // and has to be filled in and closed from here.
            WindowTesting::whenModal<BinarySelectorDialog>([typed](BinarySelectorDialog *d) {
                auto *box = WindowTesting::child(d, u"txtBinary"_s);
                typeLine(box, typed);
                QTest::mouseClick(WindowTesting::child<QPushButton>(d, u"cmdOk"_s), Qt::LeftButton);
            });
            QTest::mouseClick(window->findChild<QAbstractButton *>(u"cmdV(%1)"_s.arg(i)), Qt::LeftButton);
            arguments << (i == 0 ? u"--x"_s : u"--y"_s) << values[i];
        }
        QTest::mouseClick(window->findChild<QAbstractButton *>(button), Qt::LeftButton);
        // Buttons whose names end in "(0)" work on the first value and leave the result in its own
        // box, so cmdSL(0) is read from txtV(0) but cmdXOR from txtResult.
        const QString shown = line(window.get(), button.endsWith(u"(0)"_s) ? u"txtV(0)"_s : u"txtResult"_s)->text();

        const Ran ran = run(arguments);
        QCOMPARE(ran.out, printed({shown}));
        QCOMPARE(ran.exitCode, 0);
    }

    // The selector's OK refuses what is not binary, with its message; the
    // command does the same.
    void binaryCalculatorRefusesWhatIsNotBinary()
    {
        auto window = openTool(ToolType::BinaryCalculator);
        MessageCatcher messages;
        WindowTesting::whenModal<BinarySelectorDialog>([](BinarySelectorDialog *d) {
            typeLine(WindowTesting::child(d, u"txtBinary"_s), u"102"_s);
            QTest::mouseClick(WindowTesting::child<QPushButton>(d, u"cmdOk"_s), Qt::LeftButton);
        });
        QTest::mouseClick(window->findChild<QAbstractButton *>(u"cmdV(0)"_s), Qt::LeftButton);
        QCOMPARE(messages.seen.size(), 1);

        // "not" takes one value, so the refusal comes from the digit 2 and not from a missing --y.
        const Ran ran = run({u"binary"_s, u"--x"_s, u"102"_s, u"--op"_s, u"not"_s});
        QCOMPARE(ran.exitCode, 1);
        QCOMPARE(QString::fromUtf8(ran.err), messages.seen.first().text + u'\n');
    }
};

KESTRIX_TEST_MAIN(RunProgrammingWindowsTest);
#include "tst_runprogrammingwindows.moc"
