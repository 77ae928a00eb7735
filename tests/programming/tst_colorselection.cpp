// What the three pages of the colour window show for a named pick, a safe
// pick and a mix: the selections, the codes and the decimal values.
#include "colorselection.h"
#include "testmain.h"

#include <QTest>

// Lets a colour's three components be stored as one column of a test table.
Q_DECLARE_METATYPE(ColorTable::Components)

using namespace ColorTable;

// Builds a selection by one of three routes, FromNamed, FromSafe or FromComponents, and compares
// all that the views show of it. The second test then ties the routes together by requiring a mix
// of an entry's own colour to give the same selection as a pick of that entry.
class ColorSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void everyViewOfAChoice_data();
    void everyViewOfAChoice();
    void aMixOfAnEntryMatchesPickingIt();
};

void ColorSelectionTest::everyViewOfAChoice_data()
{
    QTest::addColumn<QString>("source"); // named, safe or mix
    QTest::addColumn<int>("index");      // for named and safe
    QTest::addColumn<Components>("mix"); // for mix
    QTest::addColumn<int>("named");
    QTest::addColumn<int>("safe");
    // name, named code, named decimal, safe code, safe decimal, exact code, exact decimal
    QTest::addColumn<QStringList>("texts");

    // A row has to fill all the columns in the order they were added, so a pick passes an empty
    // mix and the mix helper below passes an index of 0; the test does not use either.
    const auto pick = [](const char *tag, const char *source, int index, int named, int safe,
                         const QStringList &texts) {
        QTest::newRow(tag) << QString::fromLatin1(source) << index << Components{} << named
                           << safe << texts;
    };
    const auto mix = [](const char *tag, Components c, int named, int safe,
                        const QStringList &texts) {
        QTest::newRow(tag) << QStringLiteral("mix") << 0 << c << named << safe << texts;
    };

    pick("named black", "named", 0, 0, 0, {"Black", "000000", "0", "000000", "0", "000000", "0"});
    pick("named cyan stays cyan", "named", 15, 15, 210,
         {"Cyan", "00FFFF", "65535", "00FFFF", "65535", "00FFFF", "65535"});
    pick("named magenta stays magenta", "named", 121, 121, 185,
         {"Magenta", "FF00FF", "16711935", "FF00FF", "16711935", "FF00FF", "16711935"});
    // Blue 128 lies 25 from 153 and 26 from 102, so the nearest safe blue is 99 in hexadecimal, at
    // index 3 * 36 = 108. The exact code stays that of the named colour.
    pick("named navy, nearest safe above", "named", 2, 2, 108,
         {"Navy", "000080", "128", "000099", "153", "000080", "128"});
    pick("named indigo keeps its blank", "named", 29, 29, 109,
         {"Indigo ", "4B0082", "4915330", "330099", "3342489", "4B0082", "4915330"});
    // An index outside the table falls back to entry 0 instead of failing, here and for -1 and the
    // safe index 216.
    pick("named past the end is black", "named", 143, 0, 0,
         {"Black", "000000", "0", "000000", "0", "000000", "0"});
    pick("named below the start is black", "named", -1, 0, 0,
         {"Black", "000000", "0", "000000", "0", "000000", "0"});

    pick("safe FF0000 is red", "safe", 5, 112, 5,
         {"Red", "FF0000", "16711680", "FF0000", "16711680", "FF0000", "16711680"});
    // Aqua and Cyan have the same code. A safe pick finds its named colour by nearness, where the
    // lower index wins, so it gets 14 and not 15.
    pick("safe 00FFFF is aqua, never cyan", "safe", 210, 14, 210,
         {"Aqua", "00FFFF", "65535", "00FFFF", "65535", "00FFFF", "65535"});
    // DarkSlateGray is 47, 79, 79 against 51, 51, 51. The differences are 4, 28 and 28, and the
    // largest, 28, is its distance.
    pick("safe 333333", "safe", 43, 21, 43,
         {"DarkSlateGray", "2F4F4F", "3100495", "333333", "3355443", "333333", "3355443"});
    pick("safe FFCC00", "safe", 29, 119, 29,
         {"Gold", "FFD700", "16766720", "FFCC00", "16763904", "FFCC00", "16763904"});
    pick("safe past the end is black", "safe", 216, 0, 0,
         {"Black", "000000", "0", "000000", "0", "000000", "0"});

    // The exact code keeps the mixed colour, 01FFFF or 65536 + 65535 = 131071, while both tables
    // move to their nearest entry.
    mix("one red off cyan is aqua", {1, 255, 255}, 14, 210,
        {"Aqua", "00FFFF", "65535", "00FFFF", "65535", "01FFFF", "131071"});
    mix("darkorange", {255, 128, 0}, 114, 23,
        {"Darkorange", "FF8C00", "16747520", "FF9900", "16750848", "FF8000", "16744448"});
    mix("a little blue", {0, 0, 12}, 0, 0,
        {"Black", "000000", "0", "000000", "0", "00000C", "12"});
    mix("cornflower", {100, 149, 237}, 32, 200,
        {"CornflowerBlue", "6495ED", "6591981", "6699FF", "6724095", "6495ED", "6591981"});
    // The two tables can disagree: black is the nearest named colour at a distance of 40, but the
    // safe green 51 is just 11 away.
    mix("a little green", {0, 40, 0}, 0, 6,
        {"Black", "000000", "0", "003300", "13056", "002800", "10240"});
    // Components are brought into 0 to 255 first, 300 to 255 and -5 to 0, so even the exact code
    // shows the limited colour.
    mix("out of range ends at the edges", {300, -5, 255}, 120, 185,
        {"Fuchsia", "FF00FF", "16711935", "FF00FF", "16711935", "FF00FF", "16711935"});
}

