// A nesting definition file and a text indented by what was read of it.
// The bytes before the first zero byte are the file, as the nesting window
// decodes it; the bytes after it are the text, as UTF-8 (without a zero
// byte the file's own text is indented, so its keywords are found).
//
// What is read must write back as the same records, spread over lines in
// either way the format allows. The indented text is made of pieces of the
// input in their order, each at a multiple of three spaces that starts at
// none and moves by at most one level from line to line; and where the input
// is small enough to do so, it is exactly what carrying out the rules
// literally gives.
#include "../tests/support/nestingreference.h"
#include "fieldfile.h"
#include "fuzzcheck.h"
#include "nesting.h"
#include "nestingfile.h"
#include "plaintransforms.h"
#include "textfile.h"

#include <cstdint>
#include <cstring>

// The records as a definition file: one record a line, or one field a line.
static QString written(const QList<NestingRecord> &records, bool fieldPerLine)
{
    FieldWriter out;
    for (const NestingRecord &r : records) {
        out.String(r.Keyword);
        if (fieldPerLine)
            out.EndLine();
        out.Integer(r.LevelChange);
        if (fieldPerLine)
            out.EndLine();
        out.String(r.RequiredText);
        if (fieldPerLine)
            out.EndLine();
        out.String(r.ExcludedText);
        if (fieldPerLine)
            out.EndLine();
        out.Boolean(r.NoBreak).EndLine();
    }
    return out.Text();
}

static qsizetype lineCount(const QString &text)
{
    qsizetype lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        if (text[i] == u'\r' || text[i] == u'\n')
            ++lines;
    }
    return lines;
}

static void checkRead(const QString &definition, const NestingFile::Parsed &parsed)
{
    FUZZ_REQUIRE(parsed.ok == (parsed.failedLine == 0));
    if (!parsed.ok) {
        FUZZ_REQUIRE(parsed.failedLine >= 1 && parsed.failedLine <= lineCount(definition));
        return;
    }
    FUZZ_REQUIRE(!parsed.records.isEmpty());
    bool quoted = false;
    for (const NestingRecord &r : parsed.records) {
        for (const QString *text : {&r.Keyword, &r.RequiredText, &r.ExcludedText}) {
            // A text never runs past the end of its line.
            FUZZ_REQUIRE(!text->contains(u'\r') && !text->contains(u'\n'));
            // An unquoted text may hold a double quote; quoted it cannot be.
            quoted = quoted || text->contains(u'"');
        }
    }
    if (quoted)
        return;
    for (bool fieldPerLine : {false, true}) {
        const NestingFile::Parsed again = NestingFile::Parse(written(parsed.records, fieldPerLine));
        FUZZ_REQUIRE(again.ok);
        FUZZ_REQUIRE(again.records == parsed.records);
    }
}

static void checkIndented(const QString &text, const QString &result)
{
    FUZZ_REQUIRE(result.size() <= NestingMaxResult);
    FUZZ_REQUIRE(result.isEmpty() || result.endsWith(u"\r\n"));
    const QString lowered = ToLowerCase(text);
    qsizetype inputAt = 0;
    qsizetype previousIndent = -3; // the first line stands at no indentation
    // One pass over the result: a long one is megabytes of indentation.
    const QChar *at = result.constData();
    const QChar *const end = at + result.size();
    while (at < end) {
        const QChar *const lineStart = at;
        while (at < end && *at == u' ')
            ++at;
        const qsizetype indent = at - lineStart;
        const QChar *const pieceStart = at;
        while (at + 1 < end && !(at[0] == u'\r' && at[1] == u'\n'))
            ++at;
        FUZZ_REQUIRE(at + 1 < end);
        const QStringView piece(pieceStart, at);
        at += 2;
        FUZZ_REQUIRE(indent % 3 == 0);
        FUZZ_REQUIRE(indent <= previousIndent + 3 && indent + 3 >= previousIndent);
        previousIndent = indent;
        if (piece.isEmpty())
            continue; // a piece of blanks only
        FUZZ_REQUIRE(!piece.endsWith(u' '));
        const qsizetype found = lowered.indexOf(piece, inputAt);
        FUZZ_REQUIRE(found >= 0);
        inputAt = found + piece.size();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto *zero = static_cast<const uint8_t *>(std::memchr(data, 0, size));
    const size_t fileSize = zero ? size_t(zero - data) : size;
    const QString definition = TextFile::Decode(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(fileSize)));
    const QString text = zero ? QString::fromUtf8(reinterpret_cast<const char *>(zero + 1),
                                                  qsizetype(size - fileSize - 1))
                              : definition;

    const NestingFile::Parsed parsed = NestingFile::Parse(definition);
    checkRead(definition, parsed);
    // The window keeps the records read before a failure and indents by them.
    const QString indented = IndentByNesting(text, parsed.records);
    checkIndented(text, indented);
    // The literal rules search each line once a record, and a line grows by
    // a break a record: about records x (characters + 2 x records x lines).
    const qsizetype records = parsed.records.size();
    if (records * (text.size() + 2 * records * lineCount(text)) <= 2000000)
        FUZZ_REQUIRE(indented == NestingReference::Indent(text, parsed.records));
    return 0;
}
