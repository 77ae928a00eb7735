// Breaking and indenting by nesting definitions, reading definition files,
// listing them, and the definitions that ship with the program.
#include "nesting.h"
#include "nestingfile.h"
#include "testmain.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Records written as a definition file; the reading itself is tested below.
QList<NestingRecord> records(const QString &definition)
{
    // A failed parse still returns the records read before the failure. Going on with those would
    // test another definition than the row shows, so a definition that does not read ends the
    // whole program.
    const NestingFile::Parsed parsed = NestingFile::Parse(definition);
    if (!parsed.ok)
        qFatal("test definition does not read: %s", qPrintable(definition));
    return parsed.records;
}

// Lets the rows be written with plain line feeds. It replaces every line feed, so a text that
// already holds full line ends must not be passed in: its pairs would get a second carriage
// return.
QString crLf(QString text) { return text.replace(u"\n"_s, u"\r\n"_s); }

// The fields are keyword, level change, required text, excluded text and the no-break flag. A
// change of 1 indents the lines after its own, -1 takes a level back from its own line on, and 2
// leaves the level alone. A 0, used further down, sets only its own line one level back. A level
// is three spaces wide.
const QString Example = u"\";\",2,\"\",\"\",#TRUE#\r\n"
                        u"\"{\",1,\"\",\"\",#FALSE#\r\n"
                        u"\"}\",-1,\"\",\"\",#FALSE#\r\n"_s;

// Takes the fields in the order of the definition file. The defaults describe a record without
// required or excluded text that does break the line before its keyword.
NestingRecord record(const QString &keyword, qint16 change, const QString &required = {},
                     const QString &excluded = {}, bool noBreak = false)
{
    return {keyword, change, required, excluded, noBreak};
}

} // namespace

// Covers the indenter, the reader of definition files, the listing of a folder and the shipped
// definitions. The indent rows build their records through the reader, so a fault in the reader
// can make them fail too; look at the parse slots first when both break.
class NestingTest : public QObject
{
    Q_OBJECT

private slots:
    // Pins the default locale, so that code asking for it gives the same result whatever the
    // settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void indent_data();
    void indent();
    void keywordPositionsAre16Bit_data();
    void keywordPositionsAre16Bit();
    void runawayNestingStopsTheResult();

    void parse_data();
    void parse();
    void parseKeepsRecordsBeforeAFailure_data();
    void parseKeepsRecordsBeforeAFailure();

    void listTypes();
    void listTypesOfAMissingFolder();

    void shippedDefinitions_data();
    void shippedDefinitions();
};

