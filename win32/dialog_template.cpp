#include "win32/dialog_template.h"

#include <cstdint>
#include <string>

#include "text/wide_text_windows.h"
#include "win32/resource_ids.h"

namespace orvel {

namespace {

// The predefined control classes, by the ordinals templates name them with.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;

// The template as words, aligned to DWORDs where the format wants it.
class TemplateWriter {
public:
    void Word(WORD value) { words_.push_back(value); }
    void Dword(DWORD value) {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void Text(std::wstring_view text) {
        for (wchar_t unit : text) Word(static_cast<WORD>(unit));
        Word(0);
    }
    void Ordinal(WORD ordinal) {
        Word(0xFFFF);
        Word(ordinal);
    }
    void AlignToDword() {
        if (words_.size() % 2 != 0) Word(0);
    }
    std::vector<DWORD> Dwords() {
        AlignToDword();
        std::vector<DWORD> dwords(words_.size() / 2);
        for (std::size_t i = 0; i < dwords.size(); ++i) dwords[i] = MAKELONG(words_[2 * i], words_[2 * i + 1]);
        return dwords;
    }

private:
    std::vector<WORD> words_;
};

struct ControlStyle {
    WORD windowClass;
    DWORD style;
    DWORD exStyle = 0;
};

// Each kind as the resource compiler's statements make it, with what each role adds.
ControlStyle StyleOf(const FormControl& control) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    // Texts the program sets itself show any "&" as it is.
    const bool setByCode = control.role == ControlRole::VersionLine || control.role == ControlRole::Notice ||
                           control.role == ControlRole::HomeLink || control.role == ControlRole::ContactLink;
    const DWORD noPrefix = setByCode ? SS_NOPREFIX : 0;
    switch (control.kind) {
    case ControlKind::Edit:
        return {kEditClass, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL |
                                (control.role == ControlRole::ExpressionBox ? ES_LOWERCASE : 0)};
    case ControlKind::DefaultButton:
        // Result also tells of its focus; OK starts the About box's group of tab stops.
        return {kButtonClass, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON |
                                  (control.role == ControlRole::ResultButton ? BS_NOTIFY | BS_CENTER : WS_GROUP)};
    case ControlKind::Button:
        return {kButtonClass, kChild | WS_TABSTOP | BS_PUSHBUTTON};
    case ControlKind::IconButton:
        return {kButtonClass, kChild | WS_TABSTOP | BS_PUSHBUTTON | BS_ICON, WS_EX_STATICEDGE};
    case ControlKind::Icon:
        return {kStaticClass, kChild | SS_ICON};
    case ControlKind::Text:
        return {kStaticClass, kChild | WS_GROUP | SS_LEFT | noPrefix};
    case ControlKind::Link:
        // The links take the focus with Tab, after OK.
        return {kStaticClass, kChild | WS_GROUP | WS_TABSTOP | SS_LEFT | SS_CENTERIMAGE | SS_NOTIFY | noPrefix};
    }
    return {kStaticClass, kChild};
}

}  // namespace

std::vector<DWORD> DialogTemplate(const Form& form, const DialogFrame& frame) {
    TemplateWriter out;
    // DLGTEMPLATEEX.
    out.Word(1);
    out.Word(0xFFFF);
    out.Dword(0);  // help id
    out.Dword(frame.exStyle);
    out.Dword(frame.style | DS_SETFONT);
    out.Word(static_cast<WORD>(form.controls.size()));
    for (int value : {0, 0, form.width, form.height}) out.Word(static_cast<WORD>(value));
    out.Word(0);  // no menu
    out.Word(0);  // the dialog class
    out.Text(frame.caption);
    out.Word(8);  // points
    out.Word(FW_NORMAL);
    out.Word(MAKEWORD(FALSE, DEFAULT_CHARSET));
    out.Text(L"MS Shell Dlg");
    // DLGITEMTEMPLATEEX for each control.
    for (const FormControl& control : form.controls) {
        out.AlignToDword();
        const ControlStyle style = StyleOf(control);
        // In a mirrored window a label reads right to left, so that its colon and full stop stand
        // where the language puts them. The boxes keep the left-to-right order numbers and
        // expressions need, and the links their addresses'.
        const DWORD readingOrder =
            (frame.exStyle & WS_EX_LAYOUTRTL) && control.kind == ControlKind::Text ? WS_EX_RTLREADING : 0;
        out.Dword(0);  // help id
        out.Dword(style.exStyle | readingOrder);
        out.Dword(style.style);
        for (int value : {control.place.x, control.place.y, control.place.width, control.place.height}) {
            out.Word(static_cast<WORD>(value));
        }
        out.Dword(static_cast<DWORD>(control.id));
        out.Ordinal(style.windowClass);
        if (control.kind == ControlKind::Icon) {
            out.Ordinal(IDR_APPLICATION_ICON);
        } else {
            out.Text(WidenUtf8(control.text));
        }
        out.Word(0);  // no creation data
    }
    return out.Dwords();
}

}  // namespace orvel
