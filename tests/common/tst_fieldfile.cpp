/*
 * Checks the writing and reading of comma-separated fields and the encoding of the text files. The
 * writer puts strings in quotes and booleans between number signs, and ends a line with CR LF. The
 * reader takes fields in order from one text and returns no value when a field doesn't fit the
 * type asked for or the line has no more fields; it moves to the next line only when told to.
 * Files are saved in Windows-1252 if the text fits, otherwise in UTF-8 with a byte order mark, and
 * the mark decides how a file is read back.
 */
#include "charcodes.h"
#include "fieldfile.h"
#include "testmain.h"
#include "textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

class FieldFileTest : public QObject
{
    Q_OBJECT
private slots:
    void writesFieldsWithCommasAndCrLf()
    {
        FieldWriter out;
        out.Integer(-5).String(QStringLiteral("a b")).Boolean(true).EndLine();
        // A null string is written as a pair of quotes, so the field still takes its place in the
        // line. The new line starts without a comma.
        out.String(QString()).Boolean(false).EndLine();
        QCOMPARE(out.Text(), QStringLiteral("-5,\"a b\",#TRUE#\r\n\"\",#FALSE#\r\n"));
    }

    void readsFieldsAsOneStream_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected"); // read as strings, in order
        QTest::newRow("quoted with comma") << QStringLiteral("\"a,b\",c\r\n")
                                           << QStringList{"a,b", "c"};
        QTest::newRow("blanks before fields") << QStringLiteral("  x,\t\"y\"\r\n")
                                              << QStringList{"x", "y"};
        QTest::newRow("line end ends a field") << QStringLiteral("1\r\n2\n3\r4")
                                               << QStringList{"1", "2", "3", "4"};
        QTest::newRow("text after closing quote is dropped")
            << QStringLiteral("\"a\"junk,b") << QStringList{"a", "b"};
        // Inside quotes a comma or line end is plain text, so without a closing quote the rest of
        // the input, CR LF included, becomes one field.
        QTest::newRow("unclosed quote runs to the end")
            << QStringLiteral("\"abc,def\r\n") << QStringList{"abc,def\r\n"};
        QTest::newRow("empty quoted") << QStringLiteral("\"\",\"\"") << QStringList{"", ""};
    }

    void readsFieldsAsOneStream()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        FieldReader in(text);
        QStringList got;
        while (!in.AtEnd()) {
            // Stops at the end of the line, not of the text. An empty field is a value too and
            // doesn't end the loop, since the optional is tested and not the string.
            while (auto field = in.ReadString())
                got << *field;
            // Without this step the reads would stay at the first line end and the outer loop
            // would not finish.
            in.NextLine();
        }
        QCOMPARE(got, expected);
    }

    void readsIntegersWithinTheirWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << "2460" << 16 << true << qint64(2460);
        QTest::newRow("negative") << "-120" << 32 << true << qint64(-120);
        QTest::newRow("16-bit top") << "32767" << 16 << true << qint64(32767);
        QTest::newRow("16-bit overflow") << "32768" << 16 << false << qint64(0);
        QTest::newRow("32-bit overflow") << "2147483648" << 32 << false << qint64(0);
        // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
        QTest::newRow("fraction rounds to even") << "2.5" << 32 << true << qint64(2);
        QTest::newRow("letters") << "abc" << 32 << false << qint64(0);
        QTest::newRow("empty field") << "," << 32 << false << qint64(0);
        QTest::newRow("number with trailing text") << "12ab" << 32 << false << qint64(0);
        QTest::newRow("16-bit bottom") << "-32768" << 16 << true << qint64(-32768);
        QTest::newRow("16-bit underflow") << "-32769" << 16 << false << qint64(0);
        QTest::newRow("64-bit top") << "9223372036854775807" << 64 << true
                                    << std::numeric_limits<qint64>::max();
        QTest::newRow("64-bit bottom") << "-9223372036854775808" << 64 << true
                                       << std::numeric_limits<qint64>::min();
        QTest::newRow("64-bit overflow") << "9223372036854775808" << 64 << false << qint64(0);
        // The range is checked after rounding: the half goes up to the even 9223372036854775808,
        // one more than 64 bits hold.
        QTest::newRow("64-bit overflow by rounding") << "9223372036854775807.5" << 64 << false
                                                     << qint64(0);
        // This is 2 to the power of 53 plus 1, the first whole number a double can't hold; a
        // detour through double would give ...992.
        QTest::newRow("exact beyond double precision") << "9007199254740993" << 64 << true
                                                       << qint64(9007199254740993);
        QTest::newRow("twenty digits") << "10000000000000000000" << 64 << false << qint64(0);
        QTest::newRow("odd half rounds up") << "3.5" << 32 << true << qint64(4);
        QTest::newRow("negative half to even") << "-2.5" << 32 << true << qint64(-2);
        // As a double this would be exactly 2.5 and round to 2, so the digits themselves must
        // decide.
        QTest::newRow("just above half") << "2.5000000000000000001" << 32 << true << qint64(3);
        QTest::newRow("half of one") << "0.5" << 32 << true << qint64(0);
        QTest::newRow("leading point") << ".6" << 32 << true << qint64(1);
        QTest::newRow("trailing point") << "7." << 32 << true << qint64(7);
        QTest::newRow("plus sign") << "+7" << 32 << true << qint64(7);
        QTest::newRow("negative zero") << "-0" << 32 << true << qint64(0);
        QTest::newRow("exponent") << "1.5E3" << 32 << true << qint64(1500);
        QTest::newRow("exponent makes a half") << "25e-1" << 32 << true << qint64(2);
        // The exponent has twenty digits and fits no 64-bit integer, yet the value is well
        // defined: practically zero here, too large in the next row, and exactly zero if the
        // digits before it are zero.
        QTest::newRow("tiny") << "1e-99999999999999999999" << 32 << true << qint64(0);
        QTest::newRow("huge exponent") << "1e99999999999999999999" << 64 << false << qint64(0);
        QTest::newRow("zero with huge exponent") << "0e99999999999999999999" << 16 << true << qint64(0);
        QTest::newRow("blanks around") << "  42 \t" << 32 << true << qint64(42);
        QTest::newRow("blank inside") << "4 2" << 32 << false << qint64(0);
        QTest::newRow("sign alone") << "-" << 32 << false << qint64(0);
        QTest::newRow("point alone") << "." << 32 << false << qint64(0);
        QTest::newRow("exponent without digits") << "1e+" << 32 << false << qint64(0);
        QTest::newRow("double sign") << "--1" << 32 << false << qint64(0);
        // Unicode counts this character as a digit, so QChar::isDigit would accept it; only 0 to 9
        // are allowed.
        QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0661") << 32 << false << qint64(0);
        // Long runs are read in one pass, however they end.
        const qsizetype run = 10'000'000;
        QTest::newRow("long run of digits then a letter") << QString(run, u'9') + u'x' << 32 << false
                                                          << qint64(0);
        QTest::newRow("long run of zeros then a digit") << QString(run, u'0') + u'7' << 32 << true
                                                        << qint64(7);
        QTest::newRow("long fraction below half") << "2.4" + QString(run, u'9') << 32 << true
                                                  << qint64(2);
        // The last of ten million digits decides: without the final 1 this is an exact half and
        // gives 2, with it 3. No digit may be cut off unseen.
        QTest::newRow("long fraction above half") << "2.5" + QString(run, u'0') + u'1' << 32
                                                  << true << qint64(3);
        QTest::newRow("long run of exponent digits") << "1e-" + QString(run, u'9') << 32 << true
                                                     << qint64(0);
    }

    void readsIntegersWithinTheirWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, bits);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        FieldReader in(text);
        const auto got = in.ReadInteger(bits);
        // Compared first, so that a missing value ends the test here and the dereference below is
        // reached only with a value present.
        QCOMPARE(got.has_value(), ok);
        if (ok)
            QCOMPARE(*got, value);
    }

    void readsStayOnTheirLine()
    {
        // The three lines cover a field of the wrong type, a trailing comma and a last line
        // without a line end. Since -1 is not among the expected numbers, it marks a missing value
        // below.
        FieldReader in(QStringLiteral("x,7\r\n8,\r\n9"));
        QVERIFY(!in.ReadInteger()); // a failed field is consumed
        QCOMPARE(in.ReadInteger().value_or(-1), qint64(7));
        QVERIFY(!in.ReadInteger()); // nothing more on this line
        in.NextLine();
        QCOMPARE(in.ReadInteger().value_or(-1), qint64(8));
        QCOMPARE(in.ReadString(), std::optional<QString>(QString())); // after a trailing comma
        QVERIFY(!in.ReadString());
        in.NextLine();
        QCOMPARE(in.ReadInteger().value_or(-1), qint64(9));
        QVERIFY(in.AtEnd());
    }

    void readsBooleans()
    {
        FieldReader in(QStringLiteral("#TRUE#,#FALSE#,true"));
        QCOMPARE(in.ReadBoolean(), std::optional<bool>(true));
        QCOMPARE(in.ReadBoolean(), std::optional<bool>(false));
        // The bare word true lacks the number signs and is no boolean.
        QCOMPARE(in.ReadBoolean(), std::optional<bool>());
    }

    void savesInWindows1252WhenEveryCharacterFits()
    {
        // The directory is deleted when dir goes out of scope. The QFile is declared later, so it
        // is destroyed and closed before that.
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        QVERIFY(TextFile::Save(path, QStringLiteral("caf\u00e9 \u20ac\r\n")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("caf\xE9 \x80\r\n"));
        QCOMPARE(TextFile::Read(path), std::optional<QString>(QStringLiteral("caf\u00e9 \u20ac\r\n")));
    }

    void savesUtf8WithMarkWhenACharacterDoesNotFit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("b.txt");
        // The first two letters don't exist in Windows-1252. The choice is made for the whole
        // file, so the last letter, which does fit, is also written as two UTF-8 bytes.
        const QString text = QStringLiteral("\u03c0 \u0416 caf\u00e9");
        QVERIFY(TextFile::Save(path, text));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF") + text.toUtf8());
        QCOMPARE(TextFile::Read(path), std::optional<QString>(text));
    }

    void readsAFileWithoutMarkAsWindows1252()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("c.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xC3\xA9\x93"); // UTF-8 bytes without a mark are taken as 8-bit codes
        // Writes out the buffered bytes; before that, Read might find the file empty.
        f.close();
        QCOMPARE(TextFile::Read(path), std::optional<QString>(QStringLiteral("\u00c3\u00a9\u201c")));
        QVERIFY(!TextFile::Read(dir.filePath("missing.txt")));
    }
};

KESTRIX_TEST_MAIN(FieldFileTest);
#include "tst_fieldfile.moc"
