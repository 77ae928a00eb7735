#include "charcodes.h"
#include "fieldfile.h"
#include "textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class FieldFileTest : public QObject
{
    Q_OBJECT
private slots:
    void writesFieldsWithCommasAndCrLf()
    {
        FieldWriter out;
        out.Integer(-5).String(QStringLiteral("a b")).Boolean(true).EndLine();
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
            while (auto field = in.ReadString())
                got << *field;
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
        QTest::newRow("fraction rounds to even") << "2.5" << 32 << true << qint64(2);
        QTest::newRow("letters") << "abc" << 32 << false << qint64(0);
        QTest::newRow("empty field") << "," << 32 << false << qint64(0);
        QTest::newRow("number with trailing text") << "12ab" << 32 << false << qint64(0);
    }

    void readsIntegersWithinTheirWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, bits);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        FieldReader in(text);
        const auto got = in.ReadInteger(bits);
        QCOMPARE(got.has_value(), ok);
        if (ok)
            QCOMPARE(*got, value);
    }

    void readsStayOnTheirLine()
    {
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
        QCOMPARE(in.ReadBoolean(), std::optional<bool>());
    }

    void savesInWindows1252WhenEveryCharacterFits()
    {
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
        f.close();
        QCOMPARE(TextFile::Read(path), std::optional<QString>(QStringLiteral("\u00c3\u00a9\u201c")));
        QVERIFY(!TextFile::Read(dir.filePath("missing.txt")));
    }
};

QTEST_GUILESS_MAIN(FieldFileTest)
#include "tst_fieldfile.moc"
