/*
 * Keeps two tables of creators by class name; Create asks the overrides first, so removing an
 * entry there uncovers the added one.
 */
#include "toolfactory.h"

#include "toolwindow.h"

#include <QHash>

namespace ToolFactory {

namespace {

QHash<QString, Creator> &added()
{
    // Built on first use, so Add also works while other static objects are being initialised.
    static QHash<QString, Creator> classes;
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
        it = added().constFind(windowClass);
        if (it == added().constEnd())
            return nullptr;
    }
    // An empty creator gives null as well, although Has reports its class.
    return *it ? (*it)() : nullptr;
}

void Add(const QString &windowClass, Creator creator)
{
    added().insert(windowClass, std::move(creator));
}

bool Has(const QString &windowClass)
{
    return overrides().contains(windowClass) || added().contains(windowClass);
}

void Register(const QString &windowClass, Creator creator)
{
    overrides().insert(windowClass, std::move(creator));
}

void Unregister(const QString &windowClass) { overrides().remove(windowClass); }

} // namespace ToolFactory
