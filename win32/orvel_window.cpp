#include "win32/orvel_window.h"

#include <commctrl.h>
#include <commdlg.h>
// The font dialog's macro would rename the view's ChooseFont.
#undef ChooseFont

#include <algorithm>
#include <string>

#include "dialog/form_layout.h"
#include "dialog/menu_commands.h"
#include "dialog/product.h"
#include "dialog/result_box_texts.h"
#include "dialog/text_direction.h"
#include "dialog/typed_input.h"
#include "dialog/spoken_result.h"
#include "dialog/window_texts.h"
#include "state/state_location.h"
#include "text/wide_text_windows.h"
#include "win32/about_box.h"
#include "win32/box_font.h"
#include "win32/colour_settings.h"
#include "win32/dialog_template.h"
#include "win32/expression_box_capacity.h"
#include "win32/form_placement.h"
#include "win32/options_menu.h"
#include "win32/resource_ids.h"
#include "win32/scaled_icon.h"
#include "win32/single_instance.h"
#include "win32/user_language.h"
#include "win32/web_address.h"
#include "win32/window_text.h"

namespace orvel {

namespace {

// Posted once the dialog manager has rescaled the window for a new screen density.
constexpr UINT kDpiAppliedMessage = WM_APP + 1;

constexpr int kControlIds[] = {IDC_EXPRESSION, IDC_RESULT_BOX, IDC_RESULT_BUTTON, IDC_TOP_TOGGLE, IDC_MENU_BUTTON};

bool KeyDown(int key) { return GetKeyState(key) < 0; }

std::u16string TextOf(HWND control) { return Utf16FromWide(WindowTextOf(control)); }

Rect ToRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

BOOL CALLBACK AddScreenArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        reinterpret_cast<std::vector<ScreenArea>*>(areas)->push_back({ToRect(info.rcMonitor), ToRect(info.rcWork)});
    }
    return TRUE;
}

// The submenu of menu that holds the item id, or null.
HMENU SubmenuHolding(HMENU menu, int id) {
    for (int i = 0, count = GetMenuItemCount(menu); i < count; ++i) {
        HMENU submenu = GetSubMenu(menu, i);
        if (!submenu) continue;
        for (int j = 0, items = GetMenuItemCount(submenu); j < items; ++j) {
            if (GetMenuItemID(submenu, j) == static_cast<UINT>(id)) return submenu;
        }
    }
    return nullptr;
}

}  // namespace

OrvelWindow::OrvelWindow(StateFile stateFile)
    : translation_(UserTranslation()), logic_(*this, std::move(stateFile)), summons_(InstanceName(StateFilePath())) {
    logic_.SetTranslation(translation_);
}

OrvelWindow::~OrvelWindow() = default;

void OrvelWindow::Run() {
    // A language written right to left mirrors the window: the pin and Menu on the right.
    const DWORD mirrored = WrittenRightToLeft(translation_.language()) ? WS_EX_LAYOUTRTL : 0;
    const std::wstring caption = WidenUtf8(kProductName);
    const std::vector<DWORD> form = DialogTemplate(
        MainWindowForm(), {DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                           WS_EX_TOPMOST | WS_EX_APPWINDOW | mirrored, caption});
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(form.data()), nullptr,
                            DialogProc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK OrvelWindow::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<OrvelWindow*>(lParam)->dialog_ = dialog;
    }
    auto* self = reinterpret_cast<OrvelWindow*>(GetWindowLongPtrW(dialog, DWLP_USER));
    return self ? self->Handle(message, wParam, lParam) : FALSE;
}