void ColorSelectionTest::everyViewOfAChoice()
{
    QFETCH(QString, source);
    QFETCH(int, index);
    QFETCH(Components, mix);
    QFETCH(QStringList, texts);
    // Any source other than "named" or "safe" is treated as a mix, so a misspelt one would test
    // the wrong route.
    const Selection s = source == QLatin1String("named") ? FromNamed(index)
                        : source == QLatin1String("safe") ? FromSafe(index)
                                                          : FromComponents(mix);
    QTEST(s.named, "named");
    QTEST(s.safe, "safe");
    QCOMPARE((QStringList{s.name, s.namedCode, s.namedDecimal, s.safeCode, s.safeDecimal,
                          s.exactCode, s.exactDecimal}),
             texts);
    // Entry 5 of the texts is the exact code, which must describe the same colour as the
    // components.
    QCOMPARE(s.exact, CodeComponents(texts[5]));
}

// Mixing an entry's own colour lands on that entry, except for the second
// name of a shared code, which only a pick of its own cell selects.
void ColorSelectionTest::aMixOfAnEntryMatchesPickingIt()
{
    for (int i = 0; i < SafeCount; ++i)
        QCOMPARE(FromComponents(SafeColor(i)), FromSafe(i));
    for (int i = 0; i < NamedCount; ++i) {
        // The mix knows the colour but not which cell it came from, so the entry has to be found
        // again by nearness.
        const Selection mixed = FromComponents(Named(i).components);
        const Selection picked = FromNamed(i);
        if (i == 15 || i == 121) { // Cyan, Magenta
            // Aqua and Fuchsia stand directly before Cyan and Magenta, and the lookup stops at the
            // first of two equal entries. Everything that depends on the colour alone still
            // agrees.
            QCOMPARE(mixed.named, i - 1);
            QCOMPARE(picked.named, i);
            QCOMPARE(mixed.exactCode, picked.exactCode);
            QCOMPARE(mixed.safe, picked.safe);
        } else {
            QCOMPARE(mixed, picked);
        }
    }
}

KESTRIX_TEST_MAIN(ColorSelectionTest);
#include "tst_colorselection.moc"
