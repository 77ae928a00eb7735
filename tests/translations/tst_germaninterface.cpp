// Kestrix on a German desktop: CTest runs this under LC_ALL=de_DE.UTF-8, and
// the test application loaded the translations as the program does.
#include "catalogue.h"
#include "interfacelanguage.h"
#include "mainwindow.h"
#include "messagecatcher.h"
#include "programfolder.h"
#include "startup.h"
#include "testmain.h"
#include "toolareas.h"
#include "tooloffers.h"
#include "toolwindow.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using WindowTesting::child;

namespace {

// Checks the German interface in two ways: in a main window built inside the test, and by running
// the real program as a child process with a chosen locale. The language is installed before each
// main window is started, and the old window goes before another language is installed. Captions,
// tooltips and messages are compared with fixed German texts, while tool keys, results and English
// names on the command line must not change. The helpers gather menu titles, tree captions and
// program output into values that can be compared whole.
const QString Translations = QStringLiteral(KESTRIX_TRANSLATIONS_DIR);

// Returns the titles in the order of the menu bar with their & marks, so a comparison covers the
// order and the access keys too.
QStringList menuTitles(MainWindow &main)
{
    QStringList titles;
    for (QAction *a : main.menuBar()->actions())
        titles << a->text();
    return titles;
}

// A missing action gives a text with its name instead of a null pointer, so the failed comparison
// says which one is absent.
QString action(MainWindow &main, const char *name)
{
    auto *a = main.findChild<QAction *>(QLatin1String(name));
    return a ? a->text() : u"(no action %1)"_s.arg(QLatin1String(name));
}

// Reads the first column of the top level alone, in tree order; the tools beneath are not
// included.
QStringList topLevelCaptions(MainWindow &main)
{
    auto *tree = child<QTreeWidget>(main, u"tvTools"_s);
    QStringList captions;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        captions << tree->topLevelItem(i)->text(0);
    return captions;
}

// An exit code of -1 with empty texts means that the program did not start, did not end in time or
// crashed.
struct Ran
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The real program, with the locale variables of `environment` alone.
Ran runProgram(const QStringList &arguments, const InterfaceLanguage::Environment &environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test itself runs under a German LC_ALL, which would outrank the LANG given to the child,
    // so the inherited variables are removed first. The display variables go as well, so the child
    // is not pointed at a screen.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANG",
                             "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    const std::pair<const char *, QString> set[] = {{"LC_ALL", environment.lcAll},
                                                    {"LC_MESSAGES", environment.lcMessages},
                                                    {"LANG", environment.lang},
                                                    {"LANGUAGE", environment.language}};
    for (const auto &[name, value] : set)
        if (!value.isEmpty())
            env.insert(QString::fromLatin1(name), value);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KESTRIX_LINK), arguments);
    Ran ran;
    if (!program.waitForStarted(30000))
        return ran;
    // Ends the child's standard input, so a program that reads from it gets end of file instead of
    // waiting until the time runs out.
    program.closeWriteChannel();
    // The exit code means something only after a normal end. On a timeout the QProcess is
    // destroyed on return, which kills the child.
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return ran;
    ran.exitCode = program.exitCode();
    ran.out = QString::fromUtf8(program.readAllStandardOutput());
    ran.err = QString::fromUtf8(program.readAllStandardError());
    return ran;
}

} // namespace