INT_PTR OrvelWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (summons_.Handle(dialog_, message, wParam, lParam, logic_)) return TRUE;
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog();
        // The logic has put the focus into the expression box.
        return FALSE;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        return TRUE;
    case WM_HELP:
        logic_.OnHelpInfo();
        SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_CLOSE:
        logic_.OnClose();
        EndDialog(dialog_, IDCANCEL);
        return TRUE;
    case WM_ENDSESSION:
        // The session ends without a close: save as closing does.
        if (wParam) logic_.OnClose();
        return TRUE;
    case WM_MEASUREITEM:
        return MeasureMenuSeparator(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam), Dpi());
    case WM_DRAWITEM:
        return DrawMenuSeparator(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return colours_.CtlColor(message, reinterpret_cast<HDC>(wParam)).value_or(FALSE);
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
        if (MayChangeColourSituation(message, wParam, lParam)) FollowColourScheme();
        return FALSE;
    case WM_DPICHANGED:
        PostMessageW(dialog_, kDpiAppliedMessage, 0, 0);
        return FALSE;
    case kDpiAppliedMessage:
        LoadIcons();
        ShowOnTopState(logic_.windowState().onTop);
        SetBoxFont(logic_.windowState().font);
        return TRUE;
    case WM_DESTROY:
        OnDestroy();
        return FALSE;
    default:
        return FALSE;
    }
}

void OrvelWindow::OnInitDialog() {
    // Before the window first shows: it shows in its colours from the start.
    FollowColourScheme();
    LoadIcons();
    TranslateDialogTexts(dialog_, translation_, kMainWindowContext);
    // Expressions read left to right in every language; the result box mirrors with the window.
    HWND expressionBox = Control(IDC_EXPRESSION);
    const LONG_PTR boxStyle = GetWindowLongPtrW(expressionBox, GWL_EXSTYLE);
    SetWindowLongPtrW(expressionBox, GWL_EXSTYLE, boxStyle & ~(WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR));
    // The expression box takes what it answers at once; a paste checks its length first, so the
    // limit only stops typing, and says so (EN_MAXTEXT). The result box holds any text.
    logic_.SetExpressionCapacity(kExpressionBoxCapacity);
    SendMessageW(Control(IDC_EXPRESSION), EM_SETLIMITTEXT, kExpressionBoxCapacity, 0);
    SendMessageW(Control(IDC_RESULT_BOX), EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    SetWindowSubclass(Control(IDC_EXPRESSION), ExpressionBoxProc, 0, reinterpret_cast<DWORD_PTR>(this));
    SubclassControls();
    for (int id : kControlIds) SetWindowSubclass(Control(id), ControlKeysProc, 0, reinterpret_cast<DWORD_PTR>(this));
    CreateTooltips();
    optionsMenu_ = BuildOptionsMenu(translation_);
    resultRegion_.Start(Control(IDC_RESULT_BOX));
    RECT captured;
    GetWindowRect(dialog_, &captured);
    logic_.OnInitDialog(ToRect(captured));
}

void OrvelWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Escape, from whichever control: the dialog manager's Cancel, which never ends this window.
    if (id == IDCANCEL) {
        logic_.OnEscape();
        return;
    }
    if (lParam != 0) {
        if (id == IDC_EXPRESSION && code == EN_MAXTEXT) logic_.OnPasteTooLong();
        if (code != BN_CLICKED) return;
        if (id == IDC_RESULT_BUTTON) logic_.OnResultCommand();
        if (id == IDC_TOP_TOGGLE) logic_.OnTopToggle();
        if (id == IDC_MENU_BUTTON) OnMenuButton();
        return;
    }
    // A menu item: the whole command word is the id.
    if (code == 0) logic_.OnCommand(id);
}

void OrvelWindow::OnDestroy() {
    RemoveWindowSubclass(Control(IDC_EXPRESSION), ExpressionBoxProc, 0);
    RemoveControlSubclasses();
    for (int id : kControlIds) RemoveWindowSubclass(Control(id), ControlKeysProc, 0);
    resultRegion_.Stop();
    // Made without an owner, the tooltip does not go with the window.
    if (tooltip_) DestroyWindow(tooltip_);
    if (optionsMenu_) DestroyMenu(optionsMenu_);
    if (boxFont_) DeleteObject(boxFont_);
    for (HICON icon : {appIcon_, appSmallIcon_, onTopIcon_, notOnTopIcon_}) {
        if (icon) DestroyIcon(icon);
    }
    tooltip_ = nullptr;
    optionsMenu_ = nullptr;
    boxFont_ = nullptr;
    appIcon_ = appSmallIcon_ = onTopIcon_ = notOnTopIcon_ = nullptr;
}

