// The real orvel.exe, driven from outside as a user's keys and clicks would drive it: computing,
// hints, Escape, recall, an option, the on-top toggle, closing, the state file and a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "dialog/menu_commands.h"
#include "form_faults.h"
#include "orvel_process.h"
#include "shown_hints.h"
#include "text/wide_text_windows.h"
#include "state_test_support.h"
#include "win32/expression_box_capacity.h"
#include "win32/resource_ids.h"

namespace orvel::test {
namespace {

namespace fs = std::filesystem;

// The live-region events of one process, as a screen reader receives them: out of context, through
// this thread's messages.
class LiveRegionEvents {
public:
    struct Event {
        HWND window;
        LONG object;
        LONG child;
        bool operator==(const Event&) const = default;
        friend void PrintTo(const Event& event, std::ostream* out) {
            *out << "window " << event.window << " object " << event.object << " child " << event.child;
        }
    };
    static constexpr DWORD kLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED

    explicit LiveRegionEvents(HWND window) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        seen_.clear();
        hook_ = SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, nullptr, Record, processId, 0,
                                WINEVENT_OUTOFCONTEXT);
    }
    ~LiveRegionEvents() { UnhookWinEvent(hook_); }
    LiveRegionEvents(const LiveRegionEvents&) = delete;
    LiveRegionEvents& operator=(const LiveRegionEvents&) = delete;

    bool hooked() const { return hook_ != nullptr; }
    // The events so far, once there are count of them (or fewer after timeout).
    std::vector<Event> Seen(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
        Eventually([&] {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
            return seen_.size() >= count;
        }, timeout);
        return seen_;
    }

private:
    static void CALLBACK Record(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
        seen_.push_back({window, object, child});
    }

    static inline std::vector<Event> seen_;
    HWINEVENTHOOK hook_ = nullptr;
};

class WindowTest : public testing::Test {
protected:
    WindowTest() {
        fs::copy_file(ORVEL_EXE_PATH, program_);
    }

    std::string StatePath() const { return folder_ / "dataclc.dat"; }
    std::string HistoryPath() const { return folder_ / "orvel-history.txt"; }

    // Up in the expression box, and the text the box then holds; a mark typed after it shows that
    // the key has been handled, also when the box stays as it was.
    static std::wstring RecallPrevious(OrvelProcess& orvel) {
        orvel.PressKey(IDC_EXPRESSION, VK_UP);
        orvel.TypeCharacter(IDC_EXPRESSION, L'#');
        EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_EXPRESSION).find(L'#') != std::wstring::npos; }));
        std::wstring text = orvel.Text(IDC_EXPRESSION);
        text.erase(text.find(L'#'), 1);
        orvel.SetText(IDC_EXPRESSION, text);
        return text;
    }

    // Computes expression as the Result button does; the result box's text.
    static std::wstring Compute(OrvelProcess& orvel, const std::wstring& expression) {
        orvel.SetText(IDC_EXPRESSION, expression);
        orvel.Click(IDC_RESULT_BUTTON);
        return orvel.Text(IDC_RESULT_BOX);
    }

    TempFolder folder_;
    // A program folder of its own, which the program can write: the state file goes beside it.
    std::wstring program_ = WidenUtf8(folder_ / "orvel.exe");
};

