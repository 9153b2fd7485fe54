// ParseHistoryText on any bytes, as a whole file and as the cut end of one: it keeps at most the
// entries asked for, and what it keeps, written back with HistoryText, reads back the same.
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
        const std::vector<std::u16string> entries = orvel::ParseHistoryText(text, whole, 8);
        FUZZ_CHECK(entries.size() <= 8, "no more entries than asked for");
        const std::string written = orvel::HistoryText(std::deque<std::u16string>(entries.begin(), entries.end()));
        FUZZ_CHECK(orvel::ParseHistoryText(written, true, 8) == entries, "the entries kept are written back whole");
    }
    return 0;
}