// Definitions are written with full line ends, while input and expected text use plain line feeds
// that indent() converts.
void NestingTest::indent_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // The first line breaks before its brace, and "int f()" is dropped because it matches no
    // record. The second line breaks before both braces into three lines at level 1. In "{b();"
    // both the semicolon and the brace match; the brace comes later in the definition, so the line
    // opens level 2. The next line closes it again and stands at three spaces.
    QTest::newRow("worked example")
        << Example << u"int f() {\na = 1; if (x) {b();}\n}"_s
        << u"{\n   a = 1; if (x)\n   {b();\n   }\n}\n"_s;
    QTest::newRow("empty input") << Example << QString() << QString();
    // The level never drops below 0. Had the two closing lines taken it to -2, the x after the
    // opening brace would not be indented by three spaces.
    QTest::newRow("a closing line at level 0 stays there")
        << Example << u"}\n}\n{\nx;"_s << u"}\n}\n{\n   x;\n"_s;
    const QString middle = u"\"\",2,\"\",\"\",#TRUE#\r\n\"else\",0,\"\",\"\",#TRUE#\r\n"
                           u"\"if\",1,\"\",\"\",#TRUE#\r\n\"end\",-1,\"\",\"\",#TRUE#\r\n"_s;
    // The first else stands at level 0 and cannot move back. The second one is written at level 0
    // while level 1 stays in force, so z is indented again.
    QTest::newRow("a middle line at level 0 gets no indentation")
        << middle << u"else\nx\nif\ny\nelse\nz\nend\nw"_s
        << u"else\nx\nif\n   y\nelse\n   z\nend\nw\n"_s;
    QTest::newRow("keywords whatever their case, result in lower case")
        << u"\"\",2,\"\",\"\",#TRUE#\r\n\"BEGIN\",1,\"\",\"\",#TRUE#\r\n\"End\",-1,\"\",\"\",#TRUE#"_s
        << u"Begin\nWriteLn(X);\nEND"_s << u"begin\n   writeln(x);\nend\n"_s;
    // Of the four lines only the one with the semicolon matches a record, and it is written
    // without its outer spaces.
    QTest::newRow("lines that match nothing are dropped")
        << Example << u"int x\n\n  ;  \nfoo"_s << u";\n"_s;
    QTest::newRow("only spaces are trimmed, tabs stay")
        << u"\"x\",2,\"\",\"\",#TRUE#"_s << u"  \tx\t  \n x "_s << u"\tx\t\nx\n"_s;
    QTest::newRow("break before a keyword inside a line")
        << Example << u"a { b } c"_s << u"{ b\n} c\n"_s;
    // In "xaxbxab" the first a stands at position 2 and the first b at 4, which gives x, ax and
    // bxab. The later a and b cause no break, and the x is dropped because it matches neither
    // record.
    QTest::newRow("each record breaks before its own first keyword")
        << u"\"b\",2,\"\",\"\",#FALSE#\r\n\"a\",2,\"\",\"\",#FALSE#"_s << u"xaxbxab"_s
        << u"ax\nbxab\n"_s;
    QTest::newRow("no break before a no-break keyword inside a line")
        << u"\"x\",2,\"\",\"\",#TRUE#\r\n\"y\",2,\"\",\"\",#TRUE#"_s << u"axb ya"_s
        << u"axb ya\n"_s;
    // The result has no blank line: an empty line holds no x, and lines that match nothing are not
    // written.
    QTest::newRow("a no-break keyword at position 1 adds only an empty line")
        << u"\"x\",1,\"\",\"\",#TRUE#"_s << u"xa\nxb"_s << u"xa\n   xb\n"_s;
    // The first occurrence decides where a keyword stands.
    QTest::newRow("required text at or after the keyword")
        << u"\"\",2,\"\",\"\",#TRUE#\r\n\"if\",1,\"then\",\"\",#TRUE#"_s
        << u"if a then\nb\nthen if c\nd"_s << u"if a then\n   b\n   then if c\n   d\n"_s;
    // In "end if" the first end stands before the keyword, so the exclusion does not apply and the
    // line opens a level. In "if x end" it stands after the keyword, so the record is ruled out
    // and the empty keyword keeps the level.
    QTest::newRow("excluded text at or after the keyword")
        << u"\"\",2,\"\",\"\",#TRUE#\r\n\"if\",1,\"\",\"end\",#TRUE#"_s
        << u"end if\na\nif x end\nb"_s << u"end if\n   a\n   if x end\n   b\n"_s;
    // All three records match "{ }", and the third one leaves the level alone, so the line stays
    // at level 1. In "x }" only the closing record matches, which brings the level back to 0.
    QTest::newRow("the last matching record in file order decides")
        << u"\"{\",1,\"\",\"\",#TRUE#\r\n\"}\",-1,\"\",\"\",#TRUE#\r\n\"{\",2,\"}\",\"\",#TRUE#"_s
        << u"{\n{ }\nx }"_s << u"{\n   { }\nx }\n"_s;
    // Such a record serves as a catch-all. Other definitions here put it first, so that any later
    // record that matches overrides it.
    QTest::newRow("an empty keyword matches every line but an empty one")
        << u"\"\",2,\"\",\"\",#FALSE#"_s << u"a\n\nb"_s << u"a\nb\n"_s;
    // Keywords that stand inside a longer one, or right after a false start.
    QTest::newRow("keywords inside other keywords")
        << u"\"\",2,\"\",\"\",#TRUE#\r\n\"bc\",1,\"\",\"\",#TRUE#\r\n\"aab\",1,\"\",\"\",#TRUE#\r\n"
           u"\"abcd\",2,\"\",\"\",#TRUE#\r\n\"z\",-1,\"\",\"\",#TRUE#"_s
        << u"abce\naaab\nq\nz\nz"_s << u"abce\n   aaab\n      q\n   z\nz\n"_s;
    // In "xacd" the keyword xac at position 1 and cd at position 3 share the c. Both must be
    // found, since cd comes later in the definition and opens the level; a search that resumed
    // behind xac would miss it.
    QTest::newRow("a keyword after two false starts")
        << u"\"\",2,\"\",\"\",#TRUE#\r\n\"xac\",2,\"\",\"\",#TRUE#\r\n\"ab\",2,\"\",\"\",#TRUE#\r\n"
           u"\"cd\",1,\"\",\"\",#TRUE#\r\n\"z\",-1,\"\",\"\",#TRUE#"_s
        << u"xacd\nq\nz"_s << u"xacd\n   q\nz\n"_s;
    QTest::newRow("a lone carriage return stays inside its line")
        << u"\"\",2,\"\",\"\",#TRUE#"_s << u"a\rb\nc"_s << u"a\rb\nc\n"_s;
}