TEST_F(WindowTest, ControlsFollowTheTemplateInTabOrder) {
    OrvelProcess orvel(program_);
    struct Expected {
        int id;
        const wchar_t* className;
        LONG styles;
        const wchar_t* text;
    };
    const Expected controls[] = {
        {IDC_EXPRESSION, L"Edit", WS_TABSTOP | ES_AUTOHSCROLL | ES_LOWERCASE, L""},
        {IDC_RESULT_BOX, L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, L""},
        {IDC_RESULT_BUTTON, L"Button", WS_TABSTOP | BS_DEFPUSHBUTTON | BS_NOTIFY | BS_CENTER, L"Result"},
        {IDC_TOP_TOGGLE, L"Button", WS_TABSTOP | BS_ICON, L"<"},
        // Alt+M opens the menu; Windows underlines the M.
        {IDC_MENU_BUTTON, L"Button", WS_TABSTOP, L"&Menu"},
    };
    HWND previous = nullptr;
    for (const Expected& control : controls) {
        SCOPED_TRACE(control.id);
        HWND handle = orvel.Control(control.id);
        ASSERT_NE(handle, nullptr);
        wchar_t className[32] = {};
        GetClassNameW(handle, className, 32);
        EXPECT_STREQ(className, control.className);
        EXPECT_EQ(GetWindowLongW(handle, GWL_STYLE) & control.styles, control.styles);
        EXPECT_EQ(orvel.Text(control.id), control.text);
        if (lstrcmpW(className, L"Edit") == 0) {
            // The dialog manager draws a bordered edit box with a sunken edge instead.
            EXPECT_TRUE((GetWindowLongW(handle, GWL_STYLE) & WS_BORDER) ||
                        (GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_CLIENTEDGE));
        }
        if (previous) {
            EXPECT_EQ(GetNextDlgTabItem(orvel.window(), previous, FALSE), handle);
        }
        previous = handle;
    }
    const LONG exStyle = GetWindowLongW(orvel.window(), GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
    EXPECT_EQ(GetWindowLongW(orvel.window(), GWL_STYLE) & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    EXPECT_TRUE(GetWindowLongW(orvel.Control(IDC_TOP_TOGGLE), GWL_EXSTYLE) & WS_EX_STATICEDGE);
}

TEST_F(WindowTest, ControlsStandInColumnsWithRoomAroundTheirTexts) {
    OrvelProcess orvel(program_);
    EXPECT_EQ(FormFaults(orvel), std::vector<std::string>());
    orvel.Close();
}

TEST_F(WindowTest, ComputesAndSelectsTheFaultOfAHint) {
    OrvelProcess orvel(program_);
    EXPECT_EQ(Compute(orvel, L"2*(3+4)^2"), L"98");
    // The click took the focus to the button; the result brings it back to the expression box.
    EXPECT_EQ(orvel.Focus(), orvel.Control(IDC_EXPRESSION));

    struct Hint {
        const wchar_t* expression;
        const wchar_t* hint;
        DWORD from;
        DWORD to;
    };
    for (const Hint& c : {Hint{L"pie+1", L"Unknown constant", 0, 3}, Hint{L"2+\u20ac", L"Unknown symbol '\u20ac'", 2, 3},
                          Hint{L"2+", L"Paste number here   ", 2, 2}}) {
        SCOPED_TRACE(NarrowToUtf8(c.expression));
        EXPECT_EQ(Compute(orvel, c.expression), c.hint);
        EXPECT_EQ(orvel.Text(IDC_EXPRESSION), c.expression);
        EXPECT_EQ(orvel.Selection(IDC_EXPRESSION), std::make_pair(c.from, c.to));
        EXPECT_EQ(orvel.Focus(), orvel.Control(IDC_EXPRESSION));
    }
}

TEST_F(WindowTest, EveryResultAndHintIsAnnouncedFromTheResultBox) {
    OrvelProcess orvel(program_);
    LiveRegionEvents events(orvel.window());
    ASSERT_TRUE(events.hooked());
    const LiveRegionEvents::Event fromResultBox{orvel.Control(IDC_RESULT_BOX), OBJID_CLIENT, CHILDID_SELF};
    std::vector<LiveRegionEvents::Event> expected;
    // The same result again is a new answer, heard again.
    for (const wchar_t* expression : {L"6*7", L"6*7", L"2+"}) {
        SCOPED_TRACE(NarrowToUtf8(expression));
        Compute(orvel, expression);
        expected.push_back(fromResultBox);
        EXPECT_EQ(events.Seen(expected.size()), expected);
    }
    // Escape empties the expression, not the result box: nothing to hear.
    orvel.PressKey(IDC_EXPRESSION, VK_ESCAPE);
    ASSERT_TRUE(Eventually([&] { return orvel.Text(IDC_EXPRESSION).empty(); }));
    EXPECT_EQ(events.Seen(expected.size() + 1, std::chrono::seconds(1)), expected);
}

TEST_F(WindowTest, EscapeEmptiesTheExpressionFromAnyControlAndNeverCloses) {
    OrvelProcess orvel(program_);
    for (int focused : {IDC_EXPRESSION, IDC_RESULT_BOX, IDC_RESULT_BUTTON, IDC_MENU_BUTTON}) {
        SCOPED_TRACE(focused);
        EXPECT_EQ(Compute(orvel, L"1+2"), L"3");
        orvel.PressKey(focused, VK_ESCAPE);
        EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_EXPRESSION).empty(); }));
        EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), L"3");
        EXPECT_FALSE(orvel.HasExited());
        EXPECT_TRUE(IsWindowVisible(orvel.window()));
    }
}

TEST_F(WindowTest, UpAndDownRecallTheComputedExpressions) {
    OrvelProcess orvel(program_);
    Compute(orvel, L"1+1");
    Compute(orvel, L"2+2");
    orvel.PressKey(IDC_EXPRESSION, VK_ESCAPE);
    ASSERT_TRUE(Eventually([&] { return orvel.Text(IDC_EXPRESSION).empty(); }));
    orvel.PressKey(IDC_EXPRESSION, VK_UP);
    EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_EXPRESSION) == L"2+2"; }));
    orvel.PressKey(IDC_EXPRESSION, VK_UP);
    EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_EXPRESSION) == L"1+1"; }));
    orvel.PressKey(IDC_EXPRESSION, VK_DOWN);
    EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_EXPRESSION) == L"2+2"; }));
}

