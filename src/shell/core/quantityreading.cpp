#include "quantityreading.h"

#include "catalogue.h"
#include "numbertext.h"
#include "unitconversion.h"
#include "unittables.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace QuantityReading {

namespace {

using Unit = std::pair<int, int>; // quantity, unit index

// Which quantity a unit name that several know stands for first.
constexpr int Rank[UnitTables::QuantityCount] = {
    /* time */ 0, /* mass */ 1, /* speed */ 2, /* distance */ 3,
    /* angle */ 7, /* cooking */ 6, /* volume */ 5, /* temperature */ 4};

// Short forms and other names, by the unit's name in its table.
struct Alias
{
    int quantity;
    const char *unit;
    const char *aliases; // separated by "|"
};

constexpr Alias Aliases[] = {
    {UnitTables::Time, "seconds", "s|sec|secs"},
    {UnitTables::Time, "minutes", "min|mins"},
    {UnitTables::Time, "hours", "h|hr|hrs"},
    {UnitTables::Time, "days", "d"},
    {UnitTables::Time, "weeks", "wk|wks"},
    {UnitTables::Time, "months", "mo|mos"},
    {UnitTables::Time, "years", "yr|yrs|y"},
    {UnitTables::Time, "millenia", "millennium|millennia|millenium"},
    {UnitTables::Time, "milliseconds", "ms|msec"},
    {UnitTables::Mass, "ounces", "oz"},
    {UnitTables::Mass, "pounds", "lb|lbs"},
    {UnitTables::Mass, "tons", "short ton|short tons"},
    {UnitTables::Mass, "grams", "g|gramme|grammes"},
    {UnitTables::Mass, "kilograms", "kg|kgs|kilo|kilos"},
    {UnitTables::Mass, "decigrams", "dg"},
    {UnitTables::Mass, "dekagrams", "dag|decagram|decagrams"},
    {UnitTables::Mass, "drams", "dr"},
    {UnitTables::Mass, "hundredweight", "cwt"},
    {UnitTables::Mass, "metric tons", "t|tonne|tonnes"},
    {UnitTables::Mass, "troy ounces", "ozt|oz t"},
    {UnitTables::Mass, "pennyweight", "dwt"},
    {UnitTables::Mass, "stones", "st"},
    {UnitTables::Speed, "meters/second", "m/s|mps"},
    {UnitTables::Speed, "kilometers/second", "km/s"},
    {UnitTables::Speed, "kilometers/hour", "km/h|kph"},
    {UnitTables::Speed, "feet/second", "ft/s|fps"},
    {UnitTables::Speed, "miles/second", "mi/s"},
    {UnitTables::Speed, "miles/hour", "mph|mi/h"},
    {UnitTables::Speed, "inches/second", "in/s|ips"},
    {UnitTables::Speed, "centimeters/second", "cm/s"},
    {UnitTables::Speed, "feet/hour", "ft/h"},
    {UnitTables::Speed, "kilometers/day", "km/d"},
    {UnitTables::Speed, "knots", "kn|kt|kts"},
    {UnitTables::Distance, "inches", "in"},
    {UnitTables::Distance, "feet", "ft|foot"},
    {UnitTables::Distance, "miles", "mi"},
    {UnitTables::Distance, "meters", "m"},
    {UnitTables::Distance, "kilometers", "km|kms"},
    {UnitTables::Distance, "centimeters", "cm"},
    {UnitTables::Distance, "millimeters", "mm"},
    {UnitTables::Distance, "yards", "yd|yds"},
    {UnitTables::Distance, "astronomical units", "au"},
    {UnitTables::Distance, "parsecs", "pc"},
    {UnitTables::Distance, "light years", "ly|light-year|light-years|lightyear|lightyears"},
    {UnitTables::Distance, "decimeters", "dm"},
    {UnitTables::Distance, "dekameters", "dam|decameter|decameters"},
    {UnitTables::Distance, "microns", "µm|um|micrometer|micrometers"},
    {UnitTables::Angle, "radians", "rad|rads"},
    {UnitTables::Angle, "degrees", "°|deg|degs"},
    {UnitTables::Angle, "grads", "gon|gons|gradian|gradians"},
    {UnitTables::Angle, "minutes", "arcmin|′"},
    {UnitTables::Angle, "seconds", "arcsec|″"},
    {UnitTables::Cooking, "teaspoons", "tsp|tsps"},
    {UnitTables::Cooking, "tablespoons", "tbsp|tbsps|tbs"},
    {UnitTables::Cooking, "fluid ounces", "fl oz|floz"},
    {UnitTables::Cooking, "pints", "pt|pts"},
    {UnitTables::Cooking, "quarts", "qt|qts"},
    {UnitTables::Cooking, "gallons", "gal|gals"},
    {UnitTables::Cooking, "milliliters", "ml"},
    {UnitTables::Cooking, "deciliters", "dl"},
    {UnitTables::Cooking, "liters", "l"},
    {UnitTables::Volume, "liters", "l|ltr"},
    {UnitTables::Volume, "centiliters", "cl"},
    {UnitTables::Volume, "milliliters", "ml"},
    {UnitTables::Volume, "ounces", "oz|fl oz|floz"},
    {UnitTables::Volume, "cubic centimeters", "cc|cm³|cm3|ccm"},
    {UnitTables::Volume, "cubic feet", "ft³|ft3|cu ft"},
    {UnitTables::Volume, "cubic inches", "in³|in3|cu in"},
    {UnitTables::Volume, "cubic meters", "m³|m3|cu m"},
    {UnitTables::Volume, "cubic yards", "yd³|yd3|cu yd"},
    {UnitTables::Volume, "deciliters", "dl"},
    {UnitTables::Volume, "dekaliters", "dal"},
    {UnitTables::Volume, "gallons (liquid)", "gal|gals|gallon|gallons"},
    {UnitTables::Volume, "pints (liquid)", "pt|pts|pint|pints"},
    {UnitTables::Volume, "quarts (liquid)", "qt|qts|quart|quarts"},
    {UnitTables::Volume, "cubic decimeters", "dm³|dm3"},
    {UnitTables::Volume, "cubic dekameters", "dam³|dam3"},
    {UnitTables::Temperature, "celsius",
     "c|°c|deg c|degc|degree c|degrees c|centigrade|celcius"},
    {UnitTables::Temperature, "fahrenheit", "f|°f|deg f|degf|degree f|degrees f|farenheit"},
    {UnitTables::Temperature, "kelvin", "k|°k|kelvins"},
};

// The unit that a unit is usually converted to when the text names none.
struct Counterpart
{
    int quantity;
    const char *from;
    const char *to;
};

constexpr Counterpart Counterparts[] = {
    {UnitTables::Distance, "inches", "centimeters"},
    {UnitTables::Distance, "feet", "meters"},
    {UnitTables::Distance, "miles", "kilometers"},
    {UnitTables::Distance, "meters", "feet"},
    {UnitTables::Distance, "kilometers", "miles"},
    {UnitTables::Distance, "centimeters", "inches"},
    {UnitTables::Distance, "millimeters", "inches"},
    {UnitTables::Distance, "yards", "meters"},
    {UnitTables::Mass, "ounces", "grams"},
    {UnitTables::Mass, "pounds", "kilograms"},
    {UnitTables::Mass, "grams", "ounces"},
    {UnitTables::Mass, "kilograms", "pounds"},
    {UnitTables::Mass, "stones", "kilograms"},
    {UnitTables::Mass, "tons", "kilograms"},
    {UnitTables::Mass, "metric tons", "tons"},
    {UnitTables::Speed, "miles/hour", "kilometers/hour"},
    {UnitTables::Speed, "kilometers/hour", "miles/hour"},
    {UnitTables::Speed, "meters/second", "kilometers/hour"},
    {UnitTables::Speed, "knots", "kilometers/hour"},
    {UnitTables::Speed, "feet/second", "meters/second"},
    {UnitTables::Time, "minutes", "hours"},
    {UnitTables::Time, "hours", "minutes"},
    {UnitTables::Time, "seconds", "minutes"},
    {UnitTables::Time, "days", "hours"},
    {UnitTables::Time, "weeks", "days"},
    {UnitTables::Time, "months", "days"},
    {UnitTables::Time, "years", "days"},
    {UnitTables::Angle, "degrees", "radians"},
    {UnitTables::Angle, "radians", "degrees"},
    {UnitTables::Angle, "grads", "degrees"},
    {UnitTables::Angle, "minutes", "degrees"},
    {UnitTables::Angle, "seconds", "degrees"},
    {UnitTables::Cooking, "cups", "milliliters"},
    {UnitTables::Cooking, "teaspoons", "milliliters"},
    {UnitTables::Cooking, "tablespoons", "milliliters"},
    {UnitTables::Cooking, "fluid ounces", "milliliters"},
    {UnitTables::Cooking, "milliliters", "cups"},
    {UnitTables::Cooking, "liters", "cups"},
    {UnitTables::Volume, "liters", "gallons (liquid)"},
    {UnitTables::Volume, "gallons (liquid)", "liters"},
    {UnitTables::Volume, "ounces", "milliliters"},
    {UnitTables::Volume, "milliliters", "ounces"},
    {UnitTables::Volume, "cups", "milliliters"},
    {UnitTables::Temperature, "fahrenheit", "celsius"},
    {UnitTables::Temperature, "celsius", "fahrenheit"},
    {UnitTables::Temperature, "kelvin", "celsius"},
};

// One form for comparing unit texts: folded case, "º" as "°", no full stops,
// no blanks around "°" and single blanks elsewhere.
QString normalised(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (QChar c : text) {
        if (c == u'\u00BA' || c == u'\u02DA')
            c = u'°';
        if (c == u'.')
            continue;
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty() && c != u'°' && !out.endsWith(u'°'))
            out += u' ';
        blank = false;
        out += c;
    }
    return out.toCaseFolded();
}

