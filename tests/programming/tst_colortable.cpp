// The named and safe colour tables, the lookups by name and by nearness, and
// the text forms of a colour.
#include "colortable.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace ColorTable;

// Covers the two colour tables and the functions that read them. The stored data is checked first,
// since the lookups by name and by nearness depend on its order and spelling; the nearness lookups
// are then compared with a slower search written out here.
class ColorTableTest : public QObject
{
    Q_OBJECT

private slots:
    void storedRows_data();
    void storedRows();
    void everyCodeIsSixUpperHexDigitsOfItsComponents();
    void namesAreUniqueApartFromCase();
    void safeColorsByIndex_data();
    void safeColorsByIndex();
    void findByName_data();
    void findByName();
    void nearestNamed_data();
    void nearestNamed();
    void nearestSafe_data();
    void nearestSafe();
    void nearestIsTheSmallestLargestDifferenceLowestIndexFirst();
    void textForms_data();
    void textForms();
};

void ColorTableTest::storedRows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::newRow("first") << 0 << "Black" << "000000";
    // With 13 columns in the grid, index 12 ends the first row, and index 130 = 10 * 13 below
    // starts the last. A row inserted or removed in the table would shift the cells after it.
    QTest::newRow("end of top grid row") << 12 << "DarkTurquoise" << "00CED1";
    // The order of this pair matters: a lookup by nearness returns the lower index, so swapping
    // them would make Cyan the answer for 00FFFF.
    QTest::newRow("aqua before cyan") << 14 << "Aqua" << "00FFFF";
    QTest::newRow("cyan") << 15 << "Cyan" << "00FFFF";
    // The blank at the end belongs to the stored name, and a search by name has to include it.
    QTest::newRow("indigo keeps its blank") << 29 << "Indigo " << "4B0082";
    QTest::newRow("own purple") << 56 << "MediumPurple" << "9370D8";
    QTest::newRow("indian red keeps its blank") << 76 << "IndianRed " << "CD5C5C";
    QTest::newRow("own violet red") << 83 << "PaleVioletRed" << "D87093";
    QTest::newRow("red") << 112 << "Red" << "FF0000";
    QTest::newRow("lower-case o") << 114 << "Darkorange" << "FF8C00";
    QTest::newRow("fuchsia") << 120 << "Fuchsia" << "FF00FF";
    QTest::newRow("magenta") << 121 << "Magenta" << "FF00FF";
    QTest::newRow("start of bottom grid row") << 130 << "Bisque" << "FFE4C4";
    QTest::newRow("last") << 142 << "White" << "FFFFFF";
}

void ColorTableTest::storedRows()
{
    QFETCH(int, index);
    QTEST(NamedName(index), "name");
    QTEST(NamedCode(index), "code");
}

void ColorTableTest::everyCodeIsSixUpperHexDigitsOfItsComponents()
{
    // Checked before the loop, which indexes the table up to NamedCount.
    QCOMPARE(int(NamedColors().size()), 143);
    const QRegularExpression code(QStringLiteral("^[0-9A-F]{6}$"));
    for (int i = 0; i < NamedCount; ++i) {
        const NamedColor &c = NamedColors()[i];
        // The name is the failure message, so a bad row can be told from the others.
        QVERIFY2(code.match(QLatin1String(c.code)).hasMatch(), c.name);
        // Code and components are stored side by side, so both conversions are checked to catch a
        // row where one was changed without the other.
        QCOMPARE(ComponentsToCode(c.components), QLatin1String(c.code));
        QCOMPARE(CodeComponents(QLatin1String(c.code)), c.components);
    }
}

void ColorTableTest::namesAreUniqueApartFromCase()
{
    QSet<QString> seen;
    for (const NamedColor &c : NamedColors())
        seen.insert(QString::fromLatin1(c.name).toUpper());
    // The search by name ignores case, so of two names differing in case alone the second could
    // not be found. Such a pair would leave the set smaller than the table.
    QCOMPARE(seen.size(), NamedCount);
}

