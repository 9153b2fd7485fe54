#pragma once
#include <cstdint>
#include <string>

#include "dialog/expression_history.h"
#include "dialog/translation.h"
#include "engine/hint.h"
#include "engine/settings.h"
#include "state/state_file.h"
#include "state/window_state.h"

namespace orvel {

class WindowView;

// What the calculator window does, whatever draws it: start, Result, the on-top toggle, Escape,
// recall, the options menu and close. One per window; it owns the window's settings and state.
class WindowLogic {
public:
    WindowLogic(WindowView& view, StateFile stateFile);

    // The window exists at capturedWindowRect (frame included) but is not shown yet: removes what
    // an interrupted save left, reads the state file or sets the defaults, applies the state,
    // focuses the expression box.
    void OnInitDialog(const Rect& capturedWindowRect);
    void SetDefaultState();
    void ApplyWindowState();

    // The Result command (button, Enter): the expression joins the history, then OnResult.
    void OnResultCommand();
    // One calculation request on the expression box's text, also after an option change.
    void OnResult();

    void OnTopToggle();
    // Escape, from any control: empties the expression box and ends a recall.
    void OnEscape();
    // Up or Down in the expression box; the box has no other use for them.
    void OnRecallPrevious();
    void OnRecallNext();

    // A command of the options menu (ids in dialog/menu_commands.h); unknown ids do nothing.
    void OnCommand(int commandId);
    // F1.
    void OnHelpInfo();
    // Close (and the end of the session): saves the state; the window then closes as usual.
    void OnClose();

    // The language of hints and error boxes; English until set.
    void SetTranslation(const Translation& translation) { translation_ = translation; }

    const CalcSettings& settings() const { return settings_; }
    const WindowState& windowState() const { return windowState_; }

private:
    void OnFontCommand();
    void MarkOptions();
    // Selects the hint's range of text in the expression box and focuses it.
    void SelectHint(const std::u16string& text, const ExpressionHint& hint);

    WindowView& view_;
    StateFile stateFile_;
    WindowState windowState_;
    CalcSettings settings_;
    ExpressionHistory history_;
    Translation translation_;
};

}  // namespace orvel
