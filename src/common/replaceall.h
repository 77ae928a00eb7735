#pragma once
#include <QString>

// Left-to-right, case-sensitive, non-overlapping replacement; inserted text is
// never searched again. An empty search text leaves the text unchanged.
QString ReplaceAll(const QString &text, const QString &find, const QString &with);
