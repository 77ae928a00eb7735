// The number texts: the first byte picks a locale, the rest is the text to
// read, and its first eight bytes, taken as a double, the value to write.
// Whatever is written must read back as nearly the value written.
#include "fuzzcheck.h"
#include "localepick.h"
#include "numbertext.h"

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace NumberText;

// Locales with one-character and longer signs and separators.
static const QLocale &localeOf(uint8_t pick)
{
    static const QLocale locales[] = {
        QLocale::c(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Swedish, QLocale::Sweden),
        QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::Persian, QLocale::Iran),
        QLocale(QLocale::Arabic, QLocale::Egypt),
    };
    return PickLocale(locales, pick);
}

static void checkWritten(double value, const QLocale &locale)
{
    const double magnitude = std::fabs(value);
    const QString shortText = ShortNumberText(value, locale);
    if (std::isfinite(value) && magnitude < 3.4e38) {
        const auto back = ReadNumber(shortText, locale);
        FUZZ_REQUIRE(back);
        // Single precision, then seven digits.
        if (magnitude > 1e-37)
            FUZZ_REQUIRE(std::fabs(*back - value) <= 1e-6 * magnitude);
    }
    if (!std::isfinite(value)) {
        FUZZ_REQUIRE(shortText.isEmpty());
        FUZZ_REQUIRE(LongNumberText(value, locale).isEmpty());
        return;
    }
    const QString longText = LongNumberText(value, locale);
    FUZZ_REQUIRE(!longText.isEmpty());
    // Fifteen digits of the largest doubles round beyond the double range.
    if (magnitude < 1.797693134862315e308) {
        const auto back = ReadNumber(longText, locale);
        FUZZ_REQUIRE(back);
        FUZZ_REQUIRE(std::fabs(*back - value) <= 1e-14 * magnitude);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QLocale &locale = localeOf(data[0]);
    const QString text = TextAfterPick(data, size);

    const auto strict = ReadNumber(text, locale);
    FUZZ_REQUIRE(strict.has_value() == IsNumeric(text, locale));
    if (strict) {
        FUZZ_REQUIRE(std::isfinite(*strict));
        checkWritten(*strict, locale);
    }
    const double leading = LeadingNumber(text);
    FUZZ_REQUIRE(!std::isnan(leading));
    checkWritten(leading, locale);

    if (size >= 9) {
        double raw;
        std::memcpy(&raw, data + 1, sizeof raw);
        checkWritten(raw, locale);
    }
    return 0;
}
