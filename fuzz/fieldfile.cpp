// The shared field reader, driven by the input: the first byte says how many
// of the next bytes (0 to 15) are the script of reads, the rest is the file.
// Every value read must fit its width and come back unchanged through the
// writer.
#include "fieldfile.h"
#include "fuzzcheck.h"
#include "textfile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t scriptSize = std::min<size_t>(data[0] % 16, size - 1);
    const uint8_t *script = data + 1;
    const QByteArray bytes = QByteArray::fromRawData(
        reinterpret_cast<const char *>(data + 1 + scriptSize), qsizetype(size - 1 - scriptSize));
    FieldReader in(TextFile::Decode(bytes));

    // A script without a move to the next line stays on its line, so the
    // steps are counted.
    const qsizetype steps = 4 * bytes.size() + 16;
    for (qsizetype step = 0; step < steps && !in.AtEnd(); ++step) {
        const uint8_t op = scriptSize ? script[size_t(step) % scriptSize] : 3;
        switch (op % 4) {
        case 0:
            if (const auto text = in.ReadString(); text && !text->contains(u'"')) {
                FieldReader back(FieldWriter().String(*text).Text());
                FUZZ_REQUIRE(back.ReadString() == text);
            }
            break;
        case 1: {
            const int bits = 1 + (op >> 2) % 64;
            if (const auto value = in.ReadInteger(bits)) {
                const qint64 top = bits == 64 ? std::numeric_limits<qint64>::max()
                                              : (qint64(1) << (bits - 1)) - 1;
                FUZZ_REQUIRE(*value <= top && *value >= -top - 1);
                FieldReader back(FieldWriter().Integer(*value).Text());
                FUZZ_REQUIRE(back.ReadInteger(bits) == value);
            }
            break;
        }
        case 2:
            if (const auto flag = in.ReadBoolean()) {
                FieldReader back(FieldWriter().Boolean(*flag).Text());
                FUZZ_REQUIRE(back.ReadBoolean() == flag);
            }
            break;
        default:
            in.NextLine();
            break;
        }
    }
    return 0;
}