TEST_F(WindowTest, TypedCapitalsBecomeSmallLetters) {
    OrvelProcess orvel(program_);
    // İ becomes i with its dot above, as it does when pasted.
    for (wchar_t typed : {L'P', L'I', L'\u0130'}) orvel.TypeCharacter(IDC_EXPRESSION, typed);
    EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_EXPRESSION) == L"pii\u0307"; }))
        << NarrowToUtf8(orvel.Text(IDC_EXPRESSION));
}

// Puts text on the clipboard, as a program the user copies from does.
void CopyToClipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    ASSERT_NE(block, nullptr);
    auto* copy = static_cast<wchar_t*>(GlobalLock(block));
    std::copy(text.c_str(), text.c_str() + text.size() + 1, copy);
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

std::wstring ClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = locked;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// A sum of exactly length characters: "11+1+1...", with one more '1' when length is odd.
std::wstring SumOf(std::size_t length) {
    std::wstring sum = L"11";
    while (sum.size() + 1 < length) sum += L"+1";
    if (sum.size() < length) sum += L'1';
    return sum;
}

// The text as the context menu's Paste (and Ctrl+V) pastes it into the empty expression box.
void Paste(OrvelProcess& orvel, const std::wstring& text) {
    orvel.SetText(IDC_EXPRESSION, L"");
    CopyToClipboard(text);
    SendMessageW(orvel.Control(IDC_EXPRESSION), WM_PASTE, 0, 0);
}

TEST_F(WindowTest, PastedTextComputesAsItReads) {
    OrvelProcess orvel(program_);
    // As long as the box takes.
    const std::wstring sum = SumOf(kExpressionBoxCapacity);
    struct Case {
        std::wstring pasted;
        std::wstring kept;
        std::wstring shown;
    };
    const Case cases[] = {
        {sum, sum, std::to_wstring(11 + (kExpressionBoxCapacity - 2) / 2)},
        {L"6*7\r\n", L"6*7", L"42"},
        {L"2\u00a0000*3", L"2 000*3", L"6000"},
        {L"2\u202f000*3", L"2 000*3", L"6000"},
        {L"\u22125+3", L"-5+3", L"-2"},
        {L"2\u00d73", L"2*3", L"6"},
        {L"6\u00f72", L"6/2", L"3"},
        {L"\uff11\uff12\uff0b\uff13", L"12+3", L"15"},
        {L"\u0661\u0662+\u0663", L"12+3", L"15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NarrowToUtf8(c.kept.substr(0, 20)));
        Paste(orvel, c.pasted);
        EXPECT_EQ(orvel.Text(IDC_EXPRESSION), c.kept);
        orvel.Click(IDC_RESULT_BUTTON);
        EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), c.shown);
    }
    // Typed signs become the engine's too.
    orvel.SetText(IDC_EXPRESSION, L"");
    for (wchar_t typed : {L'2', L'\u00d7', L'3', L'\u2212', L'1', L'\u00a0'}) orvel.TypeCharacter(IDC_EXPRESSION, typed);
    EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_EXPRESSION) == L"2*3-1 "; })) << NarrowToUtf8(orvel.Text(IDC_EXPRESSION));
    // So do full-width digits and signs, as an East Asian keyboard types them.
    orvel.SetText(IDC_EXPRESSION, L"");
    for (wchar_t typed : {L'\uff11', L'\uff12', L'\uff0b', L'\uff13'}) orvel.TypeCharacter(IDC_EXPRESSION, typed);
    EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_EXPRESSION) == L"12+3"; })) << NarrowToUtf8(orvel.Text(IDC_EXPRESSION));
    orvel.Click(IDC_RESULT_BUTTON);
    EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), L"15");
}

// A paste past what the box takes is refused whole: the box and the clipboard stay as they were
// and the result box says so; so does a key typed into a full box.
TEST_F(WindowTest, PasteBeyondTheBoxesBoundIsRefusedWhole) {
    OrvelProcess orvel(program_);
    const std::wstring sum = SumOf(kExpressionBoxCapacity - 1);
    orvel.SetText(IDC_EXPRESSION, L"1+");
    SendMessageW(orvel.Control(IDC_EXPRESSION), EM_SETSEL, 2, 2);
    CopyToClipboard(sum);
    SendMessageW(orvel.Control(IDC_EXPRESSION), WM_PASTE, 0, 0);
    EXPECT_EQ(orvel.Text(IDC_EXPRESSION), L"1+");
    EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), L"Too long to paste");
    EXPECT_EQ(ClipboardText(), sum);

    orvel.SetText(IDC_RESULT_BOX, L"");
    orvel.SetText(IDC_EXPRESSION, SumOf(kExpressionBoxCapacity));
    SendMessageW(orvel.Control(IDC_EXPRESSION), EM_SETSEL, kExpressionBoxCapacity, kExpressionBoxCapacity);
    orvel.TypeCharacter(IDC_EXPRESSION, L'1');
    EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_RESULT_BOX) == L"Too long to paste"; }));
    EXPECT_EQ(orvel.Text(IDC_EXPRESSION), SumOf(kExpressionBoxCapacity));
}