LRESULT CALLBACK OrvelWindow::ExpressionBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                                UINT_PTR /*id*/, DWORD_PTR self) {
    auto& window = *reinterpret_cast<OrvelWindow*>(self);
    if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
        if (wParam == VK_UP) window.logic_.OnRecallPrevious();
        else window.logic_.OnRecallNext();
        return 0;
    }
    // Ctrl+V, Shift+Insert and the context menu's Paste all come as WM_PASTE.
    if (message == WM_PASTE) {
        window.PasteAsTyped(box);
        return 0;
    }
    // A typed character as the box keeps it, by the rule a paste follows.
    if (message == WM_CHAR && wParam >= 0x20) {
        const std::u16string typed = TypedCharacters(std::u16string(1, static_cast<char16_t>(wParam)));
        if (typed.size() > 1) {
            // A capital whose small form is two characters (İ): the box's own lowering would drop one.
            SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(WideFromUtf16(typed).c_str()));
            return 0;
        }
        wParam = typed[0];
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

LRESULT CALLBACK OrvelWindow::ControlKeysProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR /*id*/, DWORD_PTR self) {
    auto& window = *reinterpret_cast<OrvelWindow*>(self);
    const bool copyResultKeys = KeyDown(VK_CONTROL) && KeyDown(VK_SHIFT) && !KeyDown(VK_MENU);
    if (message == WM_KEYDOWN && wParam == 'C' && copyResultKeys) {
        window.logic_.OnCommand(kCopyResultCommand);
        return 0;
    }
    // The character the keys make would copy an edit box's selection over it.
    if (message == WM_CHAR && wParam == 0x03 && copyResultKeys) return 0;
    // Ctrl+C, Ctrl+Insert and the context menu's Copy all come as WM_COPY.
    if (message == WM_COPY && control == window.Control(IDC_RESULT_BOX)) {
        DWORD from = 0;
        DWORD to = 0;
        SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        const std::u16string text = TextOf(control);
        to = std::min<DWORD>(to, static_cast<DWORD>(text.size()));
        from = std::min(from, to);
        window.PutOnClipboard(window.logic_.CopiedText(std::u16string_view(text).substr(from, to - from)));
        return 0;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

void OrvelWindow::PasteAsTyped(HWND box) {
    if (!OpenClipboard(dialog_)) return;
    std::u16string pasted;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The clipboard's text ends at its first null, within the block it came in.
            const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
            pasted.assign(text, text + wcsnlen(text, room));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto kept = static_cast<std::size_t>(GetWindowTextLengthW(box)) - (end - start);
    if (const auto typed = logic_.OnPaste(pasted, kept)) {
        SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(WideFromUtf16(*typed).c_str()));
    }
}

void OrvelWindow::LayOutForm() {
    LayoutInputs inputs = DialogLayoutInputs(dialog_);
    // One line of the font, the box's frame and a pixel above and below it.
    HWND box = Control(IDC_EXPRESSION);
    HDC context = GetDC(box);
    HGDIOBJ previous = SelectObject(context, boxFont_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, previous);
    ReleaseDC(box, context);
    RECT outer;
    RECT inner;
    GetWindowRect(box, &outer);
    GetClientRect(box, &inner);
    inputs.boxLineHeight = metrics.tmHeight + (outer.bottom - outer.top) - inner.bottom + 2;
    inputs.needs = {
        {ControlRole::MenuButton, TextWidth(Control(IDC_MENU_BUTTON))},
        {ControlRole::ResultButton, TextWidth(Control(IDC_RESULT_BUTTON))},
        {ControlRole::ResultBox, BoxWidthFor(Control(IDC_RESULT_BOX), boxFont_, ResultBoxTexts(logic_.translation()))}};
    PlaceControls(dialog_, MainWindowForm(), LayOut(MainWindowForm(), inputs));
}

void OrvelWindow::FollowColourScheme() { colours_.Apply(dialog_, CurrentColourScheme()); }

UINT OrvelWindow::Dpi() const { return GetDpiForWindow(dialog_); }

void OrvelWindow::LoadIcons() {
    const UINT dpi = Dpi();
    for (HICON icon : {appIcon_, appSmallIcon_, onTopIcon_, notOnTopIcon_}) {
        if (icon) DestroyIcon(icon);
    }
    appIcon_ = LoadScaledIcon(IDR_APPLICATION_ICON, 32, dpi);
    appSmallIcon_ = LoadScaledIcon(IDR_APPLICATION_ICON, 16, dpi);
    onTopIcon_ = LoadScaledIcon(IDI_ON_TOP, 16, dpi);
    notOnTopIcon_ = LoadScaledIcon(IDI_NOT_ON_TOP, 16, dpi);
    SendMessageW(dialog_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(appIcon_));
    SendMessageW(dialog_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(appSmallIcon_));
}

void OrvelWindow::CreateTooltips() {
    // No owner: under Wine a window that owns a tooltip no longer changes between topmost and not.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    auto add = [&](int id, WindowTextKind kind) {
        std::wstring text = TranslatedText(translation_, kind);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = dialog_;
        tool.uId = reinterpret_cast<UINT_PTR>(Control(id));
        tool.lpszText = text.data();
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    };
    add(IDC_TOP_TOGGLE, WindowTextKind::TopToggleTooltip);
    add(IDC_RESULT_BUTTON, WindowTextKind::ResultButtonTooltip);
}

