#pragma once
// Test support for "kestrix run": the real program, started through its link
// as a user starts it, without any display, and the few ways the tests type
// into the windows that the command is compared with.
#include "catalogue.h"
#include "resultbox.h"
#include "toolfactory.h"
#include "toolwindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include <memory>

namespace RunProgram {

struct Ran
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QString text() const { return QString::fromUtf8(out); }
};

// The environment of a session without any display: no X, no Wayland, no Qt
// platform asked for.
inline QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// "kestrix run ARGUMENTS" with `input` on its standard input (closed after it).
inline Ran run(const QStringList &arguments, const QByteArray &input = {},
               const QProcessEnvironment &env = withoutDisplay())
{
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KESTRIX_LINK), QStringList{QStringLiteral("run")} + arguments);
    Ran ran;
    if (!program.waitForStarted(30000))
        return ran;
    program.write(input);
    program.closeWriteChannel();
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return ran;
    ran.exitCode = program.exitCode();
    ran.out = program.readAllStandardOutput();
    ran.err = program.readAllStandardError();
    return ran;
}

// The folder the real program runs from (its nesting definitions are there).
inline QString programFolder() { return QFileInfo(QStringLiteral(KESTRIX_LINK)).canonicalPath(); }

// Types characters into a widget, one key event each; a character beyond
// ASCII comes as the key event of a layout that has it.
inline void typeKeys(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString one(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            one += text.at(++i);
        if (one.size() == 1 && one.at(0).unicode() >= 0x20 && one.at(0).unicode() < 0x7F) {
            QTest::keyClick(widget, one.at(0).toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, one, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, one, Qt::NoModifier);
        }
    }
}

// Types a text into a box as a user does, Enter for each line break.
inline void typeText(QPlainTextEdit *box, const QString &text)
{
    box->setFocus();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        typeKeys(box, lines.at(i));
    }
}

// Replaces a line's text by typing (select all, then the keys).
inline void typeLine(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    typeKeys(box, text);
}

// Picks an entry of a list with the arrow keys, from its first entry down.
inline bool choose(QComboBox *list, const QString &entry)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < list->count() && list->currentText() != entry; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    return list->currentText() == entry;
}

// A window of the tool as the shell opens one (ToolAreas::RegisterAll()
// first): made by its class, given its type, shown and activated.
inline std::unique_ptr<ToolWindow> openTool(ToolType type)
{
    std::unique_ptr<ToolWindow> window(ToolFactory::Create(Catalogue::ClassOf(TypeNumber(type))));
    if (!window)
        qFatal("no window for type %d", TypeNumber(type));
    window->SetWindowType(TypeNumber(type));
    window->show();
    window->Activated();
    return window;
}

// A multi-line result box once the window has recomputed and shown what was
// typed (it recomputes at the next pass of the event loop).
inline QString resultOf(QPlainTextEdit *box)
{
    QCoreApplication::sendPostedEvents();
    if (!QTest::qWaitFor([box] { return ResultBox::IsShown(box); }, 5000))
        qWarning("the result box waits for a pause in typing");
    return ResultBox::Text(box);
}

// What the command prints for what a window shows: each result on a line.
inline QByteArray printed(const QStringList &results, bool endsWithBreak = false)
{
    bool any = false;
    for (const QString &r : results)
        any = any || !r.isEmpty();
    if (!any)
        return {};
    QByteArray out = results.join(QLatin1Char('\n')).toUtf8();
    return endsWithBreak ? out : out + '\n';
}

// Rows whose window shows an empty result say so in their name.
inline bool emptyExpected() { return QByteArray(QTest::currentDataTag()).endsWith("(nothing)"); }

// The tool's caption in the tree, as "kestrix run" takes it.
inline QString caption(ToolType type)
{
    return QString::fromUtf8(Catalogue::ToolOf(TypeNumber(type))->treeCaption);
}

inline QLineEdit *line(ToolWindow *window, const QString &name)
{
    return window->findChild<QLineEdit *>(name);
}

} // namespace RunProgram
