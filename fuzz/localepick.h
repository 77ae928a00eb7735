#pragma once
// The input of the targets that read text the way a locale writes it: the
// first byte picks one of the target's locales, the rest is the text, as
// UTF-8. Call both only with a non-empty input.
#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>

template <std::size_t N>
const QLocale &PickLocale(const QLocale (&locales)[N], uint8_t pick)
{
    return locales[pick % N];
}

inline QString TextAfterPick(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
}
