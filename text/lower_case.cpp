/*
 * Lowercases one character by binary search in the sorted table of runs, with U+0130 handled
 * apart.
 */
#include "text/lower_case.h"

#include <algorithm>

#include "text/lower_case_table.h"
#include "text/unicode_text.h"

namespace orvel {

void AppendSmall(std::u16string& out, char32_t c) {
    // The one capital whose small form is two characters.
    if (c == 0x130) {
        out += u"i\u0307";
        return;
    }
    // Finds the first run starting after c, so only the run before it can hold c.
    const auto run = std::upper_bound(kLowerCaseRuns.begin(), kLowerCaseRuns.end(), c,
                                      [](char32_t value, const CaseRun& r) { return value < r.first; });
    if (run != kLowerCaseRuns.begin()) {
        const CaseRun& r = *(run - 1);
        // With first 0x100 and stride 2, 0x102 matches but 0x101 stays unchanged.
        if (c <= r.last && (c - r.first) % static_cast<char32_t>(r.stride) == 0) {
            c = static_cast<char32_t>(static_cast<std::int32_t>(c) + r.delta);
        }
    }
    AppendUtf16(out, c);
}

}  // namespace orvel
