#pragma once
#include <QString>
#include <optional>

namespace UserName {

// The name of the logged-in operating-system user, exactly as the system
// gives it; nothing when it cannot be had or is not usable as a file name.
std::optional<QString> Current();

} // namespace UserName