void NestingTest::indent()
{
    QFETCH(QString, definition);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The definition goes in unconverted because its rows already hold full line ends.
    QCOMPARE(IndentByNesting(crLf(input), records(definition)), crLf(expected));
}

void NestingTest::keywordPositionsAre16Bit_data()
{
    QTest::addColumn<int>("spaces");
    QTest::addColumn<QString>("expected");
    // The second line's x stands at position spaces + 1.
    QTest::newRow("position 32,767") << 32766 << u"x1\nx2\nx3\n"_s;
    // The largest signed 16-bit value is 32,767, so this position is one too far. The line written
    // before stays in the result, but neither the failing line nor the one after it follows.
    QTest::newRow("position 32,768 stops the conversion") << 32767 << u"x1\n"_s;
}

void NestingTest::keywordPositionsAre16Bit()
{
    QFETCH(int, spaces);
    QFETCH(QString, expected);
    // The leading spaces count towards the position of the keyword although they are trimmed from
    // the written line, which is why x2 appears without them.
    const QString input = u"x1\r\n"_s + QString(spaces, u' ') + u"x2\r\nx3"_s;
    QCOMPARE(IndentByNesting(input, {record(u"x"_s, 2, {}, {}, true)}), crLf(expected));
}

// The result has a size limit, and reaching it must leave a usable beginning made of whole lines.
void NestingTest::runawayNestingStopsTheResult()
{
    // Every line opens a level and none closes one: line k is indented 3k
    // spaces, so the whole result would need billions of characters.
    const int lines = 40000;
    const QString input = u"{\r\n"_s.repeated(lines);
    const QString result = IndentByNesting(input, {record(u"{"_s, 1, {}, {}, true)});
    QVERIFY(result.size() <= NestingMaxResult);
    // The text ends with a line end, so splitting gives an empty last part, which is skipped here.
    const QStringList written = result.split(u"\r\n"_s, Qt::SkipEmptyParts);
    // A thousand lines already take 1,501,500 characters with their line ends, so this shows that
    // the limit does not cut in early. The next check shows that it did cut.
    QVERIFY(written.size() > 1000);
    QVERIFY(written.size() < lines);
    for (qsizetype k = 0; k < written.size(); ++k)
        QCOMPARE(written[k].size(), 3 * k + 1);
}

void NestingTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<NestingRecord>>("expected");

    // The rows that use this record spell it in different layouts and must all read alike.
    const NestingRecord ifThen = record(u"if"_s, 1, u"then"_s, {}, false);
    QTest::newRow("one record on a line")
        << u"\"if\",1,\"then\",\"\",#FALSE#\r\n"_s << QList{ifThen};
    QTest::newRow("last line without a line end")
        << u"\"if\",1,\"then\",\"\",#FALSE#"_s << QList{ifThen};
    // A line end separates fields just as a comma does. A record is complete after its five
    // fields, not at the end of a line.
    QTest::newRow("one field a line")
        << u"\"if\"\r\n1\r\n\"then\"\r\n\"\"\r\n#FALSE#\r\n"_s << QList{ifThen};
    // A line end after a comma adds no empty field, and the flag is read in any case.
    QTest::newRow("blank lines and blanks between fields")
        << u"\r\n  \"if\" , 1 ,\r\n\r\n\t\"then\",\"\" ,  #false#  \r\n\r\n  \r\n"_s << QList{ifThen};
    QTest::newRow("lone line feeds and carriage returns")
        << u"\"if\",1\n\"then\",\"\"\r#FALSE#\n"_s << QList{ifThen};
    // The level may carry a plus sign, and nothing between two commas is an empty text.
    QTest::newRow("unquoted texts lose their outer blanks")
        << u"  if  ,+1, then ,,#False#"_s << QList{ifThen};
    QTest::newRow("a quoted text keeps blanks and commas")
        << u"\" a, b \",-1,\",\",\" \",#TRUE#"_s
        << QList{record(u" a, b "_s, -1, u","_s, u" "_s, true)};
    // The comma before the line end must not start a new record with an empty keyword.
    QTest::newRow("a comma after the last field")
        << u"\"a\",0,\"\",\"\",#TRUE#,\r\n\"b\",2,\"\",\"\",#FALSE#\r\n"_s
        << QList{record(u"a"_s, 0, {}, {}, true), record(u"b"_s, 2)};
    // Both ends of the signed 16-bit range are accepted, and leading zeros are ignored, so -0007
    // reads as -7.
    QTest::newRow("16-bit limits")
        << u"\"a\",32767,\"\",\"\",#TRUE#\r\n\"b\",-32768,\"\",\"\",#TRUE#\r\n\"c\",-0007,\"\",\"\",#TRUE#"_s
        << QList{record(u"a"_s, 32767, {}, {}, true), record(u"b"_s, -32768, {}, {}, true),
                 record(u"c"_s, -7, {}, {}, true)};
    // The _s literal takes its length from the literal itself, so the text goes on behind the nul
    // character.
    QTest::newRow("characters beyond Latin-1 and nul")
        << u"\"\u20AC\0x\",1,\"\",\"\",#TRUE#"_s << QList{record(u"\u20AC\0x"_s, 1, {}, {}, true)};
}

void NestingTest::parse()
{
    QFETCH(QString, text);
    QFETCH(QList<NestingRecord>, expected);
    const NestingFile::Parsed parsed = NestingFile::Parse(text);
    QVERIFY(parsed.ok);
    // Lines are counted from 1, so 0 can mean that nothing failed.
    QCOMPARE(parsed.failedLine, 0);
    QCOMPARE(parsed.records, expected);
}