// Holds one main window per test: init() builds it in German and cleanup() takes it down, so
// windows opened by one test are gone in the next.
class GermanInterfaceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Declared after the temporary folder, so it is destroyed before the folder is removed.
    std::unique_ptr<MainWindow> m_main;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        ProgramFolder::SetPath(m_folder.path()); // no layout of the user's is read
        ToolAreas::RegisterAll();
    }

    void init()
    {
        // As the program does at start-up; the test application did it too.
        QCOMPARE(InterfaceLanguage::Install(Translations), u"de"_s);
        m_main = Startup::Start();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    void cleanup()
    {
        // The window goes first, so none is alive while the language changes. The next line then
        // restores German after a test that installed English.
        m_main.reset();
        InterfaceLanguage::Install(Translations);
    }

    void menusAndTreeAreGerman()
    {
        MainWindow &main = *m_main;
        // The marked letters differ within the bar (D, L, F, H), so each menu keeps its own access
        // key.
        QCOMPARE(menuTitles(main), (QStringList{u"&Datei"_s, u"&Layout"_s, u"&Fenster"_s, u"&Hilfe"_s}));
        QCOMPARE(action(main, "mnuFileClose"), u"Schließen"_s);
        QCOMPARE(action(main, "mnuLayoutSave"), u"Layout speichern"_s);
        QCOMPARE(action(main, "mnuWindowCascade"), u"&Überlappend"_s);
        QCOMPARE(action(main, "mnuWindowTileH"), u"&Untereinander"_s);
        QCOMPARE(action(main, "mnuWindowTileV"), u"&Nebeneinander"_s);
        QCOMPARE(action(main, "mnuWindowsCloseAll"), u"&Alle schließen"_s);
        QCOMPARE(action(main, "mnuHelpAbout"), u"Über Kestrix"_s);
        QCOMPARE(child(main, u"txtToolFilter"_s)->placeholderText(), u"Suchen (Strg+K)"_s);

        QCOMPARE(topLevelCaptions(main), (QStringList{u"Mathematik"_s, u"Text"_s, u"Einheiten"_s, u"Codes"_s,
                                                       u"Programmierung"_s, u"Kalender"_s, u"Sonstiges"_s}));
        // The tree shows German captions and keeps its keys; typing German
        // finds a tool.
        auto *tree = child<QTreeWidget>(main, u"tvTools"_s);
        QTreeWidgetItem *text = tree->topLevelItem(1);
        QCOMPARE(text->child(0)->text(0), u"Großbuchstaben"_s);
        // The key in the item's data is the same in any language, so code that opens tools by key
        // is not affected by the captions.
        QCOMPARE(text->child(0)->data(0, Qt::UserRole).toString(), u"text-upper"_s);
        // The start of the German caption, in small letters, has to find the tool; Return then
        // opens it. The tree shows a short caption, while the window has a longer title.
        WindowTesting::typeInto(child(main, u"txtToolFilter"_s), u"großb"_s);
        QTest::keyClick(child(main, u"txtToolFilter"_s), Qt::Key_Return);
        QCOMPARE(main.OpenToolWindows().Count(), 1);
        QCOMPARE(main.OpenToolWindows().Windows().first()->windowTitle(), u"In Großbuchstaben umwandeln"_s);
    }

    // Two tools: the replace window and the occurrence counter, with their
    // captions, labels, tooltips and messages.
    void replaceWindowIsGerman()
    {
        // Opens by key and not by caption, so the call reads the same in any language.
        ToolWindow *w = m_main->OpenTool(u"text-replace"_s);
        QVERIFY(w);
        QCOMPARE(w->SubWindow()->windowTitle(), u"Text ersetzen"_s);
        QCOMPARE(child<QLabel>(w, u"lbl1"_s)->text(), u"Text hier eingeben:"_s);
        QCOMPARE(child<QLabel>(w, u"lblFind"_s)->text(), u"Suchen"_s);
        QCOMPARE(child<QLabel>(w, u"lblReplace"_s)->text(), u"Ersetzen"_s);
        QCOMPARE(child<QLabel>(w, u"lbl2"_s)->text(), u"Ergebnis:"_s);
        QCOMPARE(child<QToolButton>(w, u"cmdCopy"_s)->toolTip(), u"Kopieren"_s);
        QCOMPARE(child<QToolButton>(w, u"cmdTransfer"_s)->toolTip(), u"Ergebnis in die Eingabe übernehmen"_s);
        // Results do not depend on the language.
        QTest::keyClicks(child<QPlainTextEdit>(w, u"txtFrom"_s), u"the cat sat"_s);
        QTest::keyClicks(child(w, u"txtFind"_s), u"cat"_s);
        QTest::keyClicks(child(w, u"txtReplace"_s), u"dog"_s);
        // The result follows the typing after a delay, so the comparison is retried until it holds
        // or times out.
        QTRY_COMPARE(child<QPlainTextEdit>(w, u"txtTo"_s)->toPlainText(), u"the dog sat"_s);
    }

    void occurrenceCounterIsGerman()
    {
        ToolWindow *w = m_main->OpenTool(u"text-occurence"_s);
        QVERIFY(w);
        QCOMPARE(w->SubWindow()->windowTitle(), u"Vorkommen im Text zählen"_s);
        QCOMPARE(child<QLabel>(w, u"lbl2"_s)->text(), u"Anzahl der Vorkommen"_s);
        QCOMPARE(child<QToolButton>(w, u"cmdShow"_s)->toolTip(), u"Weitersuchen"_s);
        QTest::keyClicks(child<QPlainTextEdit>(w, u"txtFrom"_s), u"aa"_s);
        QTest::keyClicks(child(w, u"txtFind"_s), u"a"_s);
        QTRY_COMPARE(child(w, u"txtTo"_s)->text(), u"2"_s);
        // Put in place after the count has been checked, so it sees just the messages of the
        // clicks below.
        MessageCatcher catcher;
        // "aa" holds two occurrences: two clicks step through them without a message, and the
        // third finds no more and brings the one message expected.
        for (int i = 0; i < 3; ++i)
            child<QToolButton>(w, u"cmdShow"_s)->click();
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].title, u"Kestrix"_s);
        QCOMPARE(catcher.seen[0].text, u"Keine weiteren Vorkommen gefunden."_s);
    }

    void textConversionMessageIsGerman()
    {
        ToolWindow *w = m_main->OpenTool(u"text-reverse"_s);
        QVERIFY(w);
        QCOMPARE(w->SubWindow()->windowTitle(), u"Text umkehren"_s);
        MessageCatcher catcher;
        // One character over the limit is the shortest text that brings the message. The German
        // text writes the number with a point, 10.000.
        child<QPlainTextEdit>(w, u"txtFrom"_s)->setPlainText(QString(10001, u'x'));
        QTRY_COMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text, u"Der Text wird auf 10.000 Zeichen gekürzt."_s);
    }

    // The unit lists name their units in German, sorted as German; what is
    // typed converts as in English.
    void unitNamesAreGerman()
    {
        ToolWindow *w = m_main->OpenTool(u"sci-distance"_s);
        QVERIFY(w);
        QCOMPARE(w->SubWindow()->windowTitle(), u"Entfernung umrechnen"_s);
        auto *from = child<QComboBox>(w, u"cmbUnitFrom"_s);
        auto *to = child<QComboBox>(w, u"cmbUnitTo"_s);
        // The preset pair is miles and metres, as the conversion below relies on: 1 mile is
        // 1609,344 metres.
        QCOMPARE(from->currentText(), u"Meilen"_s);
        QCOMPARE(to->currentText(), u"Meter"_s);
        QStringList names;
        for (int i = 0; i < from->count(); ++i)
            names << from->itemText(i);
        // The order follows the German names: Zentimeter stands near the end, where an order by
        // the English name would put it near the front.
        QCOMPARE(names, (QStringList{u"Fuß"_s, u"Kilometer"_s, u"Meilen"_s, u"Meter"_s, u"Millimeter"_s,
                                     u"Yards"_s, u"Zentimeter"_s, u"Zoll"_s}));
        QTest::keyClicks(child(w, u"txtFrom"_s), u"1"_s);
        // The result is written with a decimal comma, as a German locale does.
        QCOMPARE(child(w, u"txtTo"_s)->text(), u"1609,344"_s);
        // The full list keeps the units picked.
        child<QCheckBox>(w, u"chkFullList"_s)->setChecked(true);
        QCOMPARE(from->currentText(), u"Meilen"_s);
        QCOMPARE(to->currentText(), u"Meter"_s);
        // Light years are not in the short list checked above, so finding them shows that the full
        // list was really loaded.
        QVERIFY(from->findText(u"Lichtjahre"_s) >= 0);
    }

    // A value typed into the tool search: the offers name the tool and the
    // reading in German; what goes to the tool is the same.
    void toolOffersAreGerman()
    {
        // The locale for reading the typed value is passed in by itself, so the value is read as
        // English while the captions are German.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QStringList captions;
        for (const auto &o : ToolOffers::ValueOffers(u"12 km"_s, english))
            captions << ToolOffers::Caption(o) + u" <- "_s + o.value.texts.join(u'|');
        // Comparing the whole list also shows that there is a single offer. The unit has gone into
        // the caption, and just "12" is handed to the tool.
        QCOMPARE(captions, QStringList{u"Entfernung: Kilometer in Meilen <- 12"_s});
        captions.clear();
        for (const auto &o : ToolOffers::ValueOffers(u"2004-01-03 - 2004-03-03"_s, english))
            captions << ToolOffers::Caption(o);
        // The dates stay in the form they were typed in; only the words around them are German.
        QCOMPARE(captions, QStringList{u"Zeitspanne: 2004-01-03 bis 2004-03-03"_s});
    }

    // Qt's own texts come in German too: the buttons of a message box.
    void qtsOwnButtonsAreGerman()
    {
        // The box is never shown: the standard buttons and their texts exist as soon as it is
        // built.
        QMessageBox box(QMessageBox::Warning, u"Kestrix"_s, u"?"_s,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), u"&Ja"_s);
        QCOMPARE(box.button(QMessageBox::No)->text(), u"&Nein"_s);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"Abbrechen"_s);
    }

    // What files keep and what is typed to name a tool stays English: the
    // command line opens a tool by its English caption, in a German window.
    void toolsAreStillNamedInEnglish()
    {
        // An empty return means that each named tool was opened; otherwise the text is the message
        // for the user, ending in a line feed.
        QCOMPARE(Startup::OpenTools(*m_main, {u"Upper Case"_s}), QString());
        QCOMPARE(m_main->OpenToolWindows().Windows().last()->windowTitle(), u"In Großbuchstaben umwandeln"_s);
        QCOMPARE(Startup::OpenTools(*m_main, {u"Nothing"_s}), u"kestrix: Kein Werkzeug heißt „Nothing“.\n"_s);
        QCOMPARE(Catalogue::KeyOfCaption(u"Upper Case"_s), std::optional<QString>(u"text-upper"_s));
    }

    // English, or the C locale, gives today's English exactly, whatever else
    // the environment says.
    void englishLeavesEveryTextAsItWas_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        // The rows cover the order of precedence: LC_ALL set to C wins over a German LANG and
        // LANGUAGE, and in the last row LANGUAGE wins over LANG.
        QTest::newRow("C") << u"C"_s << QString() << QString();
        QTest::newRow("C.UTF-8 over a German LANG") << u"C.UTF-8"_s << u"de_DE.UTF-8"_s << u"de"_s;
        QTest::newRow("en_US") << QString() << u"en_US.UTF-8"_s << QString();
        QTest::newRow("LANGUAGE=en on a German desktop") << QString() << u"de_DE.UTF-8"_s << u"en"_s;
    }

    void englishLeavesEveryTextAsItWas()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, lang);
        QFETCH(QString, language);
        // init() has already built a German window; it has to go before English is installed and a
        // new window is started.
        m_main.reset();
        // The environment is passed in here instead of being read from the process, which runs in
        // German. The empty return stands for English.
        QCOMPARE(InterfaceLanguage::Install({lcAll, QString(), lang, language}, Translations), QString());
        m_main = Startup::Start();
        QCOMPARE(menuTitles(*m_main), (QStringList{u"&File"_s, u"&Layout"_s, u"&Windows"_s, u"&Help"_s}));
        QCOMPARE(action(*m_main, "mnuWindowCascade"), u"&Cascade"_s);
        QCOMPARE(action(*m_main, "mnuWindowTileV"), u"Tile &Vertical"_s);
        QCOMPARE(topLevelCaptions(*m_main).first(), u"Math"_s);
        QCOMPARE(child(*m_main, u"txtToolFilter"_s)->placeholderText(), u"Find a tool (Ctrl+K)"_s);
        ToolWindow *w = m_main->OpenTool(u"text-replace"_s);
        QCOMPARE(w->windowTitle(), u"Replace Text"_s);
        QCOMPARE(child<QToolButton>(w, u"cmdCopy"_s)->toolTip(), u"Copy"_s);
        // Checks Qt's own texts apart from the program's: they would still say "Abbrechen" if Qt's
        // German translation had stayed installed.
        QMessageBox box(QMessageBox::Warning, u"Kestrix"_s, u"?"_s, QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"Cancel"_s);
    }

    // "kestrix run" speaks the desktop's language in its help and messages,
    // and answers the same whatever the language.
    void commandSpeaksGermanAndComputesTheSame()
    {
        const InterfaceLanguage::Environment german{{}, {}, u"de_DE.UTF-8"_s, {}};
        const InterfaceLanguage::Environment plain{{}, {}, u"C.UTF-8"_s, {}};
        // German by LANG, but with LANGUAGE asking for English, so the choice of language is
        // tested in the real program too.
        const InterfaceLanguage::Environment english{{}, {}, u"de_DE.UTF-8"_s, u"en"_s};

        const Ran help = runProgram({u"run"_s, u"--help"_s}, german);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.startsWith(u"Aufruf: kestrix run TOOL [VALUE...] [OPTIONS]\n"_s), qPrintable(help.out));
        const Ran englishHelp = runProgram({u"run"_s, u"--help"_s}, english);
        QVERIFY2(englishHelp.out.startsWith(u"Usage: kestrix run TOOL [VALUE...] [OPTIONS]\n"_s),
                 qPrintable(englishHelp.out));
        // The whole help must match that of the C locale, not just its first line.
        QCOMPARE(englishHelp.out, runProgram({u"run"_s, u"--help"_s}, plain).out);

        const Ran unknown = runProgram({u"run"_s, u"no such tool"_s}, german);
        // An unknown tool ends with code 2, and its message goes to the error output, so it cannot
        // be mistaken for a result.
        QCOMPARE(unknown.exitCode, 2);
        QCOMPARE(unknown.err, u"kestrix run: Kein Werkzeug heißt „no such tool“. Siehe „kestrix run --list“.\n"_s);

        // The tools are named by their English captions even though the program runs in German.
        for (const QStringList &tool : {QStringList{u"Pig Latin"_s, u"hello world"_s},
                                        QStringList{u"Statistics"_s, u"one two"_s},
                                        QStringList{u"l33+ sp34k"_s, u"leet speak"_s}}) {
            const Ran inGerman = runProgram(QStringList{u"run"_s} + tool, german);
            QCOMPARE(inGerman.exitCode, 0);
            // Compares with a run in the C locale instead of a fixed text, so the check is purely
            // that the language changes nothing in the output.
            QCOMPARE(inGerman.out, runProgram(QStringList{u"run"_s} + tool, plain).out);
        }

        // Without "run" the help is that of the desktop program, which is translated separately.
        const Ran desktopHelp = runProgram({u"--help"_s}, german);
        QCOMPARE(desktopHelp.exitCode, 0);
        QVERIFY2(desktopHelp.out.startsWith(u"Aufruf: kestrix [Optionen]\n"_s), qPrintable(desktopHelp.out));
    }
};

KESTRIX_TEST_MAIN(GermanInterfaceTest);
#include "tst_germaninterface.moc"
