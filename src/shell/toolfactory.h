#pragma once
// Creates tool windows by window class name; the shell knows tools only
// through the catalogue's class names and this table.
#include <QString>
#include <functional>

class ToolWindow;

namespace ToolFactory {

using Creator = std::function<ToolWindow *()>;

// A new window of the class, or null when the class is not known.
ToolWindow *Create(const QString &windowClass);

// Puts a class in front of the built-in one of the same name (tests use this
// for small windows of their own); Unregister returns to the built-in one.
void Register(const QString &windowClass, Creator creator);
void Unregister(const QString &windowClass);

} // namespace ToolFactory
