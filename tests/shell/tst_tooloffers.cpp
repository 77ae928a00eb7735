// Which tools a value is offered to, in which order, and what each is handed.
#include "testmain.h"
#include "tooloffers.h"

#include <QTest>

using ToolOffers::Offer;

namespace {

// Given to ValueOffers() so that the expected results do not depend on the machine: with it,
// 1/3/2004 is the third of January.
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);

// One line per offer: "Caption <- texts | from,to".
QStringList lines(const std::vector<Offer> &offers)
{
    QStringList out;
    for (const Offer &o : offers) {
        QString line = ToolOffers::Caption(o) + QStringLiteral(" <- ")
                     + o.value.texts.join(QLatin1Char('|'));
        // A tag of -1 means that no unit or base is chosen on that side. Either one being set
        // prints both, so 360 gives "@10,-1": from base 10, target left open.
        if (o.value.fromTag >= 0 || o.value.toTag >= 0)
            line += QStringLiteral(" @%1,%2").arg(o.value.fromTag).arg(o.value.toTag);
        out << line;
    }
    return out;
}

} // namespace

// Checks the offers without any window. Each offer is turned into one line of text, so that a
// single list comparison covers the tools, their order, their captions and the values handed over.
class ToolOffersTest : public QObject
{
    Q_OBJECT

private slots:
    void offersMostSpecificFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("offers");
        // The input doubles as the name of its row, so a failure shows which text caused it.
        auto row = [](const char *text, QStringList offers) {
            QTest::newRow(text) << QString::fromUtf8(text) << offers;
        };
        row("#FF8800", {"HTML Colors <- |FF8800"});
        // The short form doubles each digit, f80 to FF8800, and rgb(255, 136, 0) gives the same
        // value. The caption adds the value when it differs from what was typed; the first of the
        // two texts stays empty.
        row("#f80", {"HTML Colors: FF8800 <- |FF8800"});
        row("rgb(255, 136, 0)", {"HTML Colors: FF8800 <- |FF8800"});
        row("cornflowerblue", {"HTML Colors <- CornflowerBlue"});
        row("indigo", {"HTML Colors <- Indigo "});
        row("2004-01-03", {"Day of the week <- 2004-01-03", "Day of the year <- 2004-01-03",
                           "Week Number <- 2004-01-03", "Time until <- 2004-01-03"});
        // The caption shows the date as it was understood, while the tool is handed the text as
        // typed.
        row("1/3/2004 6:00 PM",
            {"Day of the week: 2004-01-03 18:00 <- 1/3/2004 6:00 PM",
             "Day of the year: 2004-01-03 18:00 <- 1/3/2004 6:00 PM",
             "Week Number: 2004-01-03 18:00 <- 1/3/2004 6:00 PM",
             "Time until: 2004-01-03 18:00 <- 1/3/2004 6:00 PM"});
        row("2004-01-03 - 2004-03-03",
            {"Time between: 2004-01-03 to 2004-03-03 <- 2004-01-03|2004-03-03"});
        row("360", {"Base Converter <- 360 @10,-1", "Prime Factorization <- 360",
                    "Happy Numbers <- 360"});
        // The Base Converter gets the digits without their prefix, the number tools the decimal
        // value: 1 * 16 + 15 = 31.
        row("0x1F", {"Base Converter: base 16 to base 10 <- 1F @16,10",
                     "Prime Factorization: 31 <- 31", "Happy Numbers: 31 <- 31"});
        row("0o17", {"Base Converter: base 8 to base 10 <- 17 @8,10",
                     "Prime Factorization: 15 <- 15", "Happy Numbers: 15 <- 15"});
        // Four digits of 0 and 1 are still read as decimal by the number tools, though the Binary
        // Calculator is offered first. With the prefix 0b the same digits mean 8 + 2 + 1 = 11.
        row("1011", {"Binary Calculator <- 1011", "Base Converter <- 1011 @10,-1",
                     "Prime Factorization <- 1011", "Happy Numbers <- 1011"});
        row("0b1011", {"Binary Calculator <- 1011", "Base Converter: base 2 to base 10 <- 1011 @2,10",
                       "Prime Factorization: 11 <- 11", "Happy Numbers: 11 <- 11"});
        // Sixteen binary digits count as base 2 even without a prefix: 2^16 - 1 = 65535.
        row("1111111111111111", {"Binary Calculator <- 1111111111111111",
                                 "Base Converter: base 2 to base 10 <- 1111111111111111 @2,10",
                                 "Prime Factorization: 65535 <- 65535", "Happy Numbers: 65535 <- 65535"});
        row("12, 18", {"Greatest Common Factor <- 12|18", "Least Common Multiple <- 12|18"});
        row("12 km", {"Distance: kilometers to miles <- 12 @4,2"});
        row("212 F to C", {"Temperature: fahrenheit to celsius <- 212 @1,0"});
        // Cups are known to two tools, each with its own tags for the same units, so both are
        // offered.
        row("3 cups", {"Cooking: cups to milliliters <- 3 @0,11",
                       "Volume: cups to milliliters <- 3 @2,3"});
        row("hello, world", {});
        // Near misses give no offer at all: four hex digits, a thirteenth month, an unknown unit
        // and a negative number.
        row("#FF88", {});
        row("13/45/2004", {});
        row("12 kmh", {});
        row("-5", {});
    }

    void offersMostSpecificFirst()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, offers);
        QCOMPARE(lines(ToolOffers::ValueOffers(text, UnitedStates)), offers);
    }

    void textToolsTakeTheWholeText()
    {
        // The line break and the trailing blank must reach each tool unchanged, as nothing may be
        // trimmed from a text.
        const QString text = QStringLiteral("two\r\nlines ");
        const auto offers = ToolOffers::TextOffers(text);
        QCOMPARE(offers.size(), std::size_t(14));
        QStringList first;
        for (std::size_t i = 0; i < 4; ++i)
            first << ToolOffers::Caption(offers[i]);
        QCOMPARE(first, (QStringList{"Upper Case", "Lower Case", "Reverse", "Statistics"}));
        for (const Offer &o : offers)
            QCOMPARE(o.value.texts, QStringList{text});
    }

    void aLongTextIsNoValue()
    {
        QString big(1 << 20, u'7');
        // It consists of digits alone, but at 1,048,576 characters it is too long to be taken for
        // a number.
        QVERIFY(ToolOffers::ValueOffers(big).empty());
        QCOMPARE(ToolOffers::Quoted(big, 5), QStringLiteral("77777…"));
        // Runs of white space become one blank and the ends are trimmed before the length is
        // looked at.
        QCOMPARE(ToolOffers::Quoted(QStringLiteral("  a\r\n\tb  "), 40), QStringLiteral("a b"));
        // A cut never halves a character beyond the basic plane.
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        // The character takes two UTF-16 units. The "a" and 19 of them make 39 units; a twentieth
        // would end at 41, past the limit of 40, so it is dropped whole. Without the "a", 20 of
        // them fit exactly.
        QCOMPARE(ToolOffers::Quoted(u'a' + smile.repeated(30), 40), u'a' + smile.repeated(19) + u'…');
        QCOMPARE(ToolOffers::Quoted(smile.repeated(30), 40), smile.repeated(20) + u'…');
    }
};

KESTRIX_TEST_MAIN(ToolOffersTest);
#include "tst_tooloffers.moc"
