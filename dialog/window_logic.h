#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dialog/expression_history.h"
#include "dialog/translation.h"
#include "dialog/window_texts.h"
#include "orvel/hint.h"
#include "orvel/request.h"
#include "orvel/result_display.h"
#include "orvel/settings.h"
#include "state/display_options_file.h"
#include "state/history_file.h"
#include "state/state_file.h"
#include "state/window_state.h"

namespace orvel {

class WindowView;
enum class WindowControl;

// What the calculator window does, whatever draws it: start, Result, the on-top toggle, Escape,
// recall, the options menu and close. One per window; it owns the window's settings and state,
// and the recall list, kept in a file beside the state file.
class WindowLogic {
public:
    WindowLogic(WindowView& view, StateFile stateFile);

    // The window exists at capturedWindowRect (frame included) but is not shown yet: removes what
    // an interrupted save left, reads the state file or sets the defaults, applies the state,
    // brings back the kept history, focuses the expression box.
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

    // The Menu button, pressed by a click, Space or an access key while focusBefore had the
    // keyboard focus: the options menu; once it closes the focus goes back there, whatever was
    // chosen, and then the chosen command runs (a calculation takes it to the expression box).
    void OnMenuButton(WindowControl focusBefore);
    // A command of the options menu (ids in dialog/menu_commands.h); unknown ids do nothing.
    void OnCommand(int commandId);
    // F1.
    void OnHelpInfo();
    // A later start of the program, once the front end has brought the window forward (or the box
    // open over it): without an expression, the expression box's whole text selected and focused,
    // so that typing starts a new one; with one, that put into the box as if typed and computed as
    // the Result command does. While a box is open the expression waits for OnModalBoxClosed.
    // Also the first start's own expression, once the window shows.
    void OnSummon(const std::optional<std::u16string>& expression);
    // A box or menu open over the window has closed and its loop ended.
    void OnModalBoxClosed();

    // What the result box's own Copy puts onto the clipboard for its selected text: a number's
    // part without group separators, a hint's as it stands; with nothing selected, what "Copy
    // result" copies.
    std::u16string CopiedText(std::u16string_view selected) const;

    // A paste into the expression box, beside kept units of the box's text (all but the selection
    // it replaces): the text as the box keeps it, or nothing when the box would then hold more than
    // it takes; then the box stays as it was, the result box says so and the beep sounds.
    std::optional<std::u16string> OnPaste(std::u16string_view pasted, std::size_t kept);
    // The box refused a change for its length (a drop, a key typed into a full box): the result
    // box says so, with the beep.
    void OnPasteTooLong();
    // The most UTF-16 units the expression box takes and still answers at once; the engine's
    // bound until set.
    void SetExpressionCapacity(std::size_t units) { expressionCapacity_ = units; }

    // Close (and the end of the session): saves the state and the kept history; the window then
    // closes as usual.
    void OnClose();

    // The language of hints and error boxes; English until set.
    void SetTranslation(const Translation& translation) { translation_ = translation; }
    const Translation& translation() const { return translation_; }

    const CalcSettings& settings() const { return settings_; }
    const WindowState& windowState() const { return windowState_; }
    const DisplayOptions& displayOptions() const { return display_; }
    bool keepsHistory() const { return keepHistory_; }

private:
    void OnFontCommand();
    void OnHelpTopicsCommand();
    void LoadHistory();
    void OnKeepHistoryCommand();
    void OnFormatCommand(int commandId);
    // A hint or message in the result box, which "Copy result" copies as its text.
    void ShowText(const std::u16string& text, const std::u16string& hintSelection);
    void ShowMessage(WindowTextKind kind);
    void SetDisplayOptions(const DisplayOptions& options);
    void MarkOptions();
    // Puts the window where it shows whole at the size the box font gave it (before: its
    // rectangle before the font); a window placed in the centre stays in the centre.
    void PlaceWholeWindow(const Rect& before);
    // A window that a new box font made larger moves the least that shows it whole.
    void KeepGrownWindowOnDesktop();
    // Selects the hint's range of text in the expression box and focuses it; the selected text.
    std::u16string SelectHint(const std::u16string& text, const ExpressionHint& hint);
    void ComputeWaitingExpression();
    // A recalled expression into the box.
    void Recall(const std::u16string& text);

    WindowView& view_;
    StateFile stateFile_;
    WindowState windowState_;
    CalcSettings settings_;
    ExpressionHistory history_;
    // A later start's expression while a box is open.
    std::optional<std::u16string> waitingExpression_;
    HistoryFile historyFile_;
    bool keepHistory_ = true;
    DisplayOptionsFile displayFile_;
    DisplayOptions display_;
    // Saved at close only once the user has changed them, so that a file this version cannot
    // read stays as it is.
    bool displayChanged_ = false;
    // The shown result as "Copy result" copies it: a number as plain digits, a hint as its text.
    std::u16string copiedResult_;
    bool showsNumber_ = false;
    Translation translation_;
    std::size_t expressionCapacity_ = kMaxExpressionLength;
};

}  // namespace orvel
