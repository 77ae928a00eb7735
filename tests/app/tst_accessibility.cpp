// The real main window with its tools as a screen reader and a keyboard user
// meet them: every control that takes the focus or acts on a click has a
// name, every frame says which tool it holds, and Tab goes through each
// window in reading order.
#include "catalogue.h"
#include "mainwindow.h"
#include "programfolder.h"
#include "sendto.h"
#include "startup.h"
#include "testmain.h"
#include "toolareas.h"
#include "toolwindow.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A control a user works with: it takes the focus, or it can be pressed,
// ticked or opened. Scroll bars that only scroll their box take no focus
// and are read with it.
bool isControl(QAccessibleInterface *iface)
{
    if (iface->state().focusable)
        return true;
    if (QAccessibleActionInterface *actions = iface->actionInterface()) {
        const QStringList names = actions->actionNames();
        for (const QString &acting : {QAccessibleActionInterface::pressAction(),
                                      QAccessibleActionInterface::toggleAction(),
                                      QAccessibleActionInterface::showMenuAction()})
            if (names.contains(acting))
                return true;
    }
    return false;
}

// A name a reader can say: "..." or a blank says nothing.
bool saysSomething(const QString &name)
{
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

QString describe(QAccessibleInterface *iface)
{
    QString what = u"role 0x"_s + QString::number(int(iface->role()), 16);
    if (QObject *o = iface->object())
        what = QString::fromLatin1(o->metaObject()->className()) + u' ' + o->objectName();
    // The nearest window that holds it, by its caption.
    QString where;
    for (QAccessibleInterface *up = iface->parent(); up; up = up->parent()) {
        if (up->role() == QAccessible::Window || up->role() == QAccessible::Dialog) {
            where = up->text(QAccessible::Name);
            break;
        }
    }
    return where + u": "_s + what + u" named \""_s + iface->text(QAccessible::Name) + u'"';
}

// A drop-down list's name is the entry it shows, on Linux: what it is for
// is read from the label that names it, through a relation.
bool isLabelled(QAccessibleInterface *iface)
{
    for (const auto &[label, relation] : iface->relations(QAccessible::Label))
        if (label && saysSomething(label->text(QAccessible::Name)))
            return true;
    return false;
}

// Walks the interfaces below `iface` as a screen reader does and notes every
// visible control without a name.
void walk(QAccessibleInterface *iface, QStringList &unnamed, int depth = 0)
{
    if (depth > 64)
        qFatal("the accessibility tree runs in a circle");
    if (!iface || !iface->isValid() || iface->state().invisible)
        return;
    if (isControl(iface) && !saysSomething(iface->text(QAccessible::Name)))
        unnamed << describe(iface);
    else if (iface->role() == QAccessible::ComboBox && !isLabelled(iface))
        unnamed << describe(iface) + u", with no label"_s;
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), unnamed, depth + 1);
}

QStringList unnamedIn(QObject *top)
{
    QStringList unnamed;
    walk(QAccessible::queryAccessibleInterface(top), unnamed);
    return unnamed;
}

// Qt Test cuts long messages short: each finding has a line of its own.
bool noneUnnamed(const QStringList &unnamed)
{
    for (const QString &line : unnamed)
        qWarning("no name: %s", qPrintable(line));
    return unnamed.isEmpty();
}

// The controls Tab visits, from `first` round to `first` again, by their
// object names. "Send to" buttons, which stand beside the copy buttons, are
// left out: where they go is their own matter.
QStringList tabStops(QWidget *first)
{
    QWidget *window = first->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return {u"(the window did not become active)"_s};
    first->setFocus(Qt::TabFocusReason);
    QStringList stops;
    QWidget *at = first;
    for (int i = 0; i < 100; ++i) {
        if (!at->objectName().startsWith(u"cmdSendTo"_s))
            stops << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
        QWidget *next = window->focusWidget();
        if (next == at && qobject_cast<QPlainTextEdit *>(at)) {
            // A multi-line box types the Tab. Given to the box's window, the
            // same key moves on from the box as Qt's focus chain goes.
            QTest::keyClick(at->parentWidget(), Qt::Key_Tab);
            next = window->focusWidget();
        }
        if (!next || next == first || next == at)
            break;
        at = next;
    }
    return stops;
}