int unitIndex(int quantity, QLatin1StringView name)
{
    const UnitTables::Quantity *q = UnitTables::QuantityOf(quantity);
    for (int i = 0; q && i <= q->fullLast; ++i)
        if (name == QLatin1StringView(q->units[std::size_t(i)].name))
            return i;
    Q_ASSERT_X(false, "QuantityReading", "a unit name that the tables do not have");
    return -1;
}

// The singular of a plural word; the word itself when it is none.
QString singularWord(const QString &word)
{
    if (word == QLatin1String("feet"))
        return QStringLiteral("foot");
    if (word == QLatin1String("celsius") || !word.endsWith(u's') || word.endsWith(QLatin1String("ss")))
        return word;
    if (word.endsWith(QLatin1String("ies")))
        return word.left(word.size() - 3) + u'y';
    if (word.endsWith(QLatin1String("ches")) || word.endsWith(QLatin1String("shes")))
        return word.left(word.size() - 2);
    return word.left(word.size() - 1);
}

// The names a table name is known by: itself, its singular or plural, its
// British spelling, and "per" for "/".
QStringList namesOf(const QString &name)
{
    // The word that takes the plural: the last of the part before "/" or " (".
    qsizetype headEnd = name.size();
    for (const QString &stop : {QStringLiteral("/"), QStringLiteral(" (")})
        if (const qsizetype at = name.indexOf(stop); at >= 0)
            headEnd = std::min(headEnd, at);
    const qsizetype headStart = name.lastIndexOf(u' ', headEnd - 1) + 1;
    const QString head = name.mid(headStart, headEnd - headStart);
    const QString singular = singularWord(head);
    QString other;
    if (singular != head)
        other = singular;
    else if (head.endsWith(QLatin1String("ch")) || head.endsWith(QLatin1String("sh")))
        other = head + QStringLiteral("es");
    else if (!head.endsWith(u's'))
        other = head + u's';

    QStringList names{name};
    if (!other.isEmpty())
        names << name.left(headStart) + other + name.mid(headEnd);
    const QStringList spelled = names;
    for (QString n : spelled) {
        n.replace(QLatin1String("meter"), QLatin1String("metre"));
        n.replace(QLatin1String("liter"), QLatin1String("litre"));
        if (!names.contains(n))
            names << n;
    }
    const QStringList slashed = names;
    for (QString n : slashed)
        if (n.contains(u'/'))
            names << n.replace(u'/', QLatin1String(" per "));
    return names;
}