// Keys as the keyboard types them, into the focused control of the window in front.
void TypeKeys(std::initializer_list<WORD> down) {
    std::vector<INPUT> inputs;
    for (WORD key : down) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto key = std::rbegin(down); key != std::rend(down); ++key) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Grouped on screen, plain digits on the clipboard: the menu's Copy result, the result box's Copy
// (Ctrl+C and its context menu's both send it WM_COPY) and Ctrl+Shift+C.
TEST_F(WindowTest, AGroupedResultIsCopiedAsPlainDigits) {
    OrvelProcess orvel(program_);
    orvel.Command(kGroupDigitsCommand);
    EXPECT_EQ(Compute(orvel, L"1234567891.25"), L"1\u202f234\u202f567\u202f891.25");
    const std::wstring plain = L"1234567891.25";

    CopyToClipboard(L"before");
    orvel.Command(kCopyResultCommand);
    EXPECT_EQ(ClipboardText(), plain);

    HWND box = orvel.Control(IDC_RESULT_BOX);
    struct Selected {
        int from;
        int to;
        std::wstring copied;
    };
    for (const Selected& c : {Selected{0, 5, L"1234"}, Selected{0, -1, plain}, Selected{0, 0, plain}}) {
        SCOPED_TRACE(c.to);
        CopyToClipboard(L"before");
        SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(c.from), static_cast<LPARAM>(c.to));
        SendMessageW(box, WM_COPY, 0, 0);
        EXPECT_EQ(ClipboardText(), c.copied);
    }

    CopyToClipboard(L"before");
    SetForegroundWindow(orvel.window());
    ASSERT_TRUE(Eventually([&] { return GetForegroundWindow() == orvel.window(); }));
    ASSERT_EQ(orvel.Focus(), orvel.Control(IDC_EXPRESSION));
    TypeKeys({VK_CONTROL, VK_SHIFT, 'C'});
    EXPECT_TRUE(Eventually([&] { return ClipboardText() == plain; })) << NarrowToUtf8(ClipboardText());
    // The keys neither typed into the box nor copied its text: a mark typed after them shows that
    // they have been handled.
    orvel.TypeCharacter(IDC_EXPRESSION, L'#');
    ASSERT_TRUE(Eventually([&] { return orvel.Text(IDC_EXPRESSION).find(L'#') != std::wstring::npos; }));
    std::wstring typed = orvel.Text(IDC_EXPRESSION);
    typed.erase(typed.find(L'#'), 1);
    EXPECT_EQ(typed, plain);
    EXPECT_EQ(ClipboardText(), plain);
}

TEST_F(WindowTest, BoxesAndWindowFitALargeFont) {
    RECT form{};
    {
        // Ended without a close, so it leaves no state file.
        OrvelProcess small(program_);
        form = small.WindowRect();
    }
    // A state file with a 28-point font (37 pixels at 96 dots per inch), placed at (40, 30).
    RecordFields large;
    large.left = 40;
    large.top = 30;
    large.height = -37;
    WriteFile(StatePath(), Encode(large));
    OrvelProcess orvel(program_);
    const RECT grown = orvel.WindowRect();
    EXPECT_EQ(grown.left, 40);
    EXPECT_EQ(grown.top, 30);
    EXPECT_GT(grown.right - grown.left, form.right - form.left);
    EXPECT_GT(grown.bottom - grown.top, form.bottom - form.top);
    // Every hint shows whole, the form aligned around the wider result box.
    EXPECT_EQ(HintsCut(orvel), std::vector<std::wstring>{});
    const auto placeOf = [&](int id) {
        RECT place;
        GetWindowRect(orvel.Control(id), &place);
        return place;
    };
    EXPECT_EQ(placeOf(IDC_EXPRESSION).right, placeOf(IDC_RESULT_BUTTON).right);
    EXPECT_GT(placeOf(IDC_RESULT_BUTTON).left, placeOf(IDC_RESULT_BOX).right);
    EXPECT_LT(placeOf(IDC_RESULT_BUTTON).right, grown.right);
    RECT client;
    GetClientRect(orvel.window(), &client);
    for (int id : {IDC_EXPRESSION, IDC_RESULT_BOX}) {
        SCOPED_TRACE(id);
        HWND box = orvel.Control(id);
        RECT inner;
        GetClientRect(box, &inner);
        EXPECT_GE(inner.bottom, 37);
        RECT outer;
        GetWindowRect(box, &outer);
        MapWindowPoints(nullptr, orvel.window(), reinterpret_cast<POINT*>(&outer), 2);
        EXPECT_LE(outer.bottom, client.bottom);
    }
}

// The options menu of the window once it shows, or null.
HWND OpenMenu(const OrvelProcess& orvel) {
    HWND menu = nullptr;
    Eventually([&] {
        menu = FindWindowW(L"#32768", nullptr);
        return menu && IsWindowVisible(menu) &&
               GetWindowThreadProcessId(menu, nullptr) == GetWindowThreadProcessId(orvel.window(), nullptr);
    });
    return menu;
}

