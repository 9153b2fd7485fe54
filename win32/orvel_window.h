#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialog/window_logic.h"
#include "dialog/window_view.h"
#include "win32/live_region.h"
#include "win32/summons.h"
#include "win32/window_colours.h"

namespace orvel {

// The calculator window from template 103: the Win32 face of the window logic. Runs modally from
// Run() until the window closes.
class OrvelWindow final : public WindowView {
public:
    explicit OrvelWindow(StateFile stateFile);
    OrvelWindow(const OrvelWindow&) = delete;
    OrvelWindow& operator=(const OrvelWindow&) = delete;
    ~OrvelWindow() override;

    void Run();
    // The expression of the command line, computed once the window is up.
    void ComputeAtStart(const std::u16string& expression) { summons_.ComputeAtStart(expression); }

    // WindowView.
    std::u16string ExpressionText() const override;
    void SetExpressionText(const std::u16string& text) override;
    void SelectExpressionRange(std::ptrdiff_t from, std::ptrdiff_t to) override;
    void FocusExpressionBox() override;
    void FocusControl(WindowControl control) override;
    void ShowResult(const ShownResult& result) override;
    void PutOnClipboard(const std::u16string& text) override;
    void Beep() override;
    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    Rect WindowRect() const override;
    Rect DesktopRect() const override;
    std::vector<ScreenArea> ScreenAreas() const override;
    void PlaceWindow(Point position, bool onTop) override;
    void ShowOnTopState(bool onTop) override;
    std::optional<int> TrackOptionsMenu() override;
    void MarkMenuItem(int firstId, int lastId, long long commandId) override;
    void ShowMenuCheck(int commandId, bool checked) override;
    void SetBoxFont(const FontDescription& font) override;
    std::optional<FontDescription> ChooseFont(const FontDescription& current) override;
    std::optional<std::string> OpenHelpPage() override;
    void ShowAboutBox() override;
    // A box over the window disables it.
    bool ModalBoxOpen() const override { return !IsWindowEnabled(dialog_); }

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ExpressionBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                              DWORD_PTR self);
    // Keys held with Alt in any control, and the focus a press of Menu takes (win32/window_keys.cpp).
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR self);
    void SubclassControls();
    void RemoveControlSubclasses();
    WindowControl ControlOf(HWND handle) const;
    // Every control's: Ctrl+Shift+C copies the result, and the result box's Copy gives plain digits.
    static LRESULT CALLBACK ControlKeysProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                            DWORD_PTR self);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitDialog();
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnMenuButton();
    void OnDestroy();
    void LoadIcons();
    void CreateTooltips();
    // Places the controls as the form's layout has them for the fonts and texts of now.
    void LayOutForm();
    void PasteAsTyped(HWND box);
    void FollowColourScheme();
    HWND Control(int id) const { return GetDlgItem(dialog_, id); }
    UINT Dpi() const;

    Translation translation_;
    WindowLogic logic_;
    Summons summons_;
    // The result box: a screen reader speaks each result while the focus stays in the expression box.
    LiveRegion resultRegion_;
    WindowColours colours_;
    HWND dialog_ = nullptr;
    HWND tooltip_ = nullptr;
    HMENU optionsMenu_ = nullptr;
    // Where the focus was when a press of Menu took it, until the press ends.
    std::optional<WindowControl> focusBeforeMenuPress_;
    HFONT boxFont_ = nullptr;
    HICON appIcon_ = nullptr;
    HICON appSmallIcon_ = nullptr;
    HICON onTopIcon_ = nullptr;
    HICON notOnTopIcon_ = nullptr;
};

}  // namespace orvel