// The column kept is the number of complete records before the fault, and line is the 1-based line
// on which reading gave up.
void NestingTest::parseKeepsRecordsBeforeAFailure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("line");

    const QString good = u"\"{\",1,\"\",\"\",#FALSE#\r\n"_s;
    // A definition needs at least one record, so an empty text is a failure and not an empty list.
    QTest::newRow("empty file") << QString() << 0 << 1;
    QTest::newRow("only blank lines") << u"\r\n  \r\n\t\r\n"_s << 0 << 4;
    QTest::newRow("record cut short") << good + u"\"}\",-1,\"\""_s << 1 << 2;
    QTest::newRow("record cut short after a comma") << good + u"\"}\",-1,"_s << 1 << 2;
    QTest::newRow("flag missing") << good + good + u"\"}\",-1,\"\",\"\"\r\n"_s << 2 << 4;
    // One above the 16-bit maximum has to fail and must not wrap round to a negative level; the
    // next row checks the other end.
    QTest::newRow("level above 16 bits") << good + u"\"}\",32768,\"\",\"\",#TRUE#"_s << 1 << 2;
    QTest::newRow("level below 16 bits") << good + u"\"}\",-32769,\"\",\"\",#TRUE#"_s << 1 << 2;
    // The number is too large for a 64-bit integer as well, so converting first and checking the
    // range afterwards would not do unless the overflow is noticed.
    QTest::newRow("long digit run") << u"\"}\",99999999999999999999999,\"\",\"\",#TRUE#"_s << 0 << 1;
    QTest::newRow("level not a number") << good + u"\"}\",one,\"\",\"\",#TRUE#"_s << 1 << 2;
    QTest::newRow("level with a fraction") << u"\"}\",1.5,\"\",\"\",#TRUE#"_s << 0 << 1;
    // An empty text field is allowed, but an empty level is not taken as 0.
    QTest::newRow("level left empty") << u"\"}\",,\"\",\"\",#TRUE#"_s << 0 << 1;
    QTest::newRow("quoted level") << u"\"}\",\"1\",\"\",\"\",#TRUE#"_s << 0 << 1;
    QTest::newRow("flag misspelt") << good + u"\"}\",-1,\"\",\"\",#YES#"_s << 1 << 2;
    QTest::newRow("quote never closed") << good + u"\"},-1,\"\",\"\",#TRUE#"_s << 1 << 2;
    QTest::newRow("quote closed on the next line")
        << good + u"\"}\r\n\",-1,\"\",\"\",#TRUE#"_s << 1 << 2;
    QTest::newRow("text after a closing quote") << good + u"\"}\"x,-1,\"\",\"\",#TRUE#"_s << 1 << 2;
    QTest::newRow("binary junk") << u"\0\x01\xff\xfe\"\x7f,\0\r\n\xe9\x80"_s << 0 << 1;
    QTest::newRow("one long junk field") << QString(200000, u'\x01') << 0 << 1;
    QTest::newRow("a long run of quotes") << QString(200001, u'"') << 0 << 1;
    QTest::newRow("a long run of commas") << QString(200000, u',') << 0 << 1;
}

void NestingTest::parseKeepsRecordsBeforeAFailure()
{
    QFETCH(QString, text);
    QFETCH(int, kept);
    QFETCH(int, line);
    const NestingFile::Parsed parsed = NestingFile::Parse(text);
    QVERIFY(!parsed.ok);
    QCOMPARE(parsed.records.size(), kept);
    // A half-read record must not slip into the list, so the kept ones are compared with the good
    // record as well as counted.
    for (const NestingRecord &r : parsed.records)
        QCOMPARE(r, record(u"{"_s, 1));
    QCOMPARE(parsed.failedLine, line);
}

void NestingTest::listTypes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Inside a lambda a failed QVERIFY returns from the lambda only. The test is marked as failed,
    // but the lines after the call still run.
    auto touch = [&](const QString &name) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    // A.txt and a.txt can only both exist where file names are case-sensitive. The capital ending,
    // the longer ending, the other ending and the hidden file must not be listed.
    for (const QString &name : {u"b.txt"_s, u"A.txt"_s, u"C and C++.txt"_s, u"a.txt"_s,
                                u"upper.TXT"_s, u"notes.txt.bak"_s, u"d.dat"_s, u".hidden.txt"_s})
        touch(name);
    QVERIFY(QDir(dir.path()).mkdir(u"folder.txt"_s));
    // A named pipe has a fitting name but is no regular file; opening one to read would normally
    // wait for a writer.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(u"pipe.txt"_s)).constData(), 0600) == 0);
    // The target of this link does not exist, so it must be left out, while the link made next
    // leads to a regular file and counts.
    QVERIFY(QFile::link(dir.filePath(u"gone"_s), dir.filePath(u"broken.txt"_s)));
    QVERIFY(QFile::link(dir.filePath(u"b.txt"_s), dir.filePath(u"linked.txt"_s)));

    QString error = u"untouched"_s;
    const std::optional<QStringList> types = NestingFile::ListTypes(dir.path(), &error);
    QVERIFY(types);
    // The names come without their ending and sorted without regard to case. By character code,
    // the C entry would stand before the small a.
    QCOMPARE(*types, (QStringList{u"A"_s, u"a"_s, u"b"_s, u"C and C++"_s, u"linked"_s}));

    QTemporaryDir empty;
    // A folder without definitions gives an empty list. The missing value is kept for a folder
    // that cannot be listed.
    QCOMPARE(NestingFile::ListTypes(empty.path()), QStringList());
}

