// Times how long programs take from their start until their dialog window shows, in rounds that
// take each program in turn, and prints each one's median and the median of the rounds' ratios of
// the first to the second (two starts side by side share the machine's load of the moment). Each
// window is closed with WM_CLOSE before the next start.
// Usage: time_to_window ROUNDS FIRST.exe SECOND.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "visible_dialog.h"

namespace {

// Milliseconds until the program's window shows; negative when it does not within 30 s.
double TimeToWindow(const std::wstring& program) {
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return -1;
    }
    HWND window = nullptr;
    double elapsed = 0;
    while (!(window = VisibleDialogOf(process.dwProcessId)) && elapsed < 30000) {
        Sleep(1);
        QueryPerformanceCounter(&now);
        elapsed = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
    }
    QueryPerformanceCounter(&now);
    elapsed = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return window ? elapsed : -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fputs("usage: time_to_window ROUNDS FIRST.exe SECOND.exe\n", stderr);
        return 2;
    }
    const int rounds = std::max(1, _wtoi(argv[1]));
    std::vector<double> first, second, ratios;
    // One start of each first, so that both find the system's files in the cache.
    TimeToWindow(argv[2]);
    TimeToWindow(argv[3]);
    for (int round = 0; round < rounds; ++round) {
        const double a = TimeToWindow(argv[2]);
        const double b = TimeToWindow(argv[3]);
        if (a < 0 || b < 0) {
            std::fputs("a window did not show\n", stderr);
            return 1;
        }
        first.push_back(a);
        second.push_back(b);
        ratios.push_back(a / b);
    }
    const double a = Median(first);
    const double b = Median(second);
    std::printf("%ls: median %.1f ms\n%ls: median %.1f ms\nratio %.3f (median of %d rounds)\n", argv[2], a, argv[3], b,
                Median(ratios), rounds);
    return 0;
}