const QHash<QString, std::vector<Unit>> &unitNames()
{
    static const QHash<QString, std::vector<Unit>> names = [] {
        QHash<QString, std::vector<Unit>> table;
        auto add = [&table](const QString &text, Unit unit) {
            std::vector<Unit> &units = table[normalised(text)];
            if (std::find(units.begin(), units.end(), unit) == units.end())
                units.push_back(unit);
        };
        for (int quantity = 0; quantity < UnitTables::QuantityCount; ++quantity) {
            const UnitTables::Quantity *q = UnitTables::QuantityOf(quantity);
            for (int i = 0; q && i <= q->fullLast; ++i)
                for (const QString &name : namesOf(QString::fromLatin1(q->units[std::size_t(i)].name)))
                    add(name, {quantity, i});
        }
        for (const Alias &alias : Aliases) {
            const int index = unitIndex(alias.quantity, QLatin1StringView(alias.unit));
            for (const QString &text : QString::fromUtf8(alias.aliases).split(u'|'))
                add(text, {alias.quantity, index});
        }
        for (auto it = table.begin(); it != table.end(); ++it) {
            std::stable_sort(it->begin(), it->end(), [](Unit a, Unit b) {
                return Rank[a.first] < Rank[b.first];
            });
        }
        // A cup is a cooking measure first.
        for (const QString &cup : {QStringLiteral("cup"), QStringLiteral("cups")}) {
            std::vector<Unit> &units = table[cup];
            std::stable_partition(units.begin(), units.end(),
                                  [](Unit u) { return u.first == UnitTables::Cooking; });
        }
        return table;
    }();
    return names;
}