std::u16string OrvelWindow::ExpressionText() const { return TextOf(Control(IDC_EXPRESSION)); }

void OrvelWindow::SetExpressionText(const std::u16string& text) {
    HWND box = Control(IDC_EXPRESSION);
    SetWindowTextW(box, WideFromUtf16(text).c_str());
    const auto end = static_cast<WPARAM>(GetWindowTextLengthW(box));
    SendMessageW(box, EM_SETSEL, end, static_cast<LPARAM>(end));
}

void OrvelWindow::SelectExpressionRange(std::ptrdiff_t from, std::ptrdiff_t to) {
    HWND box = Control(IDC_EXPRESSION);
    const std::ptrdiff_t length = GetWindowTextLengthW(box);
    const auto start = static_cast<WPARAM>(std::clamp<std::ptrdiff_t>(from, 0, length));
    const auto end = static_cast<LPARAM>(std::clamp<std::ptrdiff_t>(to, 0, length));
    // A box scrolls only as far as its caret needs: the caret at the start first brings the start
    // into view, then at the end, so the whole range shows whenever it fits.
    SendMessageW(box, EM_SETSEL, start, static_cast<LPARAM>(start));
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
    SendMessageW(box, EM_SETSEL, start, end);
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

void OrvelWindow::FocusExpressionBox() {
    // SetFocus keeps the box's selection, where the dialog's own focus move would select it all.
    SetFocus(Control(IDC_EXPRESSION));
}

void OrvelWindow::ShowResult(const ShownResult& result) {
    HWND box = Control(IDC_RESULT_BOX);
    if (TextOf(box) != result.text) {
        SetWindowTextW(box, WideFromUtf16(result.text).c_str());
        // A long number shows its sign and leading digits.
        SendMessageW(box, EM_SETSEL, 0, 0);
        SendMessageW(box, EM_SCROLLCARET, 0, 0);
    }
    const std::wstring selection = TranslatedText(translation_, WindowTextKind::HintSelection);
    resultRegion_.Announce(WideFromUtf16(SpokenResult(result, Utf16FromWide(selection))));
}

void OrvelWindow::PutOnClipboard(const std::u16string& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block) return;
    auto* units = static_cast<char16_t*>(GlobalLock(block));
    if (units) {
        std::copy(text.begin(), text.end(), units);
        units[text.size()] = u'\0';
        GlobalUnlock(block);
    }
    if (!units || !OpenClipboard(dialog_)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    // The clipboard owns the block once it takes it.
    if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
    CloseClipboard();
}

void OrvelWindow::Beep() { MessageBeep(0xF0); }

void OrvelWindow::ShowErrorBox(const std::string& caption, const std::string& text) {
    MessageBoxW(dialog_, WidenUtf8(text).c_str(), WidenUtf8(caption).c_str(), MB_OK | MB_ICONERROR);
}

Rect OrvelWindow::WindowRect() const {
    RECT rect;
    GetWindowRect(dialog_, &rect);
    return ToRect(rect);
}

Rect OrvelWindow::DesktopRect() const {
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return ToRect(area);
}

std::vector<ScreenArea> OrvelWindow::ScreenAreas() const {
    std::vector<ScreenArea> areas;
    EnumDisplayMonitors(nullptr, nullptr, AddScreenArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

void OrvelWindow::PlaceWindow(Point position, bool onTop) {
    SetWindowPos(dialog_, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, position.x, position.y, 0, 0,
                 SWP_NOSIZE | SWP_SHOWWINDOW);
}

void OrvelWindow::ShowOnTopState(bool onTop) {
    SendMessageW(Control(IDC_TOP_TOGGLE), BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(onTop ? onTopIcon_ : notOnTopIcon_));
}

void OrvelWindow::MarkMenuItem(int firstId, int lastId, long long commandId) {
    HMENU group = SubmenuHolding(optionsMenu_, firstId);
    if (!group) return;
    if (commandId < firstId || commandId > lastId) {
        for (int id = firstId; id <= lastId; ++id) CheckMenuItem(group, static_cast<UINT>(id), MF_BYCOMMAND | MF_UNCHECKED);
        return;
    }
    CheckMenuRadioItem(group, static_cast<UINT>(firstId), static_cast<UINT>(lastId), static_cast<UINT>(commandId),
                       MF_BYCOMMAND);
}

void OrvelWindow::ShowMenuCheck(int commandId, bool checked) {
    CheckMenuItem(optionsMenu_, static_cast<UINT>(commandId), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void OrvelWindow::SetBoxFont(const FontDescription& font) {
    const LOGFONTW description = LogFontAtDpi(font, Dpi());
    HFONT previous = boxFont_;
    boxFont_ = CreateFontIndirectW(&description);
    for (int id : {IDC_EXPRESSION, IDC_RESULT_BOX}) {
        SendMessageW(Control(id), WM_SETFONT, reinterpret_cast<WPARAM>(boxFont_), TRUE);
    }
    if (previous) DeleteObject(previous);
    // The rows and the result box grow with the font, the window with them, never smaller than
    // the form; the window keeps its top-left corner.
    LayOutForm();
}

std::optional<FontDescription> OrvelWindow::ChooseFont(const FontDescription& current) {
    const UINT dpi = Dpi();
    LOGFONTW description = LogFontAtDpi(current, dpi);
    CHOOSEFONTW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = dialog_;
    dialog.lpLogFont = &description;
    dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    // The common dialogs' library, with the printing libraries it brings along, is loaded when
    // the font dialog first opens, not at every start.
    using ChooseFontFunction = BOOL(WINAPI*)(LPCHOOSEFONTW);
    static HMODULE commonDialogs = LoadLibraryW(L"comdlg32.dll");
    const auto chooseFont =
        commonDialogs ? reinterpret_cast<ChooseFontFunction>(
                            reinterpret_cast<void*>(GetProcAddress(commonDialogs, "ChooseFontW")))
                      : nullptr;
    if (!chooseFont || !chooseFont(&dialog)) return std::nullopt;
    return DescriptionOfLogFont(description, dpi);
}

std::optional<std::string> OrvelWindow::OpenHelpPage() {
    const std::wstring address = HelpPageAddress(translation_.language());
    if (OpenInShell(address)) return std::nullopt;
    return NarrowToUtf8(address);
}

void OrvelWindow::ShowAboutBox() { orvel::ShowAboutBox(dialog_, translation_); }

}  // namespace orvel