void NestingTest::listTypesOfAMissingFolder()
{
    QTemporaryDir dir;
    QString error;
    QVERIFY(!NestingFile::ListTypes(dir.filePath(u"nesting"_s), &error));
    QVERIFY(error.contains(QDir::toNativeSeparators(dir.filePath(u"nesting"_s))));

    QFile plain(dir.filePath(u"file"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    // Cleared so that the text checked below can only come from the second call. A plain file in
    // place of the folder fails like a missing one.
    error.clear();
    QVERIFY(!NestingFile::ListTypes(plain.fileName(), &error));
    QVERIFY(!error.isEmpty());
}

// Each sample is run through a shipped definition. Blank lines disappear and the text turns to
// lower case, so the expected texts differ from the samples in more than their indentation.
void NestingTest::shippedDefinitions_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("expected");

    // Braces that open and close on one line, as in the array values, must not change the level.
    // Labels such as public and case stand one level back, and a line such as "} else if (x > 0)
    // {" closes and opens at once.
    QTest::newRow("C and C++") << u"C and C++"_s << uR"(#include <stdio.h>

struct Point {
    int x, y;
};

class Shape {
public:
    virtual ~Shape() = default;
    virtual double Area() const = 0;
private:
    int id_ = 0;
};

class Counter {
public:
    explicit Counter(int start);
private:
    int value_;
};

Counter::Counter(int start) : value_{start} {
    if (start < 0) { value_ = 0; } else {
        value_ = start;
    }
}

static int Sign(int x)
{
    if (x < 0) {
        return -1;
    } else if (x > 0) {
        return 1;
    }
    return 0;
}

int main(void)
{
    int values[] = {3, -1, 0};
    int grid[2][2] = {{1, 2}, {3, 4}};
    for (int i = 0; i < 3; i++) {
        switch (Sign(values[i])) {
        case -1:
            printf("negative\n");
            break;
        case 0:
            if (i == 0) { continue; } else if (i == 1) {
                printf("zero\n");
            }
            break;
        default:
            printf("other\n");
        }
    }
    return 0;
})"_s << uR"(#include <stdio.h>
struct point {
   int x, y;
};
class shape {
public:
   virtual ~shape() = default;
   virtual double area() const = 0;
private:
   int id_ = 0;
};
class counter {
public:
   explicit counter(int start);
private:
   int value_;
};
counter::counter(int start) : value_{start} {
   if (start < 0) { value_ = 0; } else {
      value_ = start;
   }
}
static int sign(int x)
{
   if (x < 0) {
      return -1;
   } else if (x > 0) {
      return 1;
   }
   return 0;
}
int main(void)
{
   int values[] = {3, -1, 0};
   int grid[2][2] = {{1, 2}, {3, 4}};
   for (int i = 0; i < 3; i++) {
      switch (sign(values[i])) {
      case -1:
         printf("negative\n");
         break;
      case 0:
         if (i == 0) { continue; } else if (i == 1) {
            printf("zero\n");
         }
         break;
      default:
         printf("other\n");
      }
   }
   return 0;
}
)"_s;

    // Many names contain keywords: Endpoint, Agenda, Dividend, BeginUpdate, TryStrToInt and
    // FPrivateNote must not act as end, begin, try or private. Sections such as var and single
    // statements after then get no level of their own.
    QTest::newRow("Pascal") << u"Pascal"_s << uR"(program Demo;

type
  TPoint = record
    X, Y: Integer;
  end;

  TOrders = class(TObject)
  private
    FDescending: Boolean;
    FPrivateNote: string;
  public
    function FindEnd(const S: string): Integer;
    property Descending: Boolean read FDescending write FDescending;
  end;

function Half(Dividend: Integer): Integer;
begin
  Result := Dividend div 2;
end;

function TOrders.FindEnd(const S: string): Integer;
var
  N: Integer;
  Endpoint: string;
begin
  Result := -1;
  if TryStrToInt(S, N) then
    Result := N;
  if TryStrToInt(S, N) then begin
    Endpoint := S;
  end else if Descending then begin
    Agenda.Append(S);
  end;
  repeat
    Inc(Result);
  until Result >= Half(N);
end;

procedure TForm1.Button1Click(Sender: TObject);
var
  I: Integer;
  Total: Extended;
begin
  Total := 0;
  Memo1.Lines.BeginUpdate;
  try
    for I := 1 to 10 do
    begin
      if Odd(I) then
        Total := Total + I
      else begin
        Total := Total - 1;
      end;
    end;
    case I of
      1: Memo1.Lines.Append('one');
    else
      Memo1.Lines.Append('many');
    end;
  finally
    Memo1.Lines.EndUpdate;
  end;
  repeat
    Dec(I);
  until I = 0;
end;

begin
  Application.Run;
end.)"_s << uR"(program demo;
type
tpoint = record
   x, y: integer;
end;
torders = class(tobject)
private
   fdescending: boolean;
   fprivatenote: string;
public
   function findend(const s: string): integer;
   property descending: boolean read fdescending write fdescending;
end;
function half(dividend: integer): integer;
begin
   result := dividend div 2;
end;
function torders.findend(const s: string): integer;
var
n: integer;
endpoint: string;
begin
   result := -1;
   if trystrtoint(s, n) then
   result := n;
   if trystrtoint(s, n) then begin
      endpoint := s;
   end else if descending then begin
      agenda.append(s);
   end;
   repeat
      inc(result);
   until result >= half(n);
end;
procedure tform1.button1click(sender: tobject);
var
i: integer;
total: extended;
begin
   total := 0;
   memo1.lines.beginupdate;
   try
      for i := 1 to 10 do
      begin
         if odd(i) then
         total := total + i
         else begin
            total := total - 1;
         end;
      end;
      case i of
         1: memo1.lines.append('one');
         else
         memo1.lines.append('many');
      end;
   finally
      memo1.lines.endupdate;
   end;
   repeat
      dec(i);
   until i = 0;
end;
begin
   application.run;
end.
)"_s;

    // The Declare line opens no level although it contains Function, nor does the If that is
    // complete on one line. DoEvents, DoSomething, Redo, Undo and Done contain do without starting
    // a loop, and Exit For and Resume Next close nothing.
    QTest::newRow("Visual Basic") << u"Visual Basic"_s << uR"(Private Declare Function GetTickCount Lib "kernel32" () As Long

