// The input of "kestrix run": standard input in pieces, as a streamed tool
// reads it, must give exactly what the whole input gives. The first byte
// picks the tool and its direction, the second the length of the pieces;
// the rest is the input, whatever its bytes (broken UTF-8, lone CRs).
#include "commandio.h"
#include "fuzzcheck.h"
#include "toolcommands.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

struct Pick
{
    ToolType type;
    const char *option;
    const char *value;
};

const Pick Picks[] = {
    {ToolType::UpperCase, nullptr, nullptr},     {ToolType::LowerCase, nullptr, nullptr},
    {ToolType::LineBreaks, nullptr, nullptr},    {ToolType::LineBreaks, "to-plain", nullptr},
    {ToolType::ForumCode, nullptr, nullptr},     {ToolType::ForumCode, "to-html", nullptr},
    {ToolType::Replace, "find", "ab"},           {ToolType::Replace, "find", "\xC3\xA9"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const Pick &pick = Picks[data[0] % (sizeof Picks / sizeof Picks[0])];
    const qsizetype chunk = 1 + data[1] % 64;
    const QByteArray input(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    const ToolCommands::Command *command = ToolCommands::Find(pick.type);
    FUZZ_REQUIRE(command && command->streamer);
    ToolCommands::Request request;
    if (pick.option)
        request.options.insert(QLatin1String(pick.option),
                               pick.value ? QString::fromUtf8(pick.value) : QString());
    if (pick.type == ToolType::Replace)
        request.options.insert(QStringLiteral("replace"), QStringLiteral("\r\nX"));
    const CommandIo::LineTransform transform = command->streamer(request);
    FUZZ_REQUIRE(transform);

    auto at = std::make_shared<qsizetype>(0);
    const CommandIo::Reader read = [&input, at](char *out, qint64 want, QString *) -> qint64 {
        const qint64 n = qMin<qint64>(want, input.size() - *at);
        std::memcpy(out, input.constData() + *at, size_t(n));
        *at += n;
        return n;
    };
    QByteArray streamed;
    const CommandIo::Writer write = [&streamed](const QByteArray &bytes, QString *) {
        streamed += bytes;
        return true;
    };
    const CommandIo::StreamResult result = CommandIo::Stream(read, write, transform, chunk);
    FUZZ_REQUIRE(result.ok);

    request.values = {CommandIo::TextOfBytes(input)};
    const ToolCommands::Answer whole = command->compute(request);
    QByteArray expected;
    if (whole.status == ToolCommands::Answer::Result)
        expected = CommandIo::BytesOfText(whole.results.join(QStringLiteral("\r\n"))) + '\n';
    FUZZ_REQUIRE(streamed == expected);
    FUZZ_REQUIRE(result.wroteAny == !expected.isEmpty());
    return 0;
}
