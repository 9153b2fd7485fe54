#include "win32/about_box.h"

#include "web_addresses.h"
#include "win32/link.h"
#include "win32/resource_ids.h"
#include "win32/user_language.h"
#include "win32/web_address.h"

namespace orvel {

namespace {

struct AboutBox {
    const Translation& translation;
    Link contactLink;
    Link homeLink;

    void OnInitDialog(HWND dialog) {
        TranslateDialogTexts(dialog, translation, kAboutBoxContext);
        contactLink.Attach(GetDlgItem(dialog, IDC_CONTACT_LINK));
        homeLink.Attach(GetDlgItem(dialog, IDC_HOME_LINK));
        contactLink.SetTooltip(TranslatedText(translation, kAboutBoxContext, "Send e-mail to support"));
        contactLink.SetTarget(WebAddress(kContactFormSetting));
        homeLink.SetTooltip(TranslatedText(translation, kAboutBoxContext, "Go to the home page"));
        homeLink.SetTarget(WebAddress(kHomePageSetting));
    }

    Link* LinkOf(HWND control) {
        if (control == nullptr) return nullptr;
        switch (GetDlgCtrlID(control)) {
        case IDC_CONTACT_LINK:
            return &contactLink;
        case IDC_HOME_LINK:
            return &homeLink;
        default:
            return nullptr;
        }
    }
};

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* box = reinterpret_cast<AboutBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<AboutBox*>(lParam)->OnInitDialog(dialog);
        return TRUE;
    case WM_CTLCOLORSTATIC:
        if (Link* link = box ? box->LinkOf(reinterpret_cast<HWND>(lParam)) : nullptr) {
            return reinterpret_cast<INT_PTR>(link->CtlColor(reinterpret_cast<HDC>(wParam)));
        }
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

void ShowAboutBox(HWND owner, const Translation& translation) {
    AboutBox box{translation, {}, {}};
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUTBOX), owner, AboutProc,
                    reinterpret_cast<LPARAM>(&box));
}

}  // namespace orvel
