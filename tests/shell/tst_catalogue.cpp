/*
 * Checks the catalogue that ties each tool's tree key and caption to its window type, window class
 * and default size. The tree is walked category by category to pin down its order and to prove
 * that the window types run from 0 to 37 without gaps or repeats. Lookups by caption, key and type
 * are then checked against single entries, including input that must find nothing. The default
 * sizes live in static arrays that the tests share; initTestCase fills them before any test reads
 * them.
 */
#include "catalogue.h"
#include "testmain.h"

#include <QSet>
#include <QTest>

class CatalogueTest : public QObject
{
    Q_OBJECT
private slots:
    void keyOfCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::newRow("exact") << "Temperature" << "unit-temperature";
        QTest::newRow("any case") << "upper case" << "text-upper";
        // "Reverse" has to lead to text-reverse, although the tree also holds a code-reverse.
        QTest::newRow("exact wins over a longer caption") << "Reverse" << "text-reverse";
        QTest::newRow("own spelling") << "Occurence Counter" << "text-occurence";
        // "Math" is the caption of a category, and only the tools below the categories may be
        // found.
        QTest::newRow("a branch is no tool") << "Math" << "";
        QTest::newRow("part of a caption") << "Temp" << "";
        QTest::newRow("empty") << "" << "";
    }

    void keyOfCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, key);
        // No match becomes an empty string, which is what "" stands for in the rows.
        QCOMPARE(Catalogue::KeyOfCaption(caption).value_or(QString()), key);
    }

    // Qt Test runs this slot once ahead of the test functions, wherever it is declared. Without it
    // the size tests would read arrays that have not been filled.
    void initTestCase() { Catalogue::FillDefaultSizes(); }

    // Joins the tools of all categories into one list. Comparing lists checks the order as well as
    // the content, so moving an entry in the tree fails here.
    void categoriesAndLeavesInTreeOrder()
    {
        QStringList categories;
        QStringList leaves;
        for (const auto &c : Catalogue::Categories()) {
            categories << QStringLiteral("%1=%2").arg(c.key, c.caption);
            for (const auto &t : Catalogue::ToolsOf(QLatin1String(c.key)))
                leaves << QLatin1String(t.treeKey);
        }
        QCOMPARE(categories, (QStringList{"math=Math", "text=Text", "unit=Unit Conversions",
                                          "code=Codes", "prog=Programming", "cal=Calendar",
                                          "misc=Miscellaneous"}));
        // A key's prefix does not tell its category: math-angle stands among the unit tools, and
        // no category is called "sci".
        QCOMPARE(leaves,
                 (QStringList{"math-bases", "math-polar", "math-lcm", "math-gcf", "math-prime",
                              "math-happy", "text-upper", "text-lower", "text-reverse",
                              "text-replace", "text-occurence", "text-stats", "sci-speed",
                              "sci-distance", "sci-mass", "sci-time", "math-angle", "unit-volume",
                              "unit-temperature", "unit-cooking", "code-reverse", "code-leet",
                              "code-number", "code-piglatin", "prog-break", "prog-forum",
                              "prog-color", "prog-keycodes", "prog-ascii", "prog-binary",
                              "prog-nesting", "cal-weekday", "cal-yearday", "cal-yearweek",
                              "cal-timebetween", "cal-timeuntil", "misc-list", "misc-suggest"}));
    }

    void everyWindowTypeStandsOnceInTheTree()
    {
        QSet<int> types;
        int count = 0;
        for (const auto &c : Catalogue::Categories())
            for (const auto &t : Catalogue::ToolsOf(QLatin1String(c.key))) {
                // A number used twice would be counted twice but stored once, leaving the set
                // smaller than the count.
                types.insert(TypeNumber(t.windowType));
                ++count;
            }
        QCOMPARE(count, 38);
        QCOMPARE(types.size(), 38);
        // 38 different numbers with lowest 0 and highest 37 can only be 0 to 37, each once. The
        // size check above also makes sure that the set is not empty before the iterators are
        // dereferenced.
        QCOMPARE(*std::min_element(types.begin(), types.end()), 0);
        QCOMPARE(*std::max_element(types.begin(), types.end()), 37);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("type");
        // Several tools may share a class: types 21, 35, 36 and 37 all open frmConvert2, so the
        // type is what tells them apart.
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("upper") << "text-upper" << 0 << "frmConvert1";
        QTest::newRow("angles under units") << "math-angle" << 21 << "frmConvert2";
        QTest::newRow("cooking") << "unit-cooking" << 35 << "frmConvert2";
        QTest::newRow("volume") << "unit-volume" << 36 << "frmConvert2";
        QTest::newRow("temperature") << "unit-temperature" << 37 << "frmConvert2";
        QTest::newRow("bases") << "math-bases" << 26 << "frmMath3";
        QTest::newRow("happy") << "math-happy" << 27 << "frmMath4";
        QTest::newRow("checklist") << "misc-list" << 33 << "frmTasks";
        QTest::newRow("binary") << "prog-binary" << 14 << "frmBinaryCalculator";
    }

    void lookups()
    {
        QFETCH(QString, key);
        QFETCH(int, type);
        QFETCH(QString, windowClass);
        const auto ref = Catalogue::LookupKey(key);
        // Has to come before the result is dereferenced below, as an unknown key gives an empty
        // one.
        QVERIFY(ref);
        QCOMPARE(ref->windowType, type);
        QCOMPARE(ref->windowClass, windowClass);
        QCOMPARE(Catalogue::ClassOf(type), windowClass);
    }

    void categoryAndUnknownKeysAreNoTools()
    {
        QVERIFY(!Catalogue::LookupKey("unit"));
        QVERIFY(!Catalogue::LookupKey("Text-Upper")); // keys are case-sensitive
        QVERIFY(!Catalogue::LookupKey(""));
        // 38 is the first number past the last tool and -1 the first below; both must give an
        // empty name.
        QVERIFY(Catalogue::ClassOf(38).isEmpty());
        QVERIFY(Catalogue::ClassOf(-1).isEmpty());
    }

    void defaultSizes()
    {
        QCOMPARE(Catalogue::DefaultWidth[0], 5500);
        QCOMPARE(Catalogue::DefaultHeight[0], 4176);
        QCOMPARE(Catalogue::DefaultWidth[12], 4704);
        QCOMPARE(Catalogue::DefaultHeight[12], 1296);
        QCOMPARE(Catalogue::DefaultWidth[37], 5664);
        // A width of 0 marks a type without a default size.
        for (int type : {16, 33, 34})
            QCOMPARE(Catalogue::DefaultWidth[type], 0);
        // The arrays reach beyond the tools in use, at least to index 100, and the spare entries
        // must stay 0.
        for (int type = 38; type <= 100; ++type) {
            QCOMPARE(Catalogue::DefaultWidth[type], 0);
            QCOMPARE(Catalogue::DefaultHeight[type], 0);
        }
    }

    void appliedSizeCorrectsForTheCaptionHeight_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("caption");
        QTest::addColumn<double>("tpp");
        QTest::addColumn<int>("height"); // -1: no default size
        // The stored heights allow for a 24 px caption; the difference is applied at tpp units to
        // the pixel. For type 0 with 19 px that is 4176 + (19 - 24) * 15 = 4101.
        QTest::newRow("19 px caption") << 0 << 19 << 15.0 << 4101;
        QTest::newRow("24 px caption") << 0 << 24 << 15.0 << 4176;
        // Six pixels more than 24, at 10 units each, add 60, so the stored height behind 3660 is
        // 3600.
        QTest::newRow("30 px caption at 144 dpi") << 22 << 30 << 10.0 << 3660;
        QTest::newRow("nesting has none") << 16 << 19 << 15.0 << -1;
        QTest::newRow("checklist has none") << 33 << 19 << 15.0 << -1;
        QTest::newRow("suggest has none") << 34 << 19 << 15.0 << -1;
    }

    void appliedSizeCorrectsForTheCaptionHeight()
    {
        QFETCH(int, type);
        QFETCH(int, caption);
        QFETCH(double, tpp);
        QFETCH(int, height);
        const auto size = Catalogue::AppliedDefaultSize(type, caption, tpp);
        // An expected -1 means that no size may come back at all, not even one of zero.
        QCOMPARE(size.has_value(), height >= 0);
        if (size) {
            // Only the height depends on the caption; the width is passed on as stored.
            QCOMPARE(size->width, Catalogue::DefaultWidth[type]);
            QCOMPARE(size->height, height);
        }
    }
};

KESTRIX_TEST_MAIN(CatalogueTest);
#include "tst_catalogue.moc"