Public Function Total(values() As Double) As Double
    Dim i As Integer
    Dim sum As Double
    For i = LBound(values) To UBound(values)
        If values(i) > 0 Then
            sum = sum + values(i)
        ElseIf values(i) = 0 Then
            Exit For
        Else
            sum = sum - 1
        End If
    Next i
    Total = sum
End Function

Private Sub Command1_Click()
    Dim n As Long
    On Error Resume Next
    If n = 0 Then n = 1
    Do While n < 100
        n = n * 2
        DoEvents
    Loop
    Select Case n
        Case 128
            MsgBox "done"
        Case Else
            MsgBox "odd"
    End Select
    With Text1
        .Text = CStr(n)
    End With
End Sub

Private Sub cmdLoad_Click()
    Dim cn As ADODB.Connection
    Dim Done As Boolean
    Set cn = New ADODB.Connection
    Call DoSomething
    Redo
    If DoCheck(cn) Then
        Done = True
    Else
        Undo
    End If
    Do Until Done
        Done = True
    Loop
End Sub)"_s << uR"(private declare function gettickcount lib "kernel32" () as long
public function total(values() as double) as double
   dim i as integer
   dim sum as double
   for i = lbound(values) to ubound(values)
      if values(i) > 0 then
         sum = sum + values(i)
      elseif values(i) = 0 then
         exit for
      else
         sum = sum - 1
      end if
   next i
   total = sum
end function
private sub command1_click()
   dim n as long
   on error resume next
   if n = 0 then n = 1
   do while n < 100
      n = n * 2
      doevents
   loop
   select case n
   case 128
      msgbox "done"
   case else
      msgbox "odd"
   end select
   with text1
      .text = cstr(n)
   end with
end sub
private sub cmdload_click()
   dim cn as adodb.connection
   dim done as boolean
   set cn = new adodb.connection
   call dosomething
   redo
   if docheck(cn) then
      done = true
   else
      undo
   end if
   do until done
      done = true
   loop
end sub
)"_s;

    // An element closed on its own line keeps the level, while the li element that holds a list
    // opens one. The header and link tags begin like head and li but must not be taken for them.
    QTest::newRow("HTML") << u"HTML"_s << uR"(<!DOCTYPE html>
