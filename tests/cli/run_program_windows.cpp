/*
 * Runs a program with redirected standard streams and returns its output and exit code. The
 * arguments are widened and quoted into the single command line Windows takes, and the child
 * inherits one end of each of three pipes. Then one thread writes the input, another collects the
 * errors and the calling thread collects the output. Both threads are joined before the function
 * returns, since they work on its locals. The parent has to close its copies of the child's ends
 * before draining, or the reads would not end.
 */
#include <windows.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "run_program.h"
#include "text/wide_text_windows.h"

namespace orvel::test {

namespace {

// One argument as the C runtime's command-line parser reads it back: backslashes count only before
// a quote.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // For a quote after one backslash this writes three: two that read back as the one, and
        // one that escapes the quote. Before another character the backslashes stay as they are.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // The closing quote follows, so a trailing backslash is doubled; otherwise it would escape
    // that quote.
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

class Handle {
public:
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Close(); }
    void Close() {
        if (handle_) CloseHandle(handle_);
        handle_ = nullptr;
    }
    HANDLE* out() { return &handle_; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_ = nullptr;
};

// A pipe whose one end the child inherits.
struct Pipe {
    explicit Pipe(bool childReads) {
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        if (!CreatePipe(read.out(), write.out(), &inheritable, 0)) throw std::runtime_error("CreatePipe failed");
        // Both ends are created inheritable, so this takes it back for the parent's end. A child
        // holding the write end of its own input would not see that input end.
        SetHandleInformation(childReads ? write.get() : read.get(), HANDLE_FLAG_INHERIT, 0);
    }
    Handle read, write;
};

void Drain(HANDLE from, std::string& into) {
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0) into.append(buffer, got);
}

}  // namespace

bool CanPassAsArgument(const std::string& text) {
    // Empty text is tested first, because the conversion returns 0 for a length of 0, the same as
    // for bad bytes.
    return text.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                               static_cast<int>(text.size()), nullptr, 0) > 0;
}

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments, const std::string& input) {
    Pipe in(true), out(false), err(false);
    std::wstring commandLine = Quoted(WidenUtf8(path));
    for (const std::string& argument : arguments) commandLine += L" " + Quoted(WidenUtf8(argument));

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.read.get();
    startup.hStdOutput = out.write.get();
    startup.hStdError = err.write.get();
    PROCESS_INFORMATION process{};
    // CreateProcessW may change the command line in place, so it gets the string's own writable
    // buffer.
    if (!CreateProcessW(WidenUtf8(path).c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &process)) {
        throw std::runtime_error("cannot start " + path + ": error " + std::to_string(GetLastError()));
    }
    CloseHandle(process.hThread);
    in.read.Close();
    out.write.Close();
    err.write.Close();

    // Feed and drain at once, so that neither side waits on a full pipe.
    ProgramRun run;
    std::thread feeder([&] {
        std::size_t written = 0;
        DWORD n = 0;
        while (written < input.size() &&
               WriteFile(in.write.get(), input.data() + written, static_cast<DWORD>(input.size() - written), &n,
                         nullptr)) {
            written += n;
        }
        // Tells the child that its input is over, also when writing stopped early on an error.
        in.write.Close();
    });
    std::thread errors([&] { Drain(err.read.get(), run.standardError); });
    Drain(out.read.get(), run.standardOutput);
    feeder.join();
    errors.join();

    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    run.exitStatus = GetExitCodeProcess(process.hProcess, &status) ? static_cast<int>(status) : -1;
    CloseHandle(process.hProcess);
    return run;
}

}  // namespace orvel::test
