#include "tooloffers.h"

#include "catalogue.h"
#include "colortable.h"
#include "quantityreading.h"
#include "unittables.h"
#include "valuereading.h"

#include <QCoreApplication>

#include <algorithm>

namespace ToolOffers {

namespace {

// Its texts, in the context the translations file them under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ToolOffers)
};

Offer offer(ToolType tool, QStringList texts, QString reading = QString(), int fromTag = -1,
            int toTag = -1)
{
    return {tool, ToolValue{std::move(texts), fromTag, toTag}, std::move(reading)};
}

// The moment as the reading of a date: ISO date, and the time where it has one.
QString dateText(const DateReading::Moment &m)
{
    QString text = m.date.toString(Qt::ISODate);
    if (m.time != QTime(0, 0))
        text += u' ' + m.time.toString(m.time.second() ? QStringLiteral("HH:mm:ss")
                                                       : QStringLiteral("HH:mm"));
    return text;
}

QString unitName(int quantity, int index) { return UnitTables::ShownName(quantity, index); }

} // namespace

std::vector<Offer> ValueOffers(const QString &text, const QLocale &locale)
{
    std::vector<Offer> offers;
    const QStringView trimmed = ValueReading::Trimmed(text);
    if (trimmed.isEmpty() || trimmed.size() > ValueReading::MaxLength)
        return offers;
    const QString value = trimmed.toString();

    const auto binary = ValueReading::ReadBinary(value);
    if (binary)
        offers.push_back(offer(ToolType::BinaryCalculator, {*binary}));

    if (const auto colour = ValueReading::ReadColour(value)) {
        // A name goes in through the name prompt, a code through the
        // hexadecimal one, as the user would enter each.
        if (colour->named) {
            const QString name = QString::fromLatin1(ColorTable::Named(*colour->named).name);
            offers.push_back(offer(ToolType::HtmlColors, {name}));
        } else {
            QString shown = value;
            if (shown.startsWith(u'#'))
                shown.remove(0, 1);
            const bool same = shown.compare(colour->code, Qt::CaseInsensitive) == 0;
            offers.push_back(offer(ToolType::HtmlColors, {QString(), colour->code},
                                   same ? QString() : colour->code));
        }
    }

    if (const auto dates = ValueReading::ReadTwoDates(value, locale)) {
        const auto first = ValueReading::ReadDate(dates->first, locale);
        const auto second = ValueReading::ReadDate(dates->second, locale);
        offers.push_back(offer(ToolType::TimeBetween, {dates->first, dates->second},
                               Texts::tr("%1 to %2", "from one date to another").arg(dateText(*first), dateText(*second))));
    } else if (const auto date = ValueReading::ReadDate(value, locale)) {
        const QString read = dateText(*date);
        const QString reading = read == value ? QString() : read;
        for (ToolType tool : {ToolType::DayOfTheWeek, ToolType::DayOfTheYear,
                              ToolType::WeekNumber, ToolType::TimeUntil})
            offers.push_back(offer(tool, {value}, reading));
    }

    for (const QuantityReading::Reading &q : QuantityReading::Read(value, locale))
        offers.push_back(offer(q.converter, {q.number},
                               Texts::tr("%1 to %2", "from one unit to another").arg(unitName(q.quantity, q.fromUnit),
                                                  unitName(q.quantity, q.toUnit)),
                               q.fromUnit, q.toUnit));

    if (const auto pair = ValueReading::ReadIntegerPair(value)) {
        for (ToolType tool : {ToolType::GreatestCommonFactor, ToolType::LeastCommonMultiple})
            offers.push_back(offer(tool, {pair->first, pair->second}));
    }

    auto integer = ValueReading::ReadInteger(value);
    // Binary digits too many for a decimal number are a number in base 2.
    if (!integer && binary)
        integer = ValueReading::ReadInteger(QStringLiteral("0b") + *binary);
    if (integer) {
        const bool decimal = integer->base == 10;
        // Written in another base, the number is shown in base 10.
        offers.push_back(offer(ToolType::BaseConverter, {integer->digits},
                               decimal ? QString()
                                       : Texts::tr("base %1 to base 10").arg(integer->base),
                               integer->base, decimal ? -1 : 10));
        const QString number = QString::number(integer->value);
        for (ToolType tool : {ToolType::PrimeFactorization, ToolType::HappyNumbers})
            offers.push_back(offer(tool, {number}, decimal ? QString() : number));
    }
    return offers;
}

std::vector<Offer> TextOffers(const QString &text)
{
    std::vector<Offer> offers;
    for (ToolType tool : {ToolType::UpperCase, ToolType::LowerCase, ToolType::Reverse,
                          ToolType::Statistics, ToolType::ReverseCharacter, ToolType::Leet,
                          ToolType::NumberSubstitution, ToolType::PigLatin,
                          ToolType::AsciiConverter, ToolType::LineBreaks, ToolType::ForumCode,
                          ToolType::Replace, ToolType::OccurrenceCounter, ToolType::NestingTool})
        offers.push_back(offer(tool, {text}));
    return offers;
}

QString Caption(const Offer &offer)
{
    const auto tool = Catalogue::ToolOf(TypeNumber(offer.tool));
    const QString caption = tool ? Catalogue::ShownCaption(tool->treeCaption) : QString();
    return offer.reading.isEmpty() ? caption : Texts::tr("%1: %2").arg(caption, offer.reading);
}

QString Quoted(const QString &text, int length)
{
    const QStringView trimmed = ValueReading::Trimmed(text);
    qsizetype shown = std::min(trimmed.size(), qsizetype(std::max(length, 0)));
    // A character beyond the basic plane is shown whole or not at all.
    if (shown > 0 && shown < trimmed.size() && trimmed.at(shown - 1).isHighSurrogate())
        --shown;
    QString line;
    for (qsizetype i = 0; i < shown; ++i) {
        const QChar c = trimmed.at(i);
        line += c.isSpace() ? QChar(u' ') : c;
    }
    line = line.simplified();
    if (shown < trimmed.size())
        line += u'…';
    return line;
}

} // namespace ToolOffers
