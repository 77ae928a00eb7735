// Date reading: the first byte picks a locale, the rest is the text typed,
// as UTF-8. Whatever is read must be a real moment, to the second, in the
// years 100 to 9999, and read back the same when written in ISO form.
//
// The next five bytes also pick a moment, which the locale's own short and
// long date forms, alone and with the locale's short time before or after,
// must read back as.
#include "datereading.h"
#include "fuzzcheck.h"
#include "localepick.h"

#include <cstdint>

using DateReading::Moment;
using DateReading::Parse;

// Day-first, month-first and year-first orders, time separators other than
// the colon, right-to-left scripts with their own digits, and CJK scripts
// written without blanks.
static const QLocale &localeOf(uint8_t pick)
{
    static const QLocale locales[] = {
        QLocale::c(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Hungarian, QLocale::Hungary),
        QLocale(QLocale::Finnish, QLocale::Finland),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Hebrew, QLocale::Israel),
        QLocale(QLocale::Persian, QLocale::Iran),
        QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale(QLocale::Chinese, QLocale::China),
        QLocale(QLocale::Korean, QLocale::SouthKorea),
    };
    return PickLocale(locales, pick);
}

static QString iso(const Moment &m, char joiner)
{
    return QString::asprintf("%04d-%02d-%02d%c%02d:%02d:%02d", m.date.year(), m.date.month(),
                             m.date.day(), joiner, m.time.hour(), m.time.minute(),
                             m.time.second());
}

static void requireRead(const QString &text, const QLocale &locale, const Moment &expected)
{
    const auto read = Parse(text, locale);
    if (!read || !(*read == expected)) {
        std::fprintf(stderr, "not read back: %s\n", qPrintable(text));
        FUZZ_REQUIRE(read && *read == expected);
    }
}

// The locale's forms of a moment to the minute. A form with a two-digit
// year names the moment only in the years those digits stand for.
static void checkLocaleForms(const Moment &m, const QLocale &locale)
{
    const QString time = locale.toString(m.time, QLocale::ShortFormat);
    for (QLocale::FormatType form : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const bool fullYear = locale.dateFormat(form).contains(QLatin1String("yyyy"));
        if (!fullYear && (m.date.year() < 1930 || m.date.year() > 2029))
            continue;
        const QString date = locale.toString(m.date, form);
        requireRead(date, locale, Moment{m.date, QTime(0, 0)});
        requireRead(date + QLatin1Char(' ') + time, locale, m);
        requireRead(time + QLatin1Char(' ') + date, locale, m);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QLocale &locale = localeOf(data[0]);
    const QString text = TextAfterPick(data, size);

    if (const auto read = Parse(text, locale)) {
        FUZZ_REQUIRE(read->date.isValid());
        FUZZ_REQUIRE(read->date.year() >= 100 && read->date.year() <= 9999);
        FUZZ_REQUIRE(read->time.isValid() && read->time.msec() == 0);
        requireRead(iso(*read, ' '), locale, *read);
        requireRead(iso(*read, 'T'), locale, *read);
    }

    quint64 pick = 0;
    for (size_t i = 1; i < size && i <= 5; ++i)
        pick = pick << 8 | data[i];
    const qint64 first = QDate(100, 1, 1).toJulianDay();
    const qint64 days = QDate(9999, 12, 31).toJulianDay() - first + 1;
    const QDate date = QDate::fromJulianDay(first + qint64(pick % quint64(days)));
    const int minute = int(pick / quint64(days) % 1440);
    checkLocaleForms(Moment{date, QTime(minute / 60, minute % 60)}, locale);
    return 0;
}
