#pragma once
#include <array>
#include <cstdint>

namespace orvel {

// Capitals first to last, every stride-th one, whose small form is delta further on.
struct CaseRun {
    char32_t first;
    char32_t last;
    std::int8_t stride;
    std::int32_t delta;
};

// In ascending order of first; made by scripts/lower-case-table.py.
extern const std::array<CaseRun, 181> kLowerCaseRuns;

}  // namespace orvel
