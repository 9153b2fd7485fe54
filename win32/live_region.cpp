#include "win32/live_region.h"

#include <objbase.h>
#include <oleacc.h>

namespace orvel {

namespace {

// UI Automation's LiveSetting property and its "polite" value; MinGW-w64's headers lack both.
constexpr MSAAPROPID kLiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;
constexpr DWORD kLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED

}  // namespace

LiveRegion::~LiveRegion() { Stop(); }

void LiveRegion::Start(HWND control) {
    control_ = control;
    // S_FALSE: COM was already started on this thread; it is still ours to end once.
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    void* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                &services))) {
        return;
    }
    services_ = static_cast<IAccPropServices*>(services);
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    services_->SetHwndProp(control_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, polite);
}

void LiveRegion::Announce() const {
    if (control_) NotifyWinEvent(kLiveRegionChanged, control_, OBJID_CLIENT, CHILDID_SELF);
}

void LiveRegion::Stop() {
    if (services_) {
        services_->ClearHwndProps(control_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &kLiveSettingProperty, 1);
        services_->Release();
        services_ = nullptr;
    }
    if (comStarted_) CoUninitialize();
    comStarted_ = false;
    control_ = nullptr;
}

}  // namespace orvel