// Alt+M in control id, as the dialog manager gets it once translated.
void PressAltM(const OrvelProcess& orvel, int id) { PostMessageW(orvel.Control(id), WM_SYSCHAR, L'm', 1 << 29); }

// The focused control, once the window has handled what came before.
HWND FocusWhenIdle(const OrvelProcess& orvel) {
    SendMessageW(orvel.window(), WM_NULL, 0, 0);
    return orvel.Focus();
}

TEST_F(WindowTest, AltMOpensTheMenu) {
    OrvelProcess orvel(program_);
    PressAltM(orvel, IDC_EXPRESSION);
    EXPECT_NE(OpenMenu(orvel), nullptr);
}

TEST_F(WindowTest, TypingGoesOnInTheExpressionBoxAfterEveryMenuItem) {
    OrvelProcess orvel(program_);
    struct Item {
        const char* name;
        std::vector<WPARAM> keys;  // in the open menu
        const wchar_t* box;        // the caption of the box the item opens, closed with Cancel; ""
                                   // for a message box, closed with OK
    };
    const auto down = [](int times, std::vector<WPARAM> then) {
        std::vector<WPARAM> keys(static_cast<std::size_t>(times), VK_DOWN);
        keys.insert(keys.end(), then.begin(), then.end());
        return keys;
    };
    const Item items[] = {
        {"none", {VK_ESCAPE}, nullptr},
        {"Round Auto", down(1, {VK_RIGHT, VK_RETURN}), nullptr},
        {"Angles Degrees", down(2, {VK_RIGHT, VK_RETURN}), nullptr},
        {"Format Decimal", down(3, {VK_RIGHT, VK_RETURN}), nullptr},
        {"Group digits", down(4, {VK_RETURN}), nullptr},
        {"Font...", down(5, {VK_RETURN}), L"Font"},
        {"Copy result", down(6, {VK_RETURN}), nullptr},
        {"Clear history", down(7, {VK_RETURN}), nullptr},
        {"Keep history", down(8, {VK_RETURN}), nullptr},
        // The shell's opener is off in these runs: the window names the help page in a message box.
        {"Help Topics", down(9, {VK_RETURN}), L""},
        {"About...", down(10, {VK_RETURN}), L"About Orvel"},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        Compute(orvel, L"1+2");  // the focus goes into the expression box
        orvel.SetText(IDC_EXPRESSION, L"");
        PressAltM(orvel, IDC_EXPRESSION);
        HWND menu = OpenMenu(orvel);
        ASSERT_NE(menu, nullptr);
        for (WPARAM key : item.keys) PostMessageW(menu, WM_KEYDOWN, key, 1);
        if (item.box) {
            HWND box = nullptr;
            ASSERT_TRUE(Eventually([&] {
                box = *item.box ? FindWindowW(L"#32770", item.box) : OwnedWindow(orvel.window());
                wchar_t type[16] = L"";
                // The closing menu may still be an owned window for a moment.
                return box && IsWindowVisible(box) && GetClassNameW(box, type, 16) && std::wstring(type) == L"#32770";
            }));
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(*item.box ? IDCANCEL : IDOK, BN_CLICKED), 0);
            ASSERT_TRUE(Eventually([&] { return !IsWindow(box); }));
        }
        ASSERT_TRUE(Eventually([&] { return !IsWindowVisible(menu); }));
        HWND focus = FocusWhenIdle(orvel);
        EXPECT_EQ(focus, orvel.Control(IDC_EXPRESSION));
        for (wchar_t typed : std::wstring(L"3*3")) PostMessageW(focus, WM_CHAR, typed, 1);
        EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_EXPRESSION) == L"3*3"; }))
            << NarrowToUtf8(orvel.Text(IDC_EXPRESSION));
    }
    // Opened from the result box, the menu hands the focus back there.
    orvel.PressKey(IDC_EXPRESSION, VK_TAB);
    ASSERT_TRUE(Eventually([&] { return orvel.Focus() == orvel.Control(IDC_RESULT_BOX); }));
    PressAltM(orvel, IDC_RESULT_BOX);
    HWND menu = OpenMenu(orvel);
    ASSERT_NE(menu, nullptr);
    PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 1);
    ASSERT_TRUE(Eventually([&] { return !IsWindowVisible(menu); }));
    EXPECT_EQ(FocusWhenIdle(orvel), orvel.Control(IDC_RESULT_BOX));
}

