// The recognisers of the tool search and "Send to": the first byte picks a
// locale, the rest is the text, as UTF-8. Whatever is offered must be a tool
// that takes values, with something to take and with list entries that its
// lists have; a text longer than any value is offered nothing.
#include "catalogue.h"
#include "fuzzcheck.h"
#include "localepick.h"
#include "tooloffers.h"
#include "unitconversion.h"
#include "unittables.h"
#include "valuereading.h"

#include <cstdint>

static const QLocale &localeOf(uint8_t pick)
{
    static const QLocale locales[] = {
        QLocale::c(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Arabic, QLocale::Egypt),
    };
    return PickLocale(locales, pick);
}

static void checkTags(const ToolOffers::Offer &offer)
{
    const ToolValue &v = offer.value;
    if (const auto converter = UnitConversion::ConverterOf(TypeNumber(offer.tool))) {
        const UnitTables::Quantity *q = UnitTables::QuantityOf(converter->quantity);
        FUZZ_REQUIRE(q && v.fromTag >= 0 && v.fromTag <= q->fullLast);
        FUZZ_REQUIRE(v.toTag >= 0 && v.toTag <= q->fullLast);
    } else if (offer.tool == ToolType::BaseConverter) {
        FUZZ_REQUIRE(v.fromTag >= 2 && v.fromTag <= 36);
        FUZZ_REQUIRE(v.toTag == -1 || (v.toTag >= 2 && v.toTag <= 36));
    } else {
        FUZZ_REQUIRE(v.fromTag == -1 && v.toTag == -1);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QLocale &locale = localeOf(data[0]);
    const QString text = TextAfterPick(data, size);

    const auto offers = ToolOffers::ValueOffers(text, locale);
    if (ValueReading::Trimmed(text).size() > ValueReading::MaxLength)
        FUZZ_REQUIRE(offers.empty());
    for (const ToolOffers::Offer &offer : offers) {
        FUZZ_REQUIRE(Catalogue::ToolOf(TypeNumber(offer.tool)).has_value());
        FUZZ_REQUIRE(!ToolOffers::Caption(offer).isEmpty());
        bool anything = false;
        for (const QString &t : offer.value.texts)
            anything = anything || !t.isEmpty();
        FUZZ_REQUIRE(anything);
        checkTags(offer);
    }
    for (const ToolOffers::Offer &offer : ToolOffers::TextOffers(text))
        FUZZ_REQUIRE(offer.value.texts == QStringList{text});
    FUZZ_REQUIRE(ToolOffers::Quoted(text).size() <= 41);
    return 0;
}
