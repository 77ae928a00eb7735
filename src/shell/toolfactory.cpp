/*
 * Maps class names to functions that build windows. Two tables lie behind Create: a fixed one
 * filled on first use, and a changeable one that is searched first. Register and Unregister touch
 * just the second, so removing an entry uncovers the built-in one.
 */
#include "toolfactory.h"

#include "toolwindow.h"

#include "frmConvert1.h"
#include "frmConvert2.h"
#include "frmConvert3.h"
#include "frmMath1.h"
#include "frmMath2.h"
#include "frmMath3.h"
#include "frmMath4.h"

#include <QHash>

namespace ToolFactory {

namespace {

// T needs a default constructor and must derive from ToolWindow.
template <typename T>
Creator make()
{
    return [] { return static_cast<ToolWindow *>(new T()); };
}

// The window classes built into the program.
const QHash<QString, Creator> &builtins()
{
    static const QHash<QString, Creator> classes = [] {
        QHash<QString, Creator> t;
        t.insert(QStringLiteral("frmConvert1"), make<frmConvert1>());
        t.insert(QStringLiteral("frmConvert2"), make<frmConvert2>());
        t.insert(QStringLiteral("frmConvert3"), make<frmConvert3>());
        t.insert(QStringLiteral("frmMath1"), make<frmMath1>());
        t.insert(QStringLiteral("frmMath2"), make<frmMath2>());
        t.insert(QStringLiteral("frmMath3"), make<frmMath3>());
        t.insert(QStringLiteral("frmMath4"), make<frmMath4>());
        return t;
    }();
    return classes;
}

QHash<QString, Creator> &overrides()
{
    static QHash<QString, Creator> classes;
    return classes;
}

} // namespace

ToolWindow *Create(const QString &windowClass)
{
    auto it = overrides().constFind(windowClass);
    if (it == overrides().constEnd()) {
        it = builtins().constFind(windowClass);
        if (it == builtins().constEnd())
            return nullptr;
    }
    // An empty creator gives null instead of the exception that calling it would throw. Registered
    // over a built-in name it blocks that class, as the search has already stopped.
    return *it ? (*it)() : nullptr;
}

void Register(const QString &windowClass, Creator creator)
{
    overrides().insert(windowClass, std::move(creator));
}

void Unregister(const QString &windowClass) { overrides().remove(windowClass); }

} // namespace ToolFactory
