#pragma once
#include <QString>
#include <optional>

namespace UserName {

// The name of the logged-in operating-system user, exactly as the system
// gives it; nothing when it cannot be had or is not usable as a file name.
std::optional<QString> Current();

// The name itself when it can stand as a file name beside the program:
// not empty, no folder separators, not "." or "..".
std::optional<QString> Usable(const QString &name);

} // namespace UserName
