#include "win32/live_region.h"

#include <objbase.h>
#include <oleacc.h>

namespace orvel {

namespace {

// UI Automation's LiveSetting property and its "polite" value; MinGW-w64's headers lack both.
constexpr MSAAPROPID kLiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;
// The accessible name; MinGW-w64 declares it without a definition to link.
constexpr MSAAPROPID kNameProperty{0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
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

void LiveRegion::Announce(const std::wstring& spoken) const {
    if (!control_) return;
    if (services_) {
        services_->SetHwndPropStr(control_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kNameProperty,
                                  spoken.c_str());
    }
    NotifyWinEvent(kLiveRegionChanged, control_, OBJID_CLIENT, CHILDID_SELF);
}

void LiveRegion::Stop() {
    if (services_) {
        const MSAAPROPID properties[] = {kLiveSettingProperty, kNameProperty};
        services_->ClearHwndProps(control_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties, 2);
        services_->Release();
        services_ = nullptr;
    }
    if (comStarted_) CoUninitialize();
    comStarted_ = false;
    control_ = nullptr;
}

}  // namespace orvel
