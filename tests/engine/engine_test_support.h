#pragma once
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "orvel/hint.h"
#include "orvel/notifier.h"
#include "orvel/settings.h"

namespace orvel {

// Failures name a kind by the text it shows.
inline void PrintTo(HintKind kind, std::ostream* os) { *os << '"' << HintText({kind, "?"}) << '"'; }

}  // namespace orvel

namespace orvel::test {

// Keeps every warning the engine shows, so tests can count them and read their texts.
class RecordingNotifier : public EngineNotifier {
public:
    void ShowWarning(const std::string& text, const std::string& caption) override {
        warnings.emplace_back(text, caption);
    }
    std::vector<std::pair<std::string, std::string>> warnings;
};

// Every test starts from the default settings and hands them to the engine itself.
class EngineTest : public ::testing::Test {
protected:
    CalcSettings settings;
};

template <typename Param>
class EngineTestWithParam : public EngineTest, public ::testing::WithParamInterface<Param> {};

}  // namespace orvel::test