// Red changes fastest, then green, then blue, each over six levels 51 apart, so the index is red +
// 6 * green + 36 * blue in levels. Index 129 is 3 + 6 * 3 + 36 * 3, which gives 999999.
void ColorTableTest::safeColorsByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::newRow("0") << 0 << "000000";
    QTest::newRow("1") << 1 << "330000";
    QTest::newRow("5") << 5 << "FF0000";
    QTest::newRow("6") << 6 << "003300";
    QTest::newRow("35") << 35 << "FFFF00";
    QTest::newRow("36") << 36 << "000033";
    QTest::newRow("108") << 108 << "000099";
    QTest::newRow("129") << 129 << "999999";
    QTest::newRow("210") << 210 << "00FFFF";
    QTest::newRow("215") << 215 << "FFFFFF";
}

void ColorTableTest::safeColorsByIndex()
{
    QFETCH(int, index);
    QTEST(ComponentsToCode(SafeColor(index)), "code");
}

void ColorTableTest::findByName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index"); // -1: not found
    QTest::newRow("lower case") << "lightgoldenrodyellow" << 109;
    QTest::newRow("capitals") << "RED" << 112;
    QTest::newRow("mixed") << "cOrNfLoWeRbLuE" << 32;
    // Case is the one difference the search forgives. Blanks are neither trimmed nor added, so
    // Indigo fails without its stored blank and Red fails with an extra one.
    QTest::newRow("indigo without its blank") << "Indigo" << -1;
    QTest::newRow("indigo with its blank") << "Indigo " << 29;
    QTest::newRow("indian red without its blank") << "IndianRed" << -1;
    QTest::newRow("indian red with its blank") << "indianred " << 76;
    QTest::newRow("first of a shared code") << "aqua" << 14;
    QTest::newRow("second of a shared code") << "Cyan" << 15;
    QTest::newRow("darkorange any case") << "DarkOrange" << 114;
    QTest::newRow("blank before") << " Red" << -1;
    QTest::newRow("blank after") << "Red " << -1;
    QTest::newRow("part of a name") << "Dark" << -1;
    QTest::newRow("a code") << "FF0000" << -1;
}

void ColorTableTest::findByName()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    // No index is negative, so -1 can stand for an empty result in the table.
    QCOMPARE(FindNamedColor(text).value_or(-1), index);
}

void ColorTableTest::nearestNamed_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("index");
    QTest::newRow("aqua, never cyan") << 0 << 255 << 255 << 14;
    QTest::newRow("fuchsia, never magenta") << 255 << 0 << 255 << 120;
    // Two entries at the same distance must not depend on which is met last: the lower index is
    // kept.
    QTest::newRow("tie goes to the lower index") << 0 << 0 << 230 << 5;
    QTest::newRow("near black") << 1 << 2 << 3 << 0;
    QTest::newRow("exact cornflower") << 100 << 149 << 237 << 32;
    QTest::newRow("safe 333333") << 0x33 << 0x33 << 0x33 << 21;
    QTest::newRow("safe FFCC00") << 0xFF << 0xCC << 0x00 << 119;
    QTest::newRow("darkorange") << 0xFF << 0x80 << 0x00 << 114;
    QTest::newRow("white") << 255 << 255 << 255 << 142;
}

void ColorTableTest::nearestNamed()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QTEST(NearestNamedColor(red, green, blue), "index");
}

