#pragma once
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "dialog/window_logic.h"
#include "recording_view.h"
#include "state_test_support.h"

namespace orvel::test {

// A window logic over a recording view, with its state file in a fresh folder. Nothing happens
// until Start(), so that a test can write the state file first.
class WindowLogicTest : public ::testing::Test {
protected:
    // The window is created at view.window and starts.
    WindowLogic& Start() {
        logic.emplace(view, StateFile(statePath));
        logic->OnInitDialog(view.window);
        return *logic;
    }

    // What the user sees before an action: the box and its caret, the result box, the focus
    // elsewhere and no calls yet, so that each test reads only the action's effect.
    void Prepare(const std::u16string& expression, const std::u16string& result = u"") {
        view.Type(expression);
        view.result = result;
        view.expressionFocused = false;
        view.calls.clear();
    }

    TempFolder folder;
    const std::string statePath = folder / "dataclc.dat";
    RecordingView view;
    std::optional<WindowLogic> logic;
};

template <typename Param>
class WindowLogicTestWithParam : public WindowLogicTest, public ::testing::WithParamInterface<Param> {};

}  // namespace orvel::test
