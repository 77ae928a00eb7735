// The layout file, from its bytes as start-up decodes and reads them. What is
// read must write out and read back the same.
#include "fuzzcheck.h"
#include "layoutfile.h"
#include "textfile.h"

#include <cstdint>

static bool sameRecord(const LayoutRecord &a, const LayoutRecord &b)
{
    return a.WinType == b.WinType && a.Left == b.Left && a.Top == b.Top && a.Width == b.Width
           && a.Height == b.Height && a.FileName == b.FileName;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    const auto content = LayoutFile::Parse(TextFile::Decode(bytes));
    if (!content)
        return 0;
    FUZZ_REQUIRE(content->records.size() <= 32767);

    // Nothing is escaped in a quoted file name, so one with a double quote
    // cannot be written back as it was read.
    for (const auto &record : content->records)
        if (record->FileName.contains(u'"'))
            return 0;
    const auto again = LayoutFile::Parse(LayoutFile::Format(content->records, content->sidebarWidth));
    FUZZ_REQUIRE(again);
    FUZZ_REQUIRE(again->sidebarWidth == content->sidebarWidth);
    FUZZ_REQUIRE(again->records.size() == content->records.size());
    for (qsizetype i = 0; i < again->records.size(); ++i)
        FUZZ_REQUIRE(sameRecord(*again->records[i], *content->records[i]));
    return 0;
}
