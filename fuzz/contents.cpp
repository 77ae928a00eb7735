// The contents file, from its bytes as start-up decodes and reads them. What
// is read must write out and read back the same, and a file that does not
// read whole changes no record.
#include "contentsfile.h"
#include "fuzzcheck.h"
#include "textfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    QString text = TextFile::Decode(bytes);
    // A last line of 64 characters is taken for the check sum and made to
    // match, so that inputs reach past it into every other rule.
    if (text.size() >= 66 && text.endsWith(u"\r\n"))
        text.replace(text.size() - 66, 64,
                     ContentsFile::Digest(QStringView(text).left(text.size() - 66)));

    // Against a layout of one window of type 0, as the one the seeds name.
    const QString layout = QStringLiteral("1\r\n0,0,0,5500,4176,\"\"\r\n2460\r\n");
    auto record = std::make_shared<LayoutRecord>();
    const QString problem = ContentsFile::Restore(text, layout, {record});
    FUZZ_REQUIRE(problem.isEmpty() || record->Contents.IsEmpty());

    const auto content = ContentsFile::Parse(text);
    FUZZ_REQUIRE(content.has_value() || !problem.isEmpty());
    if (!content)
        return 0;
    FUZZ_REQUIRE(content->windows.size() <= ContentsFile::MaxWindows);
    for (const auto &entry : content->windows) {
        FUZZ_REQUIRE(entry.contents.Fields().size() <= WindowContents::MaxFields);
        for (const auto &field : entry.contents.Fields()) {
            FUZZ_REQUIRE(WindowContents::IsName(field.name));
            FUZZ_REQUIRE(field.value.size() <= WindowContents::MaxTextLength);
        }
    }
    const auto again = ContentsFile::Parse(ContentsFile::Format(*content));
    FUZZ_REQUIRE(again);
    FUZZ_REQUIRE(again->layoutDigest == content->layoutDigest);
    FUZZ_REQUIRE(again->windows == content->windows);
    return 0;
}
