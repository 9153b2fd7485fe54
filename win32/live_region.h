#pragma once
#include <windows.h>

#include <string>

struct IAccPropServices;

namespace orvel {

// A control whose new text screen readers speak without the focus moving there (a polite UI
// Automation live region). Without a screen reader or the accessibility services nothing changes.
class LiveRegion {
public:
    LiveRegion() = default;
    LiveRegion(const LiveRegion&) = delete;
    LiveRegion& operator=(const LiveRegion&) = delete;
    ~LiveRegion();

    // Marks control a live region; Stop() takes the mark off before the control goes.
    void Start(HWND control);
    // Tells screen readers to read the control, named spoken (the result, and for a hint the part
    // of the expression it selected, which a live region has no other way to say), also when its
    // text is the same as before: a repeated result is a new answer.
    void Announce(const std::wstring& spoken) const;
    void Stop();

private:
    HWND control_ = nullptr;
    IAccPropServices* services_ = nullptr;
    bool comStarted_ = false;
};

}  // namespace orvel