<html>
<head>
<title>Shop</title>
<link rel="stylesheet" href="shop.css">
</head>
<body>
<header><h1>Shop</h1></header>
<nav>
<ul>
<li><a href="/">Home</a></li>
<li><a href="/cart">Cart</a></li>
<li class="menu">Fruit
<ul>
<li>Apple</li>
<li>Pear</li>
</ul>
</li>
</ul>
</nav>
<main>
<table>
<tr><th>Item</th><th>Price</th></tr>
<tr>
<td>Tea</td>
<td>3.50</td>
</tr>
</table>
<form action="/buy">
<select name="size">
<option>Small</option>
<option>Large</option>
</select>
</form>
</main>
<script src="shop.js"></script>
</body>
</html>)"_s << uR"(<!doctype html>
<html>
   <head>
      <title>shop</title>
      <link rel="stylesheet" href="shop.css">
   </head>
   <body>
      <header><h1>shop</h1></header>
      <nav>
         <ul>
            <li><a href="/">home</a></li>
            <li><a href="/cart">cart</a></li>
            <li class="menu">fruit
               <ul>
                  <li>apple</li>
                  <li>pear</li>
               </ul>
            </li>
         </ul>
      </nav>
      <main>
         <table>
            <tr><th>item</th><th>price</th></tr>
            <tr>
               <td>tea</td>
               <td>3.50</td>
            </tr>
         </table>
         <form action="/buy">
            <select name="size">
               <option>small</option>
               <option>large</option>
            </select>
         </form>
      </main>
      <script src="shop.js"></script>
   </body>
</html>
)"_s;
}

void NestingTest::shippedDefinitions()
{
    QFETCH(QString, type);
    QFETCH(QString, sample);
    QFETCH(QString, expected);
    // Yields an empty string when the folder is not found, which the next check reports before any
    // path is built from it.
    const QString folder = QFINDTESTDATA("../resources/nesting");
    QVERIFY(!folder.isEmpty());
    QVERIFY(NestingFile::ListTypes(folder)->contains(type));

    QString error;
    const std::optional<QString> text =
        TextFile::Read(folder + u'/' + type + u".txt"_s, NestingFile::MaxBytes, &error);
    QVERIFY2(text, qPrintable(error));
    // A file whose last line end was lost would still parse, so this is checked separately.
    QVERIFY(text->endsWith(u"\r\n"_s));
    const NestingFile::Parsed parsed = NestingFile::Parse(*text);
    QVERIFY(parsed.ok);
    QCOMPARE(IndentByNesting(crLf(sample), parsed.records), crLf(expected));
}

KESTRIX_TEST_MAIN(NestingTest);
#include "tst_nesting.moc"
