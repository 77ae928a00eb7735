// The file readers on the largest real layout and on the damaged files that
// once stalled start-up: each stays linear in its input.
#include "contentsfile.h"
#include "fieldfile.h"
#include "layoutfile.h"
#include "numbertext.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>

namespace {

// Counted in QChars, so a text of this length takes about 20 MB in memory.
constexpr qsizetype TenMegabytes = 10'000'000;

// Builds 32767 records with numbers near the ends of the 32-bit range, so that the lines are long
// as well as many.
QString largestLayout()
{
    QList<std::shared_ptr<LayoutRecord>> records;
    for (int i = 0; i < 32767; ++i) {
        auto r = std::make_shared<LayoutRecord>();
        // The type runs through 0 to 37 again and again, so the text mixes every one of them; type
        // 33 comes up 862 times, and those records alone get a file name.
        r->WinType = i % 38;
        // Starts one above the smallest 32-bit value and climbs, so nothing overflows: the last
        // record has -2147450881, still eleven characters wide. Width falls from the largest value
        // in the same way and keeps its ten digits.
        r->Left = -2147483647 + i;
        r->Top = i * 15;
        r->Width = 2147483647 - i;
        r->Height = 4176;
        if (r->WinType == 33)
            r->FileName = QStringLiteral("/home/someone/lists/checklist %1.tcl").arg(i);
        records.append(r);
    }
    return LayoutFile::Format(records, 2460);
}

// Times LayoutFile::Parse on a text made beforehand. A refused text is no error here, since
// damaged ones are measured too; the "records" counter tells the outcome. The rate counts
// characters, not bytes.
void parse(benchmark::State &state, const QString &text)
{
    qsizetype records = 0;
    for (auto _ : state) {
        const auto content = LayoutFile::Parse(text);
        // -1 marks a text that was refused, which keeps it apart from a layout read with 0
        // records.
        records = content ? content->records.size() : -1;
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = double(records);
    state.SetBytesProcessed(state.iterations() * text.size());
}

void LayoutLargest(benchmark::State &state) { parse(state, largestLayout()); }
BENCHMARK(LayoutLargest)->Unit(benchmark::kMillisecond);

// From the file on disk: reading, decoding and parsing.
void LayoutLargestFromFile(benchmark::State &state)
{
    // The folder and the file in it are removed when this goes out of scope, so it must outlive
    // the loop.
    QTemporaryDir dir;
    const QString path = dir.filePath("user.kxl");
    if (!TextFile::Save(path, largestLayout())) {
        state.SkipWithError("cannot write the layout");
        return;
    }
    // The size on disk depends on the encoding, so it is reported on its own beside the time.
    state.counters["bytes"] = double(QFile(path).size());
    for (auto _ : state) {
        const auto text = TextFile::Read(path, LayoutFile::MaxBytes);
        // Parsing needs a text, so a failed read gives an empty result instead of dereferencing
        // nothing.
        const auto content = text ? LayoutFile::Parse(*text) : std::nullopt;
        benchmark::DoNotOptimize(content);
    }
}
BENCHMARK(LayoutLargestFromFile)->Unit(benchmark::kMillisecond);

void LayoutDigitsOnLine1(benchmark::State &state)
{
    // There is no line break at all, and the one letter that spoils the number comes after ten
    // million digits.
    parse(state, QString(TenMegabytes, u'9') + u'x');
}
BENCHMARK(LayoutDigitsOnLine1)->Unit(benchmark::kMillisecond);

void LayoutDigitsInAField(benchmark::State &state)
{
    // The count and the rest of the record are ordinary; only the second field is overlong, again
    // with its bad letter last.
    parse(state, "1\r\n5," + QString(TenMegabytes, u'9') + "x,1,1,1,\"\"\r\n2460\r\n");
}
BENCHMARK(LayoutDigitsInAField)->Unit(benchmark::kMillisecond);

void LayoutBlankLines(benchmark::State &state)
{
    // The count matches the lines that follow, so each record it announces is a line of two
    // blanks.
    parse(state, "32767\r\n" + QStringLiteral("  \r\n").repeated(32767) + "2460\r\n");
}
BENCHMARK(LayoutBlankLines)->Unit(benchmark::kMillisecond);

void LayoutEmptyLines(benchmark::State &state)
{
    parse(state, "2000\r\n" + QStringLiteral("\r\n").repeated(2000) + "2460\r\n");
}
BENCHMARK(LayoutEmptyLines)->Unit(benchmark::kMillisecond);

// A contents file of `windows` windows, each holding a text of `length`
// characters with a line break every 60.
QString contentsOf(int windows, qsizetype length)
{
    // Each added line has 63 characters with its break, and the last is cut to fit: for 10240
    // characters, 163 lines make 10269 and the final 29 are dropped. A length of 0 leaves the text
    // empty.
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += QStringLiteral("The quick brown fox jumps over the lazy dog, again and again.\r\n");
    text.truncate(length);
    ContentsFile::Content content;
    // Parse is handed the contents text alone, with no layout to compare against, so the digest of
    // any string will do.
    content.layoutDigest = ContentsFile::LayoutDigest(QStringLiteral("any layout"));
    for (int i = 0; i < windows; ++i) {
        WindowContents c;
        c.Version = 1;
        c.SetText(QStringLiteral("txtFrom"), text);
        c.SetText(QStringLiteral("txtFind"), QStringLiteral("fox"));
        content.windows.append({0, c});
    }
    return ContentsFile::Format(content);
}

// `whole` says whether the text should be accepted. A result that differs is reported as an error,
// so the time of an early refusal cannot pass for that of a full read.
void parseContents(benchmark::State &state, const QString &text, bool whole)
{
    for (auto _ : state) {
        const auto content = ContentsFile::Parse(text);
        if (content.has_value() != whole)
            state.SkipWithError("read otherwise than expected");
        benchmark::DoNotOptimize(content);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

// The same number of characters in one window or spread over many: the time
// follows the characters.
void ContentsLinear(benchmark::State &state)
{
    const int windows = int(state.range(0));
    // Windows times length stays at eight times MaxTextLength: 8 windows hold the full length
    // each, 64 an eighth, 512 a sixty-fourth. Fewer than 8 windows would ask for texts longer than
    // MaxTextLength.
    parseContents(state, contentsOf(windows, WindowContents::MaxTextLength * 8 / windows), true);
}
BENCHMARK(ContentsLinear)->Arg(8)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);

// The largest the reader takes: thirty windows of the longest text a field keeps.
void ContentsLargest(benchmark::State &state)
{
    parseContents(state, contentsOf(30, WindowContents::MaxTextLength), true);
}
BENCHMARK(ContentsLargest)->Unit(benchmark::kMillisecond);

// Damage found only at the very end, by the check sum, after a full read.
void ContentsDamagedAtTheEnd(benchmark::State &state)
{
    QString text = contentsOf(30, WindowContents::MaxTextLength);
    // The new character differs from the old one whatever that was: a 0 becomes 1, anything else
    // becomes 0. The length stays the same.
    text[text.size() - 3] = text[text.size() - 3] == u'0' ? u'1' : u'0';
    parseContents(state, text, false);
}
BENCHMARK(ContentsDamagedAtTheEnd)->Unit(benchmark::kMillisecond);

void ContentsEmptyWindows(benchmark::State &state)
{
    // With empty long texts, the cost left is that of the windows themselves and their short
    // second field.
    parseContents(state, contentsOf(ContentsFile::MaxWindows, 0), true);
}
BENCHMARK(ContentsEmptyWindows)->Unit(benchmark::kMillisecond);

// What start-up reads for ten windows of 10 KB each: from the file on disk.
void ContentsTenWindowsFromFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("user.kxs");
    if (!TextFile::Save(path, contentsOf(10, 10 * 1024))) {
        state.SkipWithError("cannot write the contents");
        return;
    }
    for (auto _ : state) {
        const auto text = TextFile::Read(path, ContentsFile::MaxBytes, nullptr, TextFile::Links::Refuse);
        const auto content = text ? ContentsFile::Parse(*text) : std::nullopt;
        benchmark::DoNotOptimize(content);
    }
}
BENCHMARK(ContentsTenWindowsFromFile)->Unit(benchmark::kMicrosecond);

// What "Save Layout" adds for ten windows of 10 KB each: the contents file
// formatted and saved, the owner's alone.
void ContentsTenWindowsToFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("user.kxs");
    // contentsOf gives text, so it is parsed back once, outside the time, to get the content that
    // the loop formats anew each round.
    const auto content = ContentsFile::Parse(contentsOf(10, 10 * 1024));
    if (!content) {
        state.SkipWithError("cannot read the contents");
        return;
    }
    for (auto _ : state) {
        // Every round saves to the same path, so from the second on the file is already there.
        if (!TextFile::Save(path, ContentsFile::Format(*content), nullptr,
                            {true, TextFile::Links::Refuse, ContentsFile::MaxBytes}))
            state.SkipWithError("cannot write the contents");
    }
}
BENCHMARK(ContentsTenWindowsToFile)->Unit(benchmark::kMicrosecond);

// What is no file of a sane size is turned down without reading it.
void ReadRefused(benchmark::State &state, const char *kind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("user.kxl");
    // mkfifo takes a path in the file system's own encoding; the named array keeps those bytes
    // alive for the call.
    const QByteArray native = QFile::encodeName(path);
    bool made = false;
    if (qstrcmp(kind, "pipe") == 0) {
        // Nobody writes to this pipe, so a plain blocking open for reading would wait for ever.
        made = ::mkfifo(native.constData(), 0600) == 0;
    } else if (qstrcmp(kind, "zero") == 0) {
        // The device never comes to an end, so reading until the end would not finish.
        made = QFile::link("/dev/zero", path);
    } else {
        QFile file(path);
        // The file gets its length without any data being written, and it is closed at the end of
        // this block, before the loop reads it.
        made = file.open(QIODevice::WriteOnly) && file.resize(100 * 1024 * 1024);
    }
    if (!made) {
        state.SkipWithError("cannot make the file");
        return;
    }
    for (auto _ : state) {
        const auto text = TextFile::Read(path, LayoutFile::MaxBytes);
        if (text)
            state.SkipWithError("read what is no layout");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK_CAPTURE(ReadRefused, named_pipe, "pipe")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadRefused, link_to_dev_zero, "zero")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadRefused, file_of_100_MB, "huge")->Unit(benchmark::kMicrosecond);

void IntegerField(benchmark::State &state, const QString &field)
{
    for (auto _ : state) {
        // A new reader each round starts at the first character again; building it is part of the
        // time.
        FieldReader in(field);
        benchmark::DoNotOptimize(in.ReadInteger(64));
    }
    state.SetBytesProcessed(state.iterations() * field.size());
}
BENCHMARK_CAPTURE(IntegerField, digits_then_letter, QString(TenMegabytes, u'9') + u'x')
    ->Unit(benchmark::kMillisecond);
// 2.5 alone is a tie, which rounding to even takes down to 2; the 1 after ten million zeros puts
// the value just above the tie, nearer to 3. The last digit can thus decide the result.
BENCHMARK_CAPTURE(IntegerField, long_fraction, "2.5" + QString(TenMegabytes, u'0') + u'1')
    ->Unit(benchmark::kMillisecond);

void StrictNumber(benchmark::State &state, const QString &text)
{
    // Fixed to United States English, where the comma groups digits, so the results do not hang on
    // the machine's settings.
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberText::ReadNumber(text, locale));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK_CAPTURE(StrictNumber, digits, QString(TenMegabytes, u'7'))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StrictNumber, digits_then_letter, QString(TenMegabytes, u'7') + u'x')
    ->Unit(benchmark::kMillisecond);
// The pieces join without a gap, as in 1,2341,2341,234, which puts a comma in every five
// characters.
BENCHMARK_CAPTURE(StrictNumber, grouped_digits, QStringLiteral("1,234").repeated(TenMegabytes / 5))
    ->Unit(benchmark::kMillisecond);

void LeadingNumber(benchmark::State &state, const QString &text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(NumberText::LeadingNumber(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK_CAPTURE(LeadingNumber, digits, QString(TenMegabytes, u'7'))->Unit(benchmark::kMillisecond);
// Half as many pieces of two characters keep the length at ten million, so the time compares
// directly with the plain digits.
BENCHMARK_CAPTURE(LeadingNumber, digits_and_blanks, QStringLiteral("7 ").repeated(TenMegabytes / 2))
    ->Unit(benchmark::kMillisecond);
// The exponent leaves the range of a double, about 1.8 * 10^308, within its first few digits; the
// rest of the text cannot bring it back.
BENCHMARK_CAPTURE(LeadingNumber, exponent_digits, "1e" + QString(TenMegabytes, u'9'))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
