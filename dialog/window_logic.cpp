#include "dialog/window_logic.h"

#include <algorithm>
#include <string>
#include <utility>

#include "dialog/menu_commands.h"
#include "dialog/product.h"
#include "dialog/typed_input.h"
#include "dialog/view_notifier.h"
#include "dialog/window_texts.h"
#include "dialog/window_view.h"
#include "text/blanks.h"
#include "orvel/typed_text.h"
#include "text/unicode_text.h"
#include "state/placement.h"

namespace orvel {

WindowLogic::WindowLogic(WindowView& view, StateFile stateFile)
    : view_(view),
      stateFile_(std::move(stateFile)),
      settings_(DefaultState().settings),
      historyFile_(stateFile_.savePath(), ExpressionHistory::kMaxEntries),
      displayFile_(stateFile_.savePath()) {}

void WindowLogic::OnInitDialog(const Rect& capturedWindowRect) {
    windowState_.windowRect = capturedWindowRect;
    stateFile_.RemoveAbandonedSaves();
    historyFile_.RemoveAbandonedSaves();
    displayFile_.RemoveAbandonedSaves();
    display_ = displayFile_.Load();
    if (!stateFile_.LoadState(windowState_, settings_)) SetDefaultState();
    ApplyWindowState();
    LoadHistory();
    view_.FocusExpressionBox();
}

void WindowLogic::LoadHistory() {
    keepHistory_ = historyFile_.IsKept();
    view_.ShowMenuCheck(kKeepHistoryCommand, keepHistory_);
    if (keepHistory_) {
        const LoadedHistory loaded = historyFile_.Load();
        history_.Restore(loaded.entries);
        // Said once, where hints show: the file the user froze or Orvel cannot keep whole stays.
        if (loaded.leftAsItIs) {
            ShowMessage(WindowTextKind::HistoryNotKept);
        }
    } else {
        // A switch-off stopped before it removed the file finishes here.
        historyFile_.SwitchOff();
    }
}

void WindowLogic::SetDefaultState() {
    const StoredState defaults = DefaultState();
    windowState_.onTop = defaults.window.onTop;
    stateFile_.reservedInteger = 0;
    // A failed load never reaches the degrees byte, the last field: degrees keeps its start value
    // either way.
    settings_ = defaults.settings;
    windowState_.position = CenteredPosition(view_.DesktopRect(), windowState_.windowRect);
    windowState_.font = defaults.window.font;
}

void WindowLogic::PlaceWholeWindow(const Rect& before) {
    // The captured rectangle has the frame a window not yet shown may lack in the view's own; the
    // box font grows it as much as it grew the view's.
    const Rect after = view_.WindowRect();
    Rect shown = windowState_.windowRect;
    shown.right += (after.right - after.left) - (before.right - before.left);
    shown.bottom += (after.bottom - after.top) - (before.bottom - before.top);
    const Rect desktop = view_.DesktopRect();
    const Point centred = CenteredPosition(desktop, windowState_.windowRect);
    if (windowState_.position.x == centred.x && windowState_.position.y == centred.y) {
        windowState_.position = CenteredPosition(desktop, shown);
    }
    windowState_.position = ShownWholePosition(view_.ScreenAreas(), desktop, windowState_.position, shown);
}

void WindowLogic::KeepGrownWindowOnDesktop() {
    // A new box font grows the window from its corner; it moves the least that shows it whole on
    // the screen it stands on.
    const Rect window = view_.WindowRect();
    const Point corner =
        ShownWholePosition(view_.ScreenAreas(), view_.DesktopRect(), {window.left, window.top}, window);
    if (corner.x != window.left || corner.y != window.top) view_.PlaceWindow(corner, windowState_.onTop);
}

void WindowLogic::ApplyWindowState() {
    const Rect before = view_.WindowRect();
    view_.SetBoxFont(windowState_.font);
    PlaceWholeWindow(before);
    view_.ShowOnTopState(windowState_.onTop);
    view_.PlaceWindow(windowState_.position, windowState_.onTop);
    MarkOptions();
}

void WindowLogic::OnResultCommand() {
    // Only the Result command adds to the history, not a recomputation after an option change.
    history_.Add(view_.ExpressionText());
    OnResult();
}

void WindowLogic::OnResult() {
    const std::u16string expression = view_.ExpressionText();
    ViewNotifier notifier(view_, translation_);
    const CalculationOutcome outcome = RunTypedCalculation(SplitUtf16(expression), settings_, notifier);
    switch (outcome.status) {
    case CalculationOutcome::Rejected: {
        const std::u16string selected = outcome.hint.hasSelection ? SelectHint(expression, outcome.hint) : u"";
        ShowText(Utf16FromUtf8(HintText(outcome.hint, translation_.Text(kMessagesContext, MessageText(outcome.hint.kind)))),
                 selected);
        view_.Beep();
        break;
    }
    case CalculationOutcome::Evaluated: {
        const std::u16string shown = Utf16FromUtf8(DisplayedResult(outcome, settings_, display_));
        copiedResult_ = WithoutGroupSeparators(shown);
        showsNumber_ = true;
        view_.ShowResult({shown, {}, true});
        view_.FocusExpressionBox();
        break;
    }
    case CalculationOutcome::Failed:
        // Both boxes keep what they showed; no beep, no focus change.
        view_.ShowErrorBox(kProductName, translation_.Text(kMessagesContext, MessageText(MessageKind::Failure)));
        break;
    }
}

std::u16string WindowLogic::SelectHint(const std::u16string& text, const ExpressionHint& hint) {
    const TextRange range = HintRange(text, hint);
    view_.SelectExpressionRange(range.from, range.to);
    view_.FocusExpressionBox();
    if (range.to <= range.from) return {};
    return text.substr(static_cast<std::size_t>(range.from), static_cast<std::size_t>(range.to - range.from));
}

void WindowLogic::OnTopToggle() {
    windowState_.windowRect = view_.WindowRect();
    windowState_.onTop = !windowState_.onTop;
    view_.PlaceWindow({windowState_.windowRect.left, windowState_.windowRect.top}, windowState_.onTop);
    view_.ShowOnTopState(windowState_.onTop);
    view_.FocusExpressionBox();
}

void WindowLogic::OnEscape() {
    view_.SetExpressionText(std::u16string());
    history_.EndRecall();
}

void WindowLogic::OnRecallPrevious() {
    if (const auto text = history_.Previous(view_.ExpressionText())) Recall(*text);
}

void WindowLogic::OnRecallNext() {
    if (const auto text = history_.Next()) Recall(*text);
}

void WindowLogic::Recall(const std::u16string& text) {
    // A kept line may be longer than this box takes (kept by the other window, or before the
    // bound): it is passed over with a word, as a paste would be.
    if (text.size() > expressionCapacity_) {
        OnPasteTooLong();
        return;
    }
    view_.SetExpressionText(text);
}

void WindowLogic::OnMenuButton(WindowControl focusBefore) {
    const std::optional<int> chosen = view_.TrackOptionsMenu();
    // A click or the access key may have given the button the focus; typing goes on where it was.
    view_.FocusControl(focusBefore);
    if (chosen) OnCommand(*chosen);
}

void WindowLogic::OnCommand(int commandId) {
    if (commandId >= kRoundAutoCommand && commandId <= kRoundLastDigitCommand) {
        view_.MarkMenuItem(kRoundAutoCommand, kRoundLastDigitCommand, commandId);
        settings_.roundingDigits = commandId - kRoundFirstDigitCommand;
        OnResult();
    } else if (commandId == kDegreesCommand || commandId == kRadiansCommand) {
        view_.MarkMenuItem(kDegreesCommand, kRadiansCommand, commandId);
        settings_.degrees = commandId == kDegreesCommand;
        OnResult();
    } else if ((commandId >= kDecimalCommand && commandId <= kExponentCommand) || commandId == kEngineeringCommand) {
        OnFormatCommand(commandId);
    } else if (commandId == kGroupDigitsCommand) {
        SetDisplayOptions({.groupDigits = !display_.groupDigits, .engineering = display_.engineering});
        view_.ShowMenuCheck(kGroupDigitsCommand, display_.groupDigits);
        OnResult();
    } else if (commandId == kCopyResultCommand) {
        if (!copiedResult_.empty()) view_.PutOnClipboard(copiedResult_);
    } else if (commandId == kFontCommand) {
        OnFontCommand();
    } else if (commandId == kHelpTopicsCommand) {
        OnHelpTopicsCommand();
    } else if (commandId == kAboutCommand) {
        view_.ShowAboutBox();
    } else if (commandId == kClearHistoryCommand) {
        history_.Clear();
        if (keepHistory_) historyFile_.Save(history_.entries());
    } else if (commandId == kKeepHistoryCommand) {
        OnKeepHistoryCommand();
    }
}

void WindowLogic::OnFormatCommand(int commandId) {
    view_.MarkMenuItem(kDecimalCommand, kEngineeringCommand, commandId);
    // Engineering is stored as the Exponent format, so that the state file keeps its meaning.
    const bool engineering = commandId == kEngineeringCommand;
    settings_.numberFormat = engineering ? Exponent : commandId - kDecimalCommand;
    SetDisplayOptions({.groupDigits = display_.groupDigits, .engineering = engineering});
    OnResult();
}

void WindowLogic::SetDisplayOptions(const DisplayOptions& options) {
    displayChanged_ = displayChanged_ || options.groupDigits != display_.groupDigits ||
                      options.engineering != display_.engineering;
    display_ = options;
}

void WindowLogic::ShowMessage(WindowTextKind kind) {
    ShowText(Utf16FromUtf8(translation_.Text(WindowTextContext(kind), WindowText(kind))), {});
}

void WindowLogic::ShowText(const std::u16string& text, const std::u16string& hintSelection) {
    // Copied as it reads, without the blanks that pad it.
    copiedResult_ = Trimmed(text);
    showsNumber_ = false;
    view_.ShowResult({text, hintSelection, false});
}

std::u16string WindowLogic::CopiedText(std::u16string_view selected) const {
    if (selected.empty()) return copiedResult_;
    return showsNumber_ ? WithoutGroupSeparators(selected) : std::u16string(selected);
}

void WindowLogic::OnKeepHistoryCommand() {
    keepHistory_ = !keepHistory_;
    view_.ShowMenuCheck(kKeepHistoryCommand, keepHistory_);
    // This run's list stays for Up and Down either way; kept again, it is saved at close.
    if (keepHistory_) {
        historyFile_.SwitchOn();
    } else {
        historyFile_.SwitchOff();
    }
}

void WindowLogic::OnHelpTopicsCommand() {
    const std::optional<std::string> unopened = view_.OpenHelpPage();
    if (!unopened) return;
    // Without a browser the user still learns where the page is, to open it some other way.
    const WindowTextKind kind = WindowTextKind::HelpPageNotOpened;
    std::string text = translation_.Text(WindowTextContext(kind), WindowText(kind));
    if (const std::size_t slot = text.find("%s"); slot != std::string::npos) text.replace(slot, 2, *unopened);
    view_.ShowErrorBox(kProductName, text);
}

void WindowLogic::OnHelpInfo() { OnCommand(kHelpTopicsCommand); }

void WindowLogic::OnSummon(const std::optional<std::u16string>& expression) {
    if (expression) waitingExpression_ = expression;
    if (view_.ModalBoxOpen()) return;
    if (waitingExpression_) {
        ComputeWaitingExpression();
        return;
    }
    view_.FocusExpressionBox();
    view_.SelectExpressionRange(0, static_cast<std::ptrdiff_t>(view_.ExpressionText().size()));
}

void WindowLogic::OnModalBoxClosed() {
    if (!view_.ModalBoxOpen()) ComputeWaitingExpression();
}

void WindowLogic::ComputeWaitingExpression() {
    if (!waitingExpression_) return;
    const std::u16string expression = *std::exchange(waitingExpression_, std::nullopt);
    if (const auto kept = OnPaste(expression, 0)) {
        view_.SetExpressionText(*kept);
        OnResultCommand();
    }
}

std::optional<std::u16string> WindowLogic::OnPaste(std::u16string_view pasted, std::size_t kept) {
    // Kept as typed, a text shrinks to half at most (CR LF pairs), blanks at its ends aside: one
    // longer than that is refused before it is made over.
    if (kept + pasted.size() <= 2 * expressionCapacity_) {
        std::u16string typed = AsTyped(pasted);
        if (kept + typed.size() <= expressionCapacity_) return typed;
    }
    OnPasteTooLong();
    return std::nullopt;
}

void WindowLogic::OnPasteTooLong() {
    // Said where hints are said; the expression box keeps its text and selection.
    ShowMessage(WindowTextKind::PasteTooLong);
    view_.Beep();
}

void WindowLogic::OnClose() {
    stateFile_.SaveState(windowState_, settings_, view_.WindowRect());
    if (keepHistory_) historyFile_.Save(history_.entries());
    if (displayChanged_) displayFile_.Save(display_);
}

void WindowLogic::OnFontCommand() {
    const std::optional<FontDescription> chosen = view_.ChooseFont(windowState_.font);
    if (!chosen) return;
    windowState_.font = *chosen;
    view_.SetBoxFont(windowState_.font);
    KeepGrownWindowOnDesktop();
}

void WindowLogic::MarkOptions() {
    // A stored value without an item leaves its group unmarked.
    view_.MarkMenuItem(kDegreesCommand, kRadiansCommand, kRadiansCommand - (settings_.degrees ? 1 : 0));
    view_.MarkMenuItem(kRoundAutoCommand, kRoundLastDigitCommand,
                       static_cast<long long>(settings_.roundingDigits) + kRoundFirstDigitCommand);
    // Engineering shows only over the Exponent format it is stored as.
    const bool engineering = display_.engineering && settings_.numberFormat == Exponent;
    view_.MarkMenuItem(kDecimalCommand, kEngineeringCommand,
                       engineering ? kEngineeringCommand
                       : settings_.numberFormat >= Decimal && settings_.numberFormat <= Exponent
                           ? kDecimalCommand + settings_.numberFormat
                           : -1);
    // The item starts unchecked.
    if (display_.groupDigits) view_.ShowMenuCheck(kGroupDigitsCommand, true);
}

}  // namespace orvel
