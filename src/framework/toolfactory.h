#pragma once
// Creates tool windows by window class name. The shell knows tools only
// through the catalogue's class names and this table; each tool area adds its
// own window classes to it (see src/tools/<area>/<area>windows.cpp).
#include <QString>
#include <functional>

class ToolWindow;

namespace ToolFactory {

using Creator = std::function<ToolWindow *()>;

// A new window of the class, or null when the class is not known.
ToolWindow *Create(const QString &windowClass);

// Makes a window class available; a tool area calls this for each of its
// classes. Adding a class again replaces the earlier creator.
void Add(const QString &windowClass, Creator creator);

template <typename T>
void Add(const QString &windowClass)
{
    Add(windowClass, [] { return static_cast<ToolWindow *>(new T()); });
}

// Whether a class has been added (by an area or by Register).
bool Has(const QString &windowClass);

// Puts a class in front of the added one of the same name (tests use this
// for small windows of their own); Unregister returns to the added one.
void Register(const QString &windowClass, Creator creator);
void Unregister(const QString &windowClass);

} // namespace ToolFactory