TEST_F(WindowTest, LettersHeldWithAltTypeNothing) {
    OrvelProcess orvel(program_);
    for (int id : {IDC_EXPRESSION, IDC_RESULT_BOX}) {
        SCOPED_TRACE(id);
        orvel.SetText(id, L"");
        // X, E and 1 at their places on the keyboard.
        for (auto [character, scanCode] : {std::pair{L'x', 0x2D}, std::pair{L'e', 0x12}, std::pair{L'1', 0x02}}) {
            PostMessageW(orvel.Control(id), WM_SYSCHAR, character, static_cast<LPARAM>(1 << 29 | scanCode << 16 | 1));
        }
        orvel.TypeCharacter(id, L'2');
        EXPECT_TRUE(Eventually([&] { return !orvel.Text(id).empty(); }));
        EXPECT_EQ(orvel.Text(id), L"2");
    }
    EXPECT_EQ(FindWindowW(L"#32768", nullptr), nullptr);
}

TEST_F(WindowTest, AnOptionRecomputesTheExpressionAtOnce) {
    OrvelProcess orvel(program_);
    EXPECT_EQ(Compute(orvel, L"255.9"), L"255.9");
    orvel.Command(kHexCommand);
    EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), L"0xff");
    orvel.Command(kDecimalCommand);
    EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), L"255.9");
    orvel.SetText(IDC_EXPRESSION, L"2/3");
    orvel.Command(kRoundFirstDigitCommand + 2);
    EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), L"0.67");
    orvel.SetText(IDC_EXPRESSION, L"sin(90)");
    orvel.Command(kDegreesCommand);
    EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), L"1");
}

TEST_F(WindowTest, TheToggleChangesOnlyTheZOrder) {
    OrvelProcess orvel(program_);
    EXPECT_TRUE(orvel.IsTopmost());
    const RECT before = orvel.WindowRect();
    for (bool expectTopmost : {false, true}) {
        orvel.Click(IDC_TOP_TOGGLE);
        EXPECT_EQ(orvel.IsTopmost(), expectTopmost);
        const RECT after = orvel.WindowRect();
        EXPECT_TRUE(EqualRect(&before, &after));
        EXPECT_EQ(orvel.Focus(), orvel.Control(IDC_EXPRESSION));
    }
}

