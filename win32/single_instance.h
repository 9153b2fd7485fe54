#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace orvel {

// One Orvel per user session and state file: the first start holds a named mutex of the session's
// own namespace, and its window carries a property of the same name; a later start finds that
// window, brings it forward and hands it the expression of its command line with WM_COPYDATA, then
// ends. Copies with state files of their own (portable copies in other folders) run side by side.
class SingleInstance {
public:
    explicit SingleInstance(const std::string& stateFilePath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Whether another Orvel of this session and state file runs.
    bool AnotherRuns() const { return anotherRuns_; }

    // Brings the running window forward and hands it expression (none: only summoned). False when
    // no running window took it within a few seconds; this process then shows a window of its own.
    bool HandOver(const std::optional<std::u16string>& expression) const;

private:
    std::wstring name_;
    HANDLE mutex_ = nullptr;
    bool anotherRuns_ = false;
};

// The name of the mutex and of the window's property for the state file at stateFilePath.
std::wstring InstanceName(const std::string& stateFilePath);

// WM_COPYDATA's dwData of a later start: only summoned, or with an expression to compute.
inline constexpr ULONG_PTR kSummonData = 0x4f52'5601;
inline constexpr ULONG_PTR kComputeData = 0x4f52'5602;

}  // namespace orvel