QStringList bits(int from, int to)
{
    QStringList names;
    for (int bit = from; bit >= to; --bit)
        names << u"imgDigit(%1)"_s.arg(bit);
    return names;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<MainWindow> m_main;

    ToolWindow *open(const QString &treeKey)
    {
        ToolWindow *w = m_main->OpenTool(treeKey);
        if (!w)
            qFatal("tool %s did not open", qPrintable(treeKey));
        return w;
    }

    // Every tool but the suggestion page, opened from the tree.
    QList<ToolWindow *> openEveryTool()
    {
        QList<ToolWindow *> windows;
        for (int type = Catalogue::FirstWindowType; type <= Catalogue::LastWindowType; ++type) {
            const auto tool = Catalogue::ToolOf(type);
            if (tool && type != TypeNumber(ToolType::SuggestATool))
                windows << open(QLatin1String(tool->treeKey));
        }
        QTest::qWait(50); // first activations that wait for the screen
        return windows;
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        ProgramFolder::SetPath(m_folder.path()); // no layout file
        QVERIFY(QDir(m_folder.path()).mkpath(u"nesting"_s));
        QFile definition(m_folder.filePath(u"nesting/C.txt"_s));
        QVERIFY(definition.open(QIODevice::WriteOnly));
        definition.write("\"{\",1,\"\",\"\",#FALSE#\r\n\"}\",-1,\"\",\"\",#FALSE#\r\n");
        definition.close();
        ToolAreas::RegisterAll();
        m_main = Startup::Start();
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    }

    void cleanup() { m_main.reset(); }

    void everyControlOfEveryWindowHasAName()
    {
        const QList<ToolWindow *> windows = openEveryTool();
        QStringList unnamed = unnamedIn(m_main.get());

        // Pages that a tab control hides are read once they are shown.
        for (QTabWidget *tabs : m_main->findChildren<QTabWidget *>()) {
            for (int page = 1; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                unnamed << unnamedIn(tabs);
            }
            tabs->setCurrentIndex(0);
        }
        unnamed.removeDuplicates();
        QVERIFY2(noneUnnamed(unnamed),
                 qPrintable(QString::number(unnamed.size()) + u" controls without a name"_s));

        // A reader names each tool window by its caption.
        for (ToolWindow *w : windows) {
            QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(w->SubWindow());
            QCOMPARE(frame->text(QAccessible::Name), w->windowTitle());
        }
    }

    // Beside each copy button stands a "Send to" button; a reader tells them
    // apart by what they send, as the copy buttons by what they copy.
    void eachSendToButtonSaysWhatItSends()
    {
        openEveryTool();
        const QList<SendToButton *> buttons = m_main->findChildren<SendToButton *>();
        QVERIFY(buttons.size() >= 37);
        const QString copy = u"Copy "_s;
        for (SendToButton *b : buttons) {
            const QString copies = b->CopyButton()->accessibleName();
            QVERIFY2(copies.startsWith(copy), qPrintable(copies));
            QCOMPARE(b->accessibleName(), u"Send "_s + copies.mid(copy.size()) + u" to another tool"_s);
        }
    }

    void everyControlOfTheBinarySelectorHasAName_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("editing X") << u"cmdV(0)"_s;
        QTest::newRow("viewing R") << u"cmdR"_s;
    }

    void everyControlOfTheBinarySelectorHasAName()
    {
        QFETCH(QString, button);
        ToolWindow *calculator = open(u"prog-binary"_s);
        QStringList unnamed;
        bool seen = false;
        WindowTesting::whenModal<QDialog>([&](QDialog *selector) {
            seen = true;
            unnamed = unnamedIn(selector);
        });
        WindowTesting::child<QToolButton>(calculator, button)->click();
        QVERIFY(seen);
        QVERIFY2(noneUnnamed(unnamed),
                 qPrintable(QString::number(unnamed.size()) + u" controls without a name"_s));
    }

    void tabFollowsReadingOrder_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("page"); // of a tab control; -1 where there is none
        QTest::addColumn<QStringList>("order");

        const QStringList text{u"txtFrom"_s, u"cmdCopy"_s, u"txtTo"_s};
        QTest::newRow("Upper Case") << u"text-upper"_s << -1 << text;
        QTest::newRow("l33t, with its switch")
            << u"code-leet"_s << -1 << text + QStringList{u"chkReverse"_s};
        QTest::newRow("Replace") << u"text-replace"_s << -1
                                 << QStringList{u"txtFrom"_s, u"txtFind"_s, u"txtReplace"_s,
                                                u"cmdCopy"_s, u"cmdTransfer"_s, u"txtTo"_s};
        QTest::newRow("Occurence Counter")
            << u"text-occurence"_s << -1
            << QStringList{u"txtFrom"_s, u"txtFind"_s, u"cmdCopy"_s, u"txtTo"_s, u"cmdShow"_s};
        QTest::newRow("Nesting Tool")
            << u"prog-nesting"_s << -1
            << QStringList{u"cmbNesting"_s, u"txtFrom"_s, u"cmdCopy"_s, u"txtTo"_s};

        const QStringList converter{u"txtFrom"_s, u"cmbUnitFrom"_s, u"cmdCopy"_s, u"txtTo"_s,
                                    u"cmbUnitTo"_s};
        QTest::newRow("Distance") << u"sci-distance"_s << -1
                                  << converter + QStringList{u"chkFullList"_s};
        QTest::newRow("Temperature, without the full list") << u"unit-temperature"_s << -1
                                                            << converter;
        QTest::newRow("Base Converter") << u"math-bases"_s << -1 << converter;
        // Polar to rectangular: X and Y are results, left out but for their
        // copy buttons.
        QTest::newRow("Polar/Rectangular")
            << u"math-polar"_s << -1
            << QStringList{u"cmbType"_s, u"cmdCopy(0)"_s, u"cmdCopy(1)"_s, u"txtV(2)"_s,
                           u"lblAngle"_s, u"txtV(3)"_s};
        QTest::newRow("Least Common Multiple")
            << u"math-lcm"_s << -1
            << QStringList{u"txtFirst"_s, u"txtSecond"_s, u"cmdCopy"_s, u"txtResult"_s};
        QTest::newRow("Prime Factorization")
            << u"math-prime"_s << -1
            << QStringList{u"txtNumber"_s, u"cmdCopy"_s, u"txtFactors"_s, u"Command1"_s,
                           u"txtFactorization"_s};
        QTest::newRow("Happy Numbers") << u"math-happy"_s << -1
                                       << QStringList{u"txtFirst"_s, u"cmdCopy"_s, u"txtResult"_s};

        const QString tabBar = u"qt_tabwidget_tabbar"_s;
        QTest::newRow("HTML Colors, named")
            << u"prog-color"_s << 0
            << QStringList{tabBar, u"pctColors"_s, u"cmdName"_s, u"txtColorName"_s,
                           u"cmdInput"_s, u"cmdNamedCode"_s, u"txtColorHex"_s,
                           u"cmdNamedDecimal"_s, u"txtColorDecimal"_s};
        QTest::newRow("HTML Colors, safe")
            << u"prog-color"_s << 1
            << QStringList{tabBar, u"pctSafe"_s, u"cmdSafeCode"_s, u"txtSafeCode"_s,
                           u"cmdSafeDecimal"_s, u"txtSafeDecimal"_s};
        // The bars stand in a column of their own left of the boxes.
        QTest::newRow("HTML Colors, components")
            << u"prog-color"_s << 2
            << QStringList{tabBar, u"Red"_s, u"Green"_s, u"Blue"_s, u"cmdCompCode"_s,
                           u"txtComponentHex"_s, u"cmdHex"_s, u"cmdCompDecimal"_s,
                           u"txtComponentDecimal"_s, u"cmdDec"_s};
        QTest::newRow("Key Codes") << u"prog-keycodes"_s << -1
                                   << QStringList{u"cmdCopy"_s, u"txtKeyCode"_s, u"Command1"_s,
                                                  u"txtShift"_s, u"Command2"_s, u"txtASCII"_s,
                                                  u"Command3"_s, u"txtChr"_s};
        QStringList binary;
        for (const QString &n : {u"(0)"_s, u"(1)"_s})
            for (const QString &c : {u"cmdCopy"_s, u"txtV"_s, u"cmdV"_s, u"cmdSL"_s, u"cmdSLC"_s,
                                     u"cmdNot"_s, u"cmdSR"_s, u"cmdSRC"_s})
                binary << c + n;
        binary << u"cmdResult"_s << u"txtResult"_s << u"cmdR"_s << u"cmdXOR"_s << u"cmdOr"_s
               << u"cmdAnd"_s << u"cmdAdd"_s << u"cmdSub"_s << u"cmdSWP"_s << u"cmdXR"_s
               << u"cmdYR"_s;
        QTest::newRow("Binary Calculator") << u"prog-binary"_s << -1 << binary;
        QTest::newRow("Day of the week")
            << u"cal-weekday"_s << -1
            << QStringList{u"txtDate"_s, u"cmdResult"_s, u"txtResult"_s};
        QTest::newRow("Time between")
            << u"cal-timebetween"_s << -1
            << QStringList{u"txtDate1"_s, u"txtDate2"_s, u"cmdResult"_s, u"txtResult"_s};
        // "Delete" waits, disabled, until a task below the root is selected.
        QTest::newRow("Checklists") << u"misc-list"_s << -1
                                    << QStringList{u"tvwTasks"_s, u"cmdAddItem"_s,
                                                   u"cmdEditItem"_s, u"cmdSave"_s,
                                                   u"cmdSaveAs"_s, u"cmdOpen"_s};
    }

    void tabFollowsReadingOrder()
    {
        QFETCH(QString, tool);
        QFETCH(int, page);
        QFETCH(QStringList, order);
        ToolWindow *w = open(tool);
        QTest::qWait(20); // the first activation's set-up
        if (page >= 0)
            WindowTesting::child<QTabWidget>(w, u"tab"_s)->setCurrentIndex(page);
        QCOMPARE(tabStops(WindowTesting::child<QWidget>(w, order.first())), order);
    }

    void tabGoesFromTheToolFinderToTheTree()
    {
        QCOMPARE(tabStops(m_main->ToolFilter()),
                 (QStringList{u"txtToolFilter"_s, u"tvTools"_s}));
    }

    void tabFollowsReadingOrderInTheBinarySelector_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("order");
        const QStringList boxes{u"cmdBinary"_s, u"txtBinary"_s, u"cmdHex"_s,
                                u"txtHex"_s,    u"cmdDecimal"_s, u"txtDecimal"_s};
        // The lamps as they stand, bit 15 on the left first.
        QTest::newRow("editing X") << u"cmdV(0)"_s
                                   << boxes + bits(15, 0) + QStringList{u"cmdOk"_s, u"cmdCancel"_s};
        QTest::newRow("viewing R") << u"cmdR"_s << boxes + bits(15, 0) + QStringList{u"cmdCancel"_s};
    }

    void tabFollowsReadingOrderInTheBinarySelector()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, order);
        ToolWindow *calculator = open(u"prog-binary"_s);
        QStringList stops;
        WindowTesting::whenModal<QDialog>([&](QDialog *selector) {
            stops = tabStops(WindowTesting::child<QWidget>(selector, order.first()));
        });
        WindowTesting::child<QToolButton>(calculator, button)->click();
        QCOMPARE(stops, order);
    }
};

KESTRIX_TEST_MAIN(AccessibilityTest);
#include "tst_accessibility.moc"
