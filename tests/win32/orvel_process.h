#pragma once
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

namespace orvel::test {

// orvel.exe started from a folder of the test's own, and its window, driven with the messages
// Windows tests send to another program's controls.
class OrvelProcess {
public:
    // Starts program (with arguments after its name, as a command line has them) and waits until
    // its window shows; the test fails when it does not.
    explicit OrvelProcess(const std::wstring& program, const std::wstring& arguments = L"");
    ~OrvelProcess();
    OrvelProcess(const OrvelProcess&) = delete;
    OrvelProcess& operator=(const OrvelProcess&) = delete;

    HWND window() const { return window_; }
    HWND Control(int id) const { return GetDlgItem(window_, id); }

    std::wstring Text(int id) const;
    void SetText(int id, const std::wstring& text) const;
    // A click, as BM_CLICK makes it (the focus moves to the button first).
    void Click(int id) const;
    // A menu item's command, as the options popup sends it.
    void Command(int commandId) const;
    // A key pressed in control id, through the window's message loop as a typed key goes; it is
    // handled after the call returns.
    void PressKey(int id, WPARAM virtualKey) const;
    // A typed character, handled likewise.
    void TypeCharacter(int id, wchar_t character) const;
    // The expression box's selection: start and end.
    std::pair<DWORD, DWORD> Selection(int id) const;
    HWND Focus() const;
    bool IsTopmost() const;
    RECT WindowRect() const;

    // Asks the window to close and waits for the process to end; its exit code.
    DWORD Close();
    bool HasExited() const;

private:
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

// The visible window that owner owns, such as a box open over it; null when none.
HWND OwnedWindow(HWND owner);

// Waits until condition holds, up to timeout; whether it did.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace orvel::test
