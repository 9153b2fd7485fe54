#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialog/window_view.h"

namespace orvel::test {

// A window without a toolkit: it keeps what the logic shows, answers the modal questions from
// prepared choices and logs every call in order, so that tests read like what a user would see.
class RecordingView : public WindowView {
public:
    std::u16string ExpressionText() const override { return expression; }
    void SetExpressionText(const std::u16string& text) override;
    void SelectExpressionRange(std::ptrdiff_t from, std::ptrdiff_t to) override;
    void FocusExpressionBox() override;
    void FocusControl(WindowControl control) override;
    void ShowResult(const ShownResult& shown) override;
    void PutOnClipboard(const std::u16string& text) override;
    void Beep() override;
    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    Rect WindowRect() const override { return window; }
    Rect DesktopRect() const override { return desktop; }
    std::vector<ScreenArea> ScreenAreas() const override { return screens; }
    void PlaceWindow(Point position, bool onTop) override;
    void ShowOnTopState(bool onTop) override;
    std::optional<int> TrackOptionsMenu() override;
    void MarkMenuItem(int firstId, int lastId, long long commandId) override;
    void ShowMenuCheck(int commandId, bool checked) override;
    void SetBoxFont(const FontDescription& font) override;
    std::optional<FontDescription> ChooseFont(const FontDescription& current) override;
    std::optional<std::string> OpenHelpPage() override;
    void ShowAboutBox() override;
    bool ModalBoxOpen() const override { return boxOpen; }

    // The marked item of every group, in menu order (Round, Angles, Format); a group without a
    // mark is left out.
    std::vector<long long> Marks() const;
    // Types text as the user would: it replaces the box's text, caret at its end, focus in the box.
    void Type(const std::u16string& text);

    // What the window shows.
    std::u16string expression;
    std::ptrdiff_t selectionStart = 0;
    std::ptrdiff_t caret = 0;
    std::u16string result;
    std::u16string hintSelection;  // what the last result names as the hint's selection
    std::optional<std::u16string> clipboard;  // what the window last put there
    bool expressionFocused = false;
    // The control with the focus, once the logic has moved it.
    std::optional<WindowControl> focus;
    int beeps = 0;
    std::vector<std::string> boxes;  // "caption|text"
    Rect window{0, 0, 400, 90};
    Rect desktop{100, 50, 1380, 1074};
    // The primary alone, all of it a work area, unless a test adds screens.
    std::vector<ScreenArea> screens{ScreenArea{desktop, desktop}};
    // How much taller the box font makes the window, as larger fonts make a real one.
    std::int32_t fontGrowth = 0;
    std::optional<bool> placedOnTop;
    std::optional<bool> pin;
    std::map<int, std::optional<long long>> marks;  // by the group's first id
    std::map<int, bool> checks;                      // by the check item's id
    std::optional<FontDescription> boxFont;
    // The window's size once a box font is set, as a front end grows it to the font; none: kept.
    std::optional<Point> sizeForFont;
    int helpPages = 0;
    int aboutBoxes = 0;
    bool boxOpen = false;

    // The options menu's answer; nothing closes it without a choice.
    std::optional<int> menuChoice;
    int menus = 0;
    // The help page's address when no program opens it; nothing when one does.
    std::optional<std::string> unopenedHelpPage;
    // The font dialog's answer; nothing answers Cancel.
    std::optional<FontDescription> fontChoice;
    std::vector<FontDescription> fontDialogStarts;

    // Every call by name, in order.
    std::vector<std::string> calls;
};

}  // namespace orvel::test