std::optional<ToolType> converterOf(int quantity)
{
    for (int type = Catalogue::FirstWindowType; type <= Catalogue::LastWindowType; ++type)
        if (const auto c = UnitConversion::ConverterOf(type); c && c->quantity == quantity)
            return c->windowType;
    return std::nullopt;
}

int counterpartOf(int quantity, int unit)
{
    const UnitTables::Quantity *q = UnitTables::QuantityOf(quantity);
    const QLatin1StringView name(q->units[std::size_t(unit)].name);
    for (const Counterpart &c : Counterparts)
        if (c.quantity == quantity && name == QLatin1StringView(c.from))
            return unitIndex(quantity, QLatin1StringView(c.to));
    if (q->defaultTarget != unit)
        return q->defaultTarget;
    return q->defaultSource != unit ? q->defaultSource : (unit == 0 ? 1 : 0);
}

// The length of the number at the start of the text, as the converters'
// number reading would take it: sign, digits with the locale's separators,
// exponent.
qsizetype numberLength(QStringView s, const QLocale &locale)
{
    const QString point = NumberText::DecimalSeparator(locale);
    const QString group = NumberText::GroupSeparator(locale);
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+' || s.at(i) == u'\u2212'))
        ++i;
    while (i < s.size()) {
        if (s.at(i).isDigit() && s.at(i).unicode() < 128)
            ++i;
        else if (!point.isEmpty() && s.mid(i).startsWith(point))
            i += point.size();
        else if (!group.isEmpty() && s.mid(i).startsWith(group) && i + group.size() < s.size()
                 && s.at(i + group.size()).isDigit())
            i += group.size();
        else
            break;
    }
    // An exponent only where digits follow: "2 e" is no number with an exponent.
    if (i > 0 && i < s.size() && (s.at(i) == u'e' || s.at(i) == u'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s.at(j) == u'-' || s.at(j) == u'+'))
            ++j;
        if (j < s.size() && s.at(j).isDigit() && s.at(j).unicode() < 128) {
            while (j < s.size() && s.at(j).isDigit() && s.at(j).unicode() < 128)
                ++j;
            i = j;
        }
    }
    return i;
}

} // namespace

std::vector<std::pair<int, int>> UnitsNamed(const QString &unitText)
{
    const auto found = unitNames().constFind(normalised(unitText));
    return found == unitNames().cend() ? std::vector<Unit>{} : *found;
}

std::vector<Reading> Read(const QString &text, const QLocale &locale)
{
    std::vector<Reading> readings;
    QStringView s(text);
    s = s.trimmed();
    if (s.isEmpty() || s.size() > MaxLength)
        return readings;

    const qsizetype length = numberLength(s, locale);
    const QString number = s.left(length).trimmed().toString();
    const QStringView unitPart = s.mid(length).trimmed();
    if (number.isEmpty() || unitPart.isEmpty() || !NumberText::ReadNumber(number, locale))
        return readings;

    auto add = [&](Unit from, int to, bool targetGiven) {
        const auto converter = converterOf(from.first);
        if (!converter)
            return;
        for (const Reading &r : readings)
            if (r.quantity == from.first)
                return;
        readings.push_back({*converter, from.first, number, from.second, to, targetGiven});
    };

    const QString unitText = unitPart.toString();
    if (const std::vector<Unit> units = UnitsNamed(unitText); !units.empty()) {
        for (const Unit &u : units)
            add(u, counterpartOf(u.first, u.second), false);
        return readings;
    }

    // "12 km in mi": every place where a joining word could split the units.
    static const QRegularExpression joint(
        QStringLiteral("\\s+(?:in|to|into|as)\\s+|\\s*(?:->|\u2192|=)\\s*"),
        QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator it = joint.globalMatch(unitText);
    while (it.hasNext() && readings.empty()) {
        const QRegularExpressionMatch m = it.next();
        const std::vector<Unit> from = UnitsNamed(unitText.left(m.capturedStart()));
        const std::vector<Unit> to = UnitsNamed(unitText.mid(m.capturedEnd()));
        for (const Unit &f : from)
            for (const Unit &t : to)
                if (f.first == t.first)
                    add(f, t.second, true);
    }
    return readings;
}

} // namespace QuantityReading
