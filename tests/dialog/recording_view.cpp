/*
 * Every call of the view interface defined here first appends its name to calls, then stores its
 * arguments, raises a counter or returns an answer prepared by the test. Tests can so check both
 * the order of the calls and the state they leave. Marks and Type belong to the test's side and
 * log nothing, so calls holds only what the logic did.
 */
#include "recording_view.h"

namespace orvel::test {

void RecordingView::SetExpressionText(const std::u16string& text) {
    calls.push_back("SetExpressionText");
    expression = text;
    selectionStart = caret = static_cast<std::ptrdiff_t>(text.size());
}

// Both ends are kept as given, neither sorted nor clamped, so a wrong range from the logic stays
// visible to a test.
void RecordingView::SelectExpressionRange(std::ptrdiff_t from, std::ptrdiff_t to) {
    calls.push_back("SelectExpressionRange");
    selectionStart = from;
    caret = to;
}

void RecordingView::FocusExpressionBox() {
    calls.push_back("FocusExpressionBox");
    expressionFocused = true;
    focus = WindowControl::ExpressionBox;
}

void RecordingView::FocusControl(WindowControl control) {
    calls.push_back("FocusControl");
    expressionFocused = control == WindowControl::ExpressionBox;
    focus = control;
}

std::optional<int> RecordingView::TrackOptionsMenu() {
    calls.push_back("TrackOptionsMenu");
    ++menus;
    return menuChoice;
}

void RecordingView::ShowResult(const ShownResult& shown) {
    calls.push_back("ShowResult");
    result = shown.text;
    hintSelection = shown.hintSelection;
}

void RecordingView::PutOnClipboard(const std::u16string& text) {
    calls.push_back("PutOnClipboard");
    clipboard = text;
}

void RecordingView::Beep() {
    calls.push_back("Beep");
    ++beeps;
}

void RecordingView::ShowErrorBox(const std::string& caption, const std::string& text) {
    calls.push_back("ShowErrorBox");
    boxes.push_back(caption + "|" + text);
}

void RecordingView::PlaceWindow(Point position, bool onTop) {
    calls.push_back("PlaceWindow");
    // Only the corner moves and the size stays: a 400 by 90 window placed at (300, 250) becomes
    // {300, 250, 700, 340}.
    window = {position.x, position.y, position.x + window.right - window.left, position.y + window.bottom - window.top};
    placedOnTop = onTop;
}

void RecordingView::ShowOnTopState(bool onTop) {
    calls.push_back("ShowOnTopState");
    pin = onTop;
}

void RecordingView::MarkMenuItem(int firstId, int lastId, long long commandId) {
    calls.push_back("MarkMenuItem");
    // An id outside the group clears its mark but keeps the entry, which Marks then skips.
    marks[firstId] = commandId >= firstId && commandId <= lastId ? std::optional(commandId) : std::nullopt;
}

void RecordingView::ShowMenuCheck(int commandId, bool checked) {
    calls.push_back("ShowMenuCheck");
    checks[commandId] = checked;
}

void RecordingView::SetBoxFont(const FontDescription& font) {
    calls.push_back("SetBoxFont");
    boxFont = font;
    // The top-left corner stays.
    if (sizeForFont) window = {window.left, window.top, window.left + sizeForFont->x, window.top + sizeForFont->y};
    // Added on top of sizeForFont when both are set, and added again with each further call.
    window.bottom += fontGrowth;
}

std::optional<FontDescription> RecordingView::ChooseFont(const FontDescription& current) {
    calls.push_back("ChooseFont");
    fontDialogStarts.push_back(current);
    return fontChoice;
}

std::optional<std::string> RecordingView::OpenHelpPage() {
    calls.push_back("OpenHelpPage");
    ++helpPages;
    return unopenedHelpPage;
}

void RecordingView::ShowAboutBox() {
    calls.push_back("ShowAboutBox");
    ++aboutBoxes;
}

std::vector<long long> RecordingView::Marks() const {
    std::vector<long long> marked;
    // The map runs by ascending first id, whatever the order in which the groups were marked.
    for (const auto& [firstId, id] : marks) {
        if (id) marked.push_back(*id);
    }
    return marked;
}

// Leaves focus alone, which tells only where the logic moved it.
void RecordingView::Type(const std::u16string& text) {
    expression = text;
    selectionStart = caret = static_cast<std::ptrdiff_t>(text.size());
    expressionFocused = true;
}

}  // namespace orvel::test
