#pragma once
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/notifier.h"
#include "engine/settings.h"

namespace orvel::test {

// Keeps every warning the engine shows, so tests can count them and read their texts.
class RecordingNotifier : public EngineNotifier {
public:
    void ShowWarning(const std::string& text, const std::string& caption) override {
        warnings.emplace_back(text, caption);
    }
    std::vector<std::pair<std::string, std::string>> warnings;
};

// The engine reads its options from one process-wide record; every test starts from the
// defaults and leaves them behind.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { calcSettings = CalcSettings{}; }
    void TearDown() override { calcSettings = CalcSettings{}; }
};

template <typename Param>
class EngineTestWithParam : public EngineTest, public ::testing::WithParamInterface<Param> {};

}  // namespace orvel::test
