// SplitHistoryText on any bytes, as a whole file and as the cut end of one: it keeps at most the
// entries asked for; what it keeps, written back with HistoryText, reads back the same; and a whole
// file saved as the others followed by the entries splits into the same two again.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "state/history_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool whole : {true, false}) {
        const orvel::HistoryLines lines = orvel::SplitHistoryText(text, whole, 8);
        FUZZ_CHECK(lines.entries.size() <= 8, "no more entries than asked for");
        const std::string written =
            orvel::HistoryText(std::deque<std::u16string>(lines.entries.begin(), lines.entries.end()));
        FUZZ_CHECK(orvel::ParseHistoryText(written, true, 8) == lines.entries, "the entries kept are written back whole");
        if (whole) {
            const orvel::HistoryLines saved = orvel::SplitHistoryText(lines.others + written, true, 8);
            FUZZ_CHECK(saved.entries == lines.entries && saved.others == lines.others,
                       "a save splits the same way again");
        }
    }
    return 0;
}
