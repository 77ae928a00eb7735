// Big inputs: the transforms that work line by line stream standard input
// and give, piece by piece, exactly what they give for the whole text; the
// tools that cut their input stop reading once they have enough; and 100 MB
// go through the real program in memory far below the input's size.
#include "commandio.h"
#include "plaintransforms.h"
#include "runprogram.h"
#include "testmain.h"
#include "toolcommands.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

CommandIo::Reader readerOf(const QByteArray &bytes, qint64 *consumed = nullptr)
{
    auto at = std::make_shared<qint64>(0);
    return [bytes, at, consumed](char *data, qint64 size, QString *) -> qint64 {
        const qint64 n = qMin(size, qint64(bytes.size()) - *at);
        memcpy(data, bytes.constData() + *at, size_t(n));
        *at += n;
        if (consumed)
            *consumed = *at;
        return n;
    };
}

// What the command prints for a whole text: the results, each on a line.
QByteArray wholeAnswer(const ToolCommands::Command &command, ToolCommands::Request request,
                       const QByteArray &input)
{
    request.values = {CommandIo::TextOfBytes(input)};
    const ToolCommands::Answer answer = command.compute(request);
    if (answer.status != ToolCommands::Answer::Result)
        return {};
    return CommandIo::BytesOfText(answer.results.join(u"\r\n"_s)) + '\n';
}

// Lines of every kind of break and character the pieces are cut between.
const QByteArray Tricky =
    "Hello, World\r\n"
    "stra\xC3\x9F" "e \xCE\xA3\xCE\xA3 \xCF\x83\xCE\xBF\xCF\x86\xCE\xBF\xCF\x82 istanbul\n"
    "\n"
    "a<br>b<BR>c [b]x[/b] <i>y</i> <p>par</p> &lt;b&gt; cat\r"
    "lone CR\rthen LF\n\r\n"
    "\xF0\x9F\x98\x80 emoji caf\xC3\xA9 dogcatcat\n"
    "last line without a break";

struct Case
{
    QString name;
    ToolCommands::Request request;
};

QList<Case> requestsOf(const ToolCommands::Command &command)
{
    QList<Case> cases{{u"plain"_s, {}}};
    for (const ToolCommands::Option &option : command.options)
        if (!option.valueName) {
            ToolCommands::Request ticked;
            ticked.options.insert(QString::fromLatin1(option.name), QString());
            cases.append({QString::fromLatin1(option.name), ticked});
        }
    if (command.type == ToolType::Replace) {
        cases.clear();
        for (const auto &[find, with] : {std::pair{u"cat"_s, u"dog"_s}, std::pair{u"a"_s, u"aa"_s},
                                         std::pair{u"<br>"_s, u"\n"_s}, std::pair{QString(), u"x"_s}}) {
            ToolCommands::Request request;
            request.options.insert(u"find"_s, find);
            request.options.insert(u"replace"_s, with);
            cases.append({find + u"->"_s + with, request});
        }
    }
    return cases;
}

} // namespace

class RunStreamingTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::C)); }

    void piecesGiveWhatTheWholeGives_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *locale : {"C", "de_DE", "tr_TR", "el_GR", "lt_LT"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }

    void piecesGiveWhatTheWholeGives()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        int streamed = 0;
        for (const ToolCommands::Command &command : ToolCommands::All()) {
            if (!command.streamer)
                continue;
            for (const Case &c : requestsOf(command)) {
                const CommandIo::LineTransform transform = command.streamer(c.request);
                if (!transform)
                    continue; // this request is read whole
                ++streamed;
                for (const QByteArray &input : {Tricky, Tricky + '\n', QByteArray("\n"), QByteArray()}) {
                    const QByteArray whole = wholeAnswer(command, c.request, input);
                    for (qsizetype chunk : {1, 2, 3, 7, 64, 1 << 15}) {
                        QByteArray written;
                        const CommandIo::StreamResult result = CommandIo::Stream(
                            readerOf(input),
                            [&written](const QByteArray &bytes, QString *) {
                                written += bytes;
                                return true;
                            },
                            transform, chunk);
                        QVERIFY(result.ok);
                        QCOMPARE(result.wroteAny, !whole.isEmpty());
                        QVERIFY2(written == whole, qPrintable(ToolCommands::TreeCaption(command) + u" "_s + c.name
                                                              + u" chunk "_s + QString::number(chunk)));
                    }
                }
            }
        }
        // Upper and lower case (but where the locale's own rules change a
        // text's length), both ways of two tools, and replace.
        const bool caseStreams = locale != u"el_GR"_s && locale != u"lt_LT"_s;
        QCOMPARE(streamed, (caseStreams ? 2 : 0) + 4 + 4);
    }

    // A replacement whose search text spans lines reads the input whole.
    void aSearchAcrossLinesIsNotStreamed()
    {
        const ToolCommands::Command *replace = ToolCommands::Find(ToolType::Replace);
        ToolCommands::Request request;
        request.options.insert(u"find"_s, u"a\nb"_s);
        QVERIFY(!replace->streamer(request));
        request.options.insert(u"find"_s, u"a b"_s);
        QVERIFY(replace->streamer(request));
    }

    // A tool that converts only the first 10,000 characters reads little more.
    void aCutInputStopsReading()
    {
        qint64 consumed = 0;
        const QByteArray huge(10 * 1024 * 1024, 'x');
        const CommandIo::ReadResult read = CommandIo::ReadText(readerOf(huge, &consumed), 10000);
        QVERIFY(read.ok);
        QVERIFY(read.text.size() > 10000);
        QVERIFY(consumed < 64 * 1024);

        const CommandIo::ReadResult small = CommandIo::ReadText(readerOf("a\nb\n"), 10000);
        QCOMPARE(small.text, u"a\r\nb"_s);
    }

    // 100 MB of upper case through the real program: the answer is exact, and
    // the program holds a few pieces of it at a time.
    void aHundredMegabytesStream()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A block of lines of every length up to a few hundred characters,
        // with letters that change in upper case and some that do not.
        QByteArray block;
        for (int i = 0; block.size() < 1024 * 1024; ++i)
            block += QByteArray("Line ") + QByteArray::number(i) + ": "
                     + QByteArray("caf\xC3\xA9 stra\xC3\x9F" "e Mixed text ").repeated(i % 23) + '\n';
        QLocale::setDefault(QLocale(QLocale::C));
        const QByteArray expectedBlock = CommandIo::BytesOfText(ToUpperCase(CommandIo::TextOfBytes(block)))
                                         + '\n';
        constexpr int Blocks = 100;
        const QString inputPath = folder.filePath(u"in.txt"_s);
        const QString outputPath = folder.filePath(u"out.txt"_s);
        {
            QFile in(inputPath);
            QVERIFY(in.open(QIODevice::WriteOnly));
            for (int i = 0; i < Blocks; ++i)
                QCOMPARE(in.write(block), block.size());
        }

        QProcess program;
        QProcessEnvironment env = RunProgram::withoutDisplay();
        env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        program.setProcessEnvironment(env);
        program.setStandardInputFile(inputPath);
        program.setStandardOutputFile(outputPath);
        program.start(QStringLiteral(KESTRIX_LINK), {u"run"_s, u"upper"_s});
        QVERIFY(program.waitForFinished(300000));
        QCOMPARE(program.exitCode(), 0);

        QFile out(outputPath);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.size(), qint64(expectedBlock.size()) * Blocks);
        for (int i = 0; i < Blocks; ++i)
            QVERIFY2(out.read(expectedBlock.size()) == expectedBlock, qPrintable(QString::number(i)));

#if !defined(__SANITIZE_ADDRESS__)
        // The only child of this test's process; its peak resident memory
        // (libraries included) is a small part of the 100 MB it read, where
        // the text alone would take 200 MB in memory.
        rusage usage{};
        QCOMPARE(getrusage(RUSAGE_CHILDREN, &usage), 0);
        QVERIFY2(usage.ru_maxrss < 48 * 1024, qPrintable(QString::number(usage.ru_maxrss)));
#endif
    }
};

KESTRIX_TEST_MAIN(RunStreamingTest);
#include "tst_runstreaming.moc"
