#include "username.h"

#ifdef Q_OS_WIN
#include <QtGlobal>
#else
#include <pwd.h>
#include <unistd.h>
#include <vector>
#endif

namespace UserName {

std::optional<QString> Current()
{
    QString name;
#ifdef Q_OS_WIN
    name = qEnvironmentVariable("USERNAME");
#else
    struct passwd entry;
    struct passwd *found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        name = QString::fromLocal8Bit(found->pw_name);
#endif
    return Usable(name);
}

std::optional<QString> Usable(const QString &name)
{
    // The name becomes part of a path: it must stay a plain file name.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    return name;
}

} // namespace UserName
