#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "state/placement.h"
#include "state/window_state.h"

namespace orvel {

// What the result box shows after a calculation, and for a hint the part of the expression it
// has selected (empty when none), so that a screen reader can name it with the hint.
struct ShownResult {
    std::u16string text;
    std::u16string hintSelection;
    bool number;  // a computed result, whose digit group separators are neither read nor copied
};

// The controls that take the keyboard focus.
enum class WindowControl { ExpressionBox, ResultBox, ResultButton, TopToggle, MenuButton };

// What the window logic asks of a window. A front end (Qt, Win32) implements it in its toolkit's
// idiom; the tests record the calls. Box texts are UTF-16, as both toolkits keep them; every other
// text is UTF-8.
class WindowView {
public:
    virtual ~WindowView() = default;

    // The expression box.
    virtual std::u16string ExpressionText() const = 0;
    // Replaces the text, caret at its end.
    virtual void SetExpressionText(const std::u16string& text) = 0;
    // Selects [from, to) in UTF-16 units (from == to: only the caret), caret at to, the start
    // scrolled into view first so that the whole range shows whenever it fits.
    virtual void SelectExpressionRange(std::ptrdiff_t from, std::ptrdiff_t to) = 0;
    virtual void FocusExpressionBox() = 0;
    // Any control; the expression box as FocusExpressionBox does it.
    virtual void FocusControl(WindowControl control) = 0;

    // The result box: a new text is shown from its start; an unchanged one leaves the box as it is.
    // Either way the result is spoken (dialog/spoken_result.h: SpokenResult).
    virtual void ShowResult(const ShownResult& result) = 0;

    // Puts text onto the clipboard as plain text.
    virtual void PutOnClipboard(const std::u16string& text) = 0;

    virtual void Beep() = 0;
    // A modal box with the error icon and OK; returns when it is dismissed.
    virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;

    // The window's outer rectangle (frame included) in screen coordinates.
    virtual Rect WindowRect() const = 0;
    // The area a window may take on the primary screen, in screen coordinates.
    virtual Rect DesktopRect() const = 0;
    // Every screen of the desktop, the primary among them.
    virtual std::vector<ScreenArea> ScreenAreas() const = 0;
    // Puts the window's top-left corner at position, above other windows or not, and shows it.
    virtual void PlaceWindow(Point position, bool onTop) = 0;
    // The "<" button's pin (icon and checked state).
    virtual void ShowOnTopState(bool onTop) = 0;

    // Shows the options menu below the Menu button until it closes: the chosen command, nothing
    // when it closed without a choice.
    virtual std::optional<int> TrackOptionsMenu() = 0;
    // Marks commandId in the radio group firstId..lastId and clears the others; a commandId
    // outside the group leaves it without a mark.
    virtual void MarkMenuItem(int firstId, int lastId, long long commandId) = 0;
    // Checks or clears the check item commandId.
    virtual void ShowMenuCheck(int commandId, bool checked) = 0;

    // Both boxes take the font, redrawn at once.
    virtual void SetBoxFont(const FontDescription& font) = 0;
    // The font dialog preselected to current: the chosen description on OK, nothing on Cancel.
    virtual std::optional<FontDescription> ChooseFont(const FontDescription& current) = 0;

    // Opens the help page in the desktop's handler. When nothing could open it, the page's address
    // as a user would give it to a browser (a file's path, a web address), UTF-8; else nothing.
    virtual std::optional<std::string> OpenHelpPage() = 0;
    // The About box, modal.
    virtual void ShowAboutBox() = 0;

    // Whether a box or menu of the window is open, running a loop of its own: the window takes
    // no input then.
    virtual bool ModalBoxOpen() const = 0;
};

}  // namespace orvel