// The shell's opener is switched off in these runs (winebrowser.exe=d): what is opened is seen in
// what the window leaves behind or in which window keeps the key. Here the shell finds no program
// for the help page, so the window names the page in a box, as where no browser is installed.
TEST_F(WindowTest, HelpTopicsAndF1FromAnyControlOpenTheShippedHelpPage) {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    const fs::path helpPage = fs::path(std::wstring(temp, length)) / L"orvel-help.html";
    OrvelProcess orvel(program_);
    // ask waits for the box it opens, so it runs on a thread of its own until the box is closed.
    auto expectHelpPageNamed = [&](const std::function<void()>& ask) {
        fs::remove(helpPage);
        std::thread asking(ask);
        HWND box = nullptr;
        EXPECT_TRUE(Eventually([&] { return (box = OwnedWindow(orvel.window())) != nullptr; }));
        if (box) {
            wchar_t text[1024] = L"";
            GetDlgItemTextW(box, 0xFFFF, text, 1024);  // the text of a message box
            EXPECT_NE(std::wstring(text).find(helpPage.wstring()), std::wstring::npos) << NarrowToUtf8(text);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
        asking.join();
        EXPECT_TRUE(fs::exists(helpPage));
    };
    expectHelpPageNamed([&] { orvel.Command(kHelpTopicsCommand); });
    // F1 reaches a window as WM_HELP to its focused control, which hands it on to the window.
    for (int focused : {IDC_EXPRESSION, IDC_RESULT_BOX, IDC_RESULT_BUTTON, IDC_TOP_TOGGLE, IDC_MENU_BUTTON}) {
        SCOPED_TRACE(focused);
        expectHelpPageNamed([&] {
            HELPINFO help{sizeof(HELPINFO), HELPINFO_WINDOW, focused, orvel.Control(focused), 0, {}};
            SendMessageW(orvel.Control(focused), WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
        });
    }
    std::error_code error;
    EXPECT_GT(fs::file_size(helpPage, error), 1000u);
    EXPECT_EQ(Compute(orvel, L"1+1"), L"2");
}

TEST_F(WindowTest, AboutBoxLinksAreReachedWithTabAndKeepEnter) {
    OrvelProcess orvel(program_);
    // The About box is modal: the command is posted, so this test can go on driving it.
    PostMessageW(orvel.window(), WM_COMMAND, MAKEWPARAM(kAboutCommand, 0), 0);
    HWND about = nullptr;
    // A dialog shows once its controls are made and initialised.
    ASSERT_TRUE(Eventually([&] {
        about = FindWindowW(L"#32770", L"About Orvel");
        return about && IsWindowVisible(about);
    }));
    HWND ok = GetDlgItem(about, IDOK);
    HWND home = GetDlgItem(about, IDC_HOME_LINK);
    HWND contact = GetDlgItem(about, IDC_CONTACT_LINK);
    EXPECT_EQ(GetNextDlgTabItem(about, ok, FALSE), home);
    EXPECT_EQ(GetNextDlgTabItem(about, home, FALSE), contact);
    EXPECT_TRUE(GetWindowLongW(home, GWL_STYLE) & SS_NOTIFY);

    // Enter on a link opens it; the box stays. Enter on OK closes it.
    for (HWND link : {home, contact}) {
        PostMessageW(link, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(link, WM_KEYDOWN, VK_SPACE, 1);
    }
    // Posted messages are handled in order: once Tab has moved the focus from OK to the first
    // link, the keys before it have been handled.
    PostMessageW(ok, WM_KEYDOWN, VK_TAB, 1);
    auto focus = [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(about, nullptr), &info);
        return info.hwndFocus;
    };
    EXPECT_TRUE(Eventually([&] { return focus() == home; }));
    EXPECT_TRUE(IsWindow(about));
    PostMessageW(ok, WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_TRUE(Eventually([&] { return !IsWindow(about); }));
    EXPECT_EQ(Compute(orvel, L"1+1"), L"2");
}

TEST_F(WindowTest, CloseSavesTheStateAndARestartComesBackTheSame) {
    RECT placed{};
    {
        OrvelProcess orvel(program_);
        EXPECT_FALSE(fs::exists(StatePath()));
        Compute(orvel, L"255.9");
        orvel.Command(kHexCommand);
        orvel.Click(IDC_TOP_TOGGLE);
        placed = orvel.WindowRect();
        EXPECT_EQ(orvel.Close(), 0u);
    }
    RecordFields expected;
    expected.onTop = 0;
    expected.numberFormat = 2;
    expected.left = placed.left;
    expected.top = placed.top;
    EXPECT_EQ(ReadFile(StatePath()), Encode(expected));

    OrvelProcess restarted(program_);
    const RECT again = restarted.WindowRect();
    EXPECT_TRUE(EqualRect(&placed, &again));
    EXPECT_FALSE(restarted.IsTopmost());
    EXPECT_EQ(Compute(restarted, L"255.9"), L"0xff");
    EXPECT_EQ(restarted.Close(), 0u);
}

TEST_F(WindowTest, TheHistoryComesBackAfterARestartAndItsMenuItemsLast) {
    {
        OrvelProcess orvel(program_);
        Compute(orvel, L"6*7");
        Compute(orvel, L"2+3");
        EXPECT_EQ(orvel.Close(), 0u);
    }
    EXPECT_EQ(ReadFile(HistoryPath()), "6*7\n2+3\n");
    {
        OrvelProcess orvel(program_);
        EXPECT_EQ(RecallPrevious(orvel), L"2+3");
        EXPECT_EQ(RecallPrevious(orvel), L"6*7");
        orvel.Command(kClearHistoryCommand);
        EXPECT_EQ(ReadFile(HistoryPath()), "");
        orvel.PressKey(IDC_EXPRESSION, VK_ESCAPE);
        EXPECT_EQ(RecallPrevious(orvel), L"");
        Compute(orvel, L"1+1");
        orvel.Command(kKeepHistoryCommand);
        EXPECT_FALSE(fs::exists(HistoryPath()));
        EXPECT_EQ(orvel.Close(), 0u);
    }
    EXPECT_FALSE(fs::exists(HistoryPath()));
    {
        // Still off after the restart: nothing comes back and nothing is written.
        OrvelProcess orvel(program_);
        EXPECT_EQ(RecallPrevious(orvel), L"");
        Compute(orvel, L"5*5");
        EXPECT_EQ(orvel.Close(), 0u);
    }
    EXPECT_FALSE(fs::exists(HistoryPath()));
    OrvelProcess orvel(program_);
    orvel.Command(kKeepHistoryCommand);
    Compute(orvel, L"3*3");
    EXPECT_EQ(orvel.Close(), 0u);
    EXPECT_EQ(ReadFile(HistoryPath()), "3*3\n");
}

TEST_F(WindowTest, AnyHistoryFileStartsTheWindowAsUsual) {
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) % 256);
    // The lines that are no entries stay, as they stood, before the entries.
    const struct {
        std::string content;
        std::string saved;
    } hostile[] = {
        {binary + "\n6*7\n", binary + "\n6*7\n2+3\n"},
        {std::string(8'000'000, '7') + "\n6*7", std::string(8'000'000, '7') + "\n6*7\n2+3\n"},
        {"2+\xFF\n\xED\xA0\x80\n\x1B[2J\n6*7\r\n", "2+\xFF\n\xED\xA0\x80\n\x1B[2J\n6*7\n2+3\n"},
    };
    for (const auto& file : hostile) {
        SCOPED_TRACE(file.content.size());
        WriteFile(HistoryPath(), file.content);
        OrvelProcess orvel(program_);
        EXPECT_TRUE(IsWindowVisible(orvel.window()));
        EXPECT_EQ(RecallPrevious(orvel), L"6*7");
        EXPECT_EQ(RecallPrevious(orvel), L"6*7");  // the only whole line
        EXPECT_EQ(Compute(orvel, L"2+3"), L"5");
        EXPECT_EQ(orvel.Close(), 0u);
        EXPECT_TRUE(ReadFile(HistoryPath()) == file.saved);
    }
}

// A history file with the read-only attribute stays as it is, and the window says so at start.
TEST_F(WindowTest, AReadOnlyHistoryFileIsLeftAsItIs) {
    WriteFile(HistoryPath(), "6*7\n");
    const std::wstring path = WidenUtf8(HistoryPath());
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    {
        OrvelProcess orvel(program_);
        EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), L"History not kept");
        EXPECT_EQ(RecallPrevious(orvel), L"6*7");
        EXPECT_EQ(Compute(orvel, L"2+3"), L"5");
        orvel.Command(kClearHistoryCommand);
        EXPECT_EQ(orvel.Close(), 0u);
    }
    EXPECT_EQ(ReadFile(HistoryPath()), "6*7\n");
    EXPECT_EQ(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY, static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowTest, FontDialogOpensOverTheWindowAndCancelChangesNothing) {
    OrvelProcess orvel(program_);
    PostMessageW(orvel.window(), WM_COMMAND, MAKEWPARAM(kFontCommand, 0), 0);
    HWND fontDialog = nullptr;
    ASSERT_TRUE(Eventually([&] {
        fontDialog = FindWindowW(L"#32770", L"Font");
        return fontDialog && IsWindowVisible(fontDialog);
    }));
    EXPECT_EQ(GetWindow(fontDialog, GW_OWNER), orvel.window());
    PostMessageW(fontDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(Eventually([&] { return !IsWindow(fontDialog); }));
    const RECT placed = orvel.WindowRect();
    EXPECT_EQ(orvel.Close(), 0u);
    RecordFields defaults;
    defaults.left = placed.left;
    defaults.top = placed.top;
    EXPECT_EQ(ReadFile(StatePath()), Encode(defaults));
}

TEST_F(WindowTest, TheEndOfTheSessionSavesAsClosingDoes) {
    OrvelProcess orvel(program_);
    orvel.Command(kOctalCommand);
    SendMessageW(orvel.window(), WM_QUERYENDSESSION, 0, 0);
    SendMessageW(orvel.window(), WM_ENDSESSION, TRUE, 0);
    const RECT placed = orvel.WindowRect();
    RecordFields expected;
    expected.numberFormat = 1;
    expected.left = placed.left;
    expected.top = placed.top;
    EXPECT_EQ(ReadFile(StatePath()), Encode(expected));
}

TEST_F(WindowTest, AFileWrittenOnLinuxPlacesTheWindow) {
    // The bytes the Linux window writes: not on top, 3 digits, degrees, placed at (40, 30).
    RecordFields fromLinux;
    fromLinux.onTop = 0;
    fromLinux.roundingDigits = 3;
    fromLinux.left = 40;
    fromLinux.top = 30;
    fromLinux.degrees = 1;
    WriteFile(StatePath(), Encode(fromLinux));
    OrvelProcess orvel(program_);
    const RECT rect = orvel.WindowRect();
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 30);
    EXPECT_FALSE(orvel.IsTopmost());
    EXPECT_EQ(Compute(orvel, L"asin(1)/3"), L"30");
    EXPECT_EQ(Compute(orvel, L"1/3"), L"0.333");
    EXPECT_EQ(orvel.Close(), 0u);
    EXPECT_EQ(ReadFile(StatePath()), Encode(fromLinux));
}

