/*
 * Builds the About box from its form at run time, shows it modally and fills, colours and lays it
 * out in the user's language. ShowAboutBox keeps the state in a local AboutBox and passes its
 * address with WM_INITDIALOG to AboutProc, which stores it in the dialog and sends later messages
 * to it. The call returns only once the box has closed, so the local outlives its use, and the
 * icons are destroyed after that.
 */
#include "win32/about_box.h"

#include "dialog/form_layout.h"
#include "dialog/product.h"
#include "dialog/text_direction.h"
#include "dialog/web_address.h"
#include "dialog/window_texts.h"
#include "text/wide_text_windows.h"
#include "web_addresses.h"
#include "win32/colour_settings.h"
#include "win32/dialog_template.h"
#include "win32/form_placement.h"
#include "win32/link.h"
#include "win32/resource_ids.h"
#include "win32/scaled_icon.h"
#include "win32/user_language.h"

namespace orvel {

namespace {

// State of one open box. ShowAboutBox initialises it by position, so a change in the order of the
// members must be made there too.
struct AboutBox {
    const Translation& translation;
    WindowColours colours;
    Link contactLink;
    Link homeLink;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;

    void OnInitDialog(HWND dialog) {
        // The program's icon in the title bar and the task switcher, not the system's default one.
        const UINT dpi = GetDpiForWindow(dialog);
        icon = LoadScaledIcon(IDR_APPLICATION_ICON, 32, dpi);
        smallIcon = LoadScaledIcon(IDR_APPLICATION_ICON, 16, dpi);
        SendMessageW(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        SendMessageW(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
        TranslateDialogTexts(dialog, translation, kAboutBoxContext);
        SetWindowTextW(dialog, TranslatedText(translation, WindowTextKind::AboutCaption).c_str());
        const auto versionLine = WindowTextKind::VersionLine;
        SetDlgItemTextW(dialog, IDC_VERSION_LINE,
                        WidenUtf8(VersionLine(translation.Text(WindowTextContext(versionLine), WindowText(versionLine)))).c_str());
        // The home link shows the home page address, without the query the link adds.
        SetDlgItemTextW(dialog, IDC_HOME_LINK, WidenUtf8(kHomePageSetting).c_str());
        colours.Apply(dialog, CurrentColourScheme());
        contactLink.Attach(GetDlgItem(dialog, IDC_CONTACT_LINK));
        homeLink.Attach(GetDlgItem(dialog, IDC_HOME_LINK));
        contactLink.SetTooltip(TranslatedText(translation, WindowTextKind::ContactLinkTooltip));
        contactLink.SetTarget(WidenUtf8(WebAddress(kContactFormSetting)));
        homeLink.SetTooltip(TranslatedText(translation, WindowTextKind::HomeLinkTooltip));
        homeLink.SetTarget(WidenUtf8(WebAddress(kHomePageSetting)));
        // Last, because the widths are measured from the controls, which must hold their final
        // texts by then.
        LayOut(dialog);
    }

    // Every text shows whole in the language; the box grows for a longer one.
    static void LayOut(HWND dialog) {
        const Form& form = AboutBoxForm();
        LayoutInputs inputs = DialogLayoutInputs(dialog);
        const std::vector<HWND> controls = FormControls(dialog, form);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // The icon has no text to measure; each other control reports its text's width under
            // its role, from which the layout is worked out.
            if (form.controls[i].kind != ControlKind::Icon) inputs.needs.push_back({form.controls[i].role, TextWidth(controls[i])});
        }
        // The namespace must be named here, since this member function hides the free LayOut.
        PlaceControls(dialog, form, orvel::LayOut(form, inputs));
    }

    // Null for a control that is not a link, such as the version line, which then takes the box's
    // general colours.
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
    // Null until WM_INITDIALOG has stored the pointer. Messages such as WM_SETFONT arrive before
    // that, so the cases below check box first.
    auto* box = reinterpret_cast<AboutBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<AboutBox*>(lParam)->OnInitDialog(dialog);
        return TRUE;
    case WM_CTLCOLORSTATIC:
        if (Link* link = box ? box->LinkOf(reinterpret_cast<HWND>(lParam)) : nullptr) {
            // For the WM_CTLCOLOR messages a dialog procedure returns the brush itself, not TRUE
            // with a separate result.
            return reinterpret_cast<INT_PTR>(link->CtlColor(reinterpret_cast<HDC>(wParam), box->colours));
        }
        [[fallthrough]];
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
        // Without a brush of its own the box returns FALSE, and the system paints with its default
        // colours.
        if (box) return box->colours.CtlColor(message, reinterpret_cast<HDC>(wParam)).value_or(FALSE);
        return FALSE;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
        if (box && MayChangeColourSituation(message, wParam, lParam)) {
            box->colours.Apply(dialog, CurrentColourScheme());
        }
        return FALSE;
    case WM_COMMAND:
        // Esc and the title bar's close button arrive as IDCANCEL, so they end the box as the OK
        // button does.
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
    AboutBox box{translation, {}, {}, {}, nullptr, nullptr};
    // The caption comes from the code, in the language, as do the version line and the home link.
    const DWORD mirrored = WrittenRightToLeft(translation.language()) ? WS_EX_LAYOUTRTL : 0;
    // Windows wants a dialog template aligned to a DWORD, which a vector of DWORDs ensures.
    const std::vector<DWORD> form =
        DialogTemplate(AboutBoxForm(), {DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, mirrored, L""});
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(form.data()), owner,
                            AboutProc, reinterpret_cast<LPARAM>(&box));
    // WM_SETICON leaves the icons with the sender, so they are destroyed here, once no window
    // shows them. They are still null if the dialog could not be created.
    for (HICON icon : {box.icon, box.smallIcon}) {
        if (icon) DestroyIcon(icon);
    }
}

}  // namespace orvel