void ColorTableTest::nearestSafe_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("index");
    // Grey 128 is 25 from level 153 and 26 from 102, so it goes up to 999999. Grey 127 has these
    // distances the other way round and goes down to 666666, index 2 + 6 * 2 + 36 * 2 = 86.
    QTest::newRow("128 grey") << 128 << 128 << 128 << 129;
    QTest::newRow("127 grey") << 127 << 127 << 127 << 86;
    // The turning point between levels 0 and 51: 25 is nearer to 0, and 26 is nearer to 51.
    QTest::newRow("25 red") << 25 << 0 << 0 << 0;
    QTest::newRow("26 red") << 26 << 0 << 0 << 1;
    QTest::newRow("navy") << 0x00 << 0x00 << 0x80 << 108;
    QTest::newRow("dark green") << 0x00 << 0x64 << 0x00 << 12;
    // Green 128 goes to level 3, so the index is 5 + 6 * 3 = 23, the safe colour FF9900.
    QTest::newRow("darkorange's mix") << 0xFF << 0x80 << 0x00 << 23;
    QTest::newRow("white") << 255 << 255 << 255 << 215;
}

void ColorTableTest::nearestSafe()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QTEST(NearestSafeColor(red, green, blue), "index");
}

// The definition by threshold, checked against the lookups over a lattice of
// mixes that reaches every corner and many ties.
void ColorTableTest::nearestIsTheSmallestLargestDifferenceLowestIndexFirst()
{
    // Widens the threshold d one step at a time and returns the first entry whose three
    // differences are all below it. That entry has the smallest largest difference, and since the
    // indices are tried in rising order for each d, a tie goes to the lowest.
    const auto byThreshold = [](int count, auto entry, int r, int g, int b) {
        // The comparison is strict, so d = 0 matches nothing, an exact match is found at d = 1,
        // and 256 is needed to admit a difference of 255.
        for (int d = 0; d <= 256; ++d)
            for (int i = 0; i < count; ++i) {
                const Components c = entry(i);
                if (std::abs(r - c.red) < d && std::abs(g - c.green) < d
                    && std::abs(b - c.blue) < d)
                    return i;
            }
        // Reached if no entry fits even at 256, as with an empty table; no lookup result should
        // equal it.
        return -1;
    };
    // Gives the named table the same shape as SafeColor, a function from index to components, so
    // one search serves both.
    const auto named = [](int i) { return NamedColors()[i].components; };
    // The steps 17, 15 and 51 all divide 255, so both ends of each component are reached, with 16
    // * 18 * 6 = 1728 mixes in all.
    for (int r = 0; r <= 255; r += 17)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 51) {
                QCOMPARE(NearestNamedColor(r, g, b), byThreshold(NamedCount, named, r, g, b));
                QCOMPARE(NearestSafeColor(r, g, b), byThreshold(SafeCount, SafeColor, r, g, b));
            }
}

void ColorTableTest::textForms_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("decimal");
    // Red 10 needs a leading zero to stay two digits wide, or the later components would shift. As
    // a number the code is 10 * 65536 + 255 = 655615.
    QTest::newRow("padded digits") << 10 << 0 << 255 << "0A00FF" << "655615";
    QTest::newRow("green") << 0 << 255 << 0 << "00FF00" << "65280";
    QTest::newRow("white") << 255 << 255 << 255 << "FFFFFF" << "16777215";
    QTest::newRow("navy") << 0 << 0 << 128 << "000080" << "128";
    QTest::newRow("black") << 0 << 0 << 0 << "000000" << "0";
    QTest::newRow("red is the high byte") << 255 << 0 << 0 << "FF0000" << "16711680";
}

void ColorTableTest::textForms()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, code);
    QCOMPARE(ComponentsToCode(red, green, blue), code);
    QCOMPARE(CodeComponents(code), (Components{red, green, blue}));
    // Codes are written in capitals but must be readable in lower case too.
    QCOMPARE(CodeComponents(code.toLower()), (Components{red, green, blue}));
    // The decimal text is made from the code, not from the components, so it is the code's
    // hexadecimal value written in base ten.
    QTEST(DecimalText(code), "decimal");
}

KESTRIX_TEST_MAIN(ColorTableTest);
#include "tst_colortable.moc"