// A stored corner near the work area's bottom-right brings the window back whole there, moved the
// least distance; a corner on no screen, as a window closed while minimised leaves it, brings it
// back centred. The next save holds the corner where the window showed.
TEST_F(WindowTest, ARestoredWindowShowsWhole) {
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    // Starts on a record with the corner at stored and closes; where the window showed.
    const auto restore = [&](POINT stored) {
        RecordFields fields;
        fields.left = stored.x;
        fields.top = stored.y;
        WriteFile(StatePath(), Encode(fields));
        OrvelProcess orvel(program_);
        const RECT shown = orvel.WindowRect();
        EXPECT_EQ(orvel.Close(), 0u);
        fields.left = shown.left;
        fields.top = shown.top;
        EXPECT_EQ(ReadFile(StatePath()), Encode(fields));
        return shown;
    };
    const RECT nearCorner = restore({work.right - 1, work.bottom - 1});
    EXPECT_EQ(nearCorner.right, work.right);
    EXPECT_EQ(nearCorner.bottom, work.bottom);
    const RECT offScreens = restore({-32000, -32000});
    EXPECT_EQ(offScreens.left, (work.left + work.right) / 2 - (offScreens.right - offScreens.left) / 2);
    EXPECT_EQ(offScreens.top, (work.top + work.bottom) / 2 - (offScreens.bottom - offScreens.top) / 2);
}

}  // namespace
}  // namespace orvel::test
