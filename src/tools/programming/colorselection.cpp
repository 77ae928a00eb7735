/*
 * Builds a complete Selection from a named index, a safe index or a free mix. Each entry point
 * settles the exact components, looks up the nearest entry in the tables not chosen from, and
 * leaves all texts to make.
 */
#include "colorselection.h"

#include <algorithm>

namespace ColorTable {

namespace {

Selection make(int named, int safe, Components exact)
{
    Selection s;
    s.named = named;
    s.safe = safe;
    s.exact = exact;
    s.name = NamedName(named);
    s.namedCode = NamedCode(named);
    s.namedDecimal = DecimalText(s.namedCode);
    s.safeCode = ComponentsToCode(SafeColor(safe));
    s.safeDecimal = DecimalText(s.safeCode);
    s.exactCode = ComponentsToCode(exact);
    s.exactDecimal = DecimalText(s.exactCode);
    return s;
}

} // namespace

Selection FromNamed(int index)
{
    // Corrected here because make stores the index itself, not just the colour found with it.
    if (index < 0 || index >= NamedCount)
        index = 0;
    const Components exact = Named(index).components;
    return make(index, NearestSafeColor(exact.red, exact.green, exact.blue), exact);
}

Selection FromSafe(int index)
{
    if (index < 0 || index >= SafeCount)
        index = 0;
    const Components exact = SafeColor(index);
    return make(NearestNamedColor(exact.red, exact.green, exact.blue), index, exact);
}

Selection FromComponents(Components exact)
{
    // Clamping comes before the lookups, so the mix shown and the colours found for it start from
    // the same components.
    const auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    exact = {clamp(exact.red), clamp(exact.green), clamp(exact.blue)};
    return make(NearestNamedColor(exact.red, exact.green, exact.blue),
                NearestSafeColor(exact.red, exact.green, exact.blue), exact);
}

} // namespace ColorTable
