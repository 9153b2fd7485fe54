#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "orvel/notifier.h"
#include "orvel/request.h"
#include "orvel/settings.h"

namespace orvel::fuzz {

// One byte picks the angle unit, the rounding digits and the number format: every value the
// menu sets and stored values far outside them.
CalcSettings SettingsFromByte(std::uint8_t byte);

// Counts the engine's warnings; the division warning is the only one it may show.
class CountingNotifier : public EngineNotifier {
public:
    void ShowWarning(const std::string& text, const std::string& caption) override;
    int warnings = 0;
};

// Runs a typed UTF-8 text through the request as a front end does, under settings, and aborts
// when the outcome breaks what must hold of it.
CalculationOutcome RunAndCheckCalculation(std::string_view utf8, const CalcSettings& settings);

}  // namespace orvel::fuzz
