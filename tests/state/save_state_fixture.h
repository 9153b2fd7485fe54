#pragma once
#include <gtest/gtest.h>

#include "state_test_support.h"

namespace orvel::test {

// A first-start window about to save into a fresh folder.
class SaveStateTest : public testing::Test {
protected:
    TempFolder folder_;
    std::string path_ = folder_ / "dataclc.dat";
    StateFile file_{path_};
    WindowState state_ = DefaultState().window;
    CalcSettings settings_;
};

}  // namespace orvel::test
