/*
 * Picks the translation for the user's Windows languages and puts it into dialogs. The text a
 * window shows is itself the key looked up in the catalogue, so TranslateDialogTexts belongs
 * before anything else changes the template's texts.
 */
#include "win32/user_language.h"

#include <string>
#include <vector>

#include "text/wide_text_windows.h"
#include "win32/window_text.h"

namespace orvel {

namespace {

void TranslateText(HWND window, const Translation& translation, const char* context) {
    const std::wstring text = WindowTextOf(window);
    if (text.empty()) return;
    if (const auto translated = translation.Find(context, NarrowToUtf8(text))) {
        SetWindowTextW(window, WidenUtf8(*translated).c_str());
    }
}

// Carries both values through the single LPARAM of EnumChildWindows, which returns only after the
// last callback, so a local object is enough.
struct DialogTexts {
    const Translation& translation;
    const char* context;
};

BOOL CALLBACK TranslateChild(HWND child, LPARAM texts) {
    const auto& dialogTexts = *reinterpret_cast<const DialogTexts*>(texts);
    TranslateText(child, dialogTexts.translation, dialogTexts.context);
    // TRUE keeps the enumeration going.
    return TRUE;
}

}  // namespace

Translation UserTranslation() {
    ULONG count = 0;
    ULONG size = 0;
    // The first call only asks for the size, counted in characters with the nulls.
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return {};
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
    // One name after the other, each ended by a null, the list by a second one.
    std::vector<std::string> languages;
    // "de-DE", "en-US" take 13 characters: the names start at 0 and 6, and the null at 12 ends the
    // loop.
    for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
        const std::size_t end = names.find(L'\0', at);
        languages.push_back(NarrowToUtf8(std::wstring_view(names).substr(at, end - at)));
        at = end + 1;
    }
    return Translation::ForLanguages(languages);
}

void TranslateDialogTexts(HWND dialog, const Translation& translation, const char* context) {
    TranslateText(dialog, translation, context);
    DialogTexts texts{translation, context};
    EnumChildWindows(dialog, TranslateChild, reinterpret_cast<LPARAM>(&texts));
}

std::wstring TranslatedText(const Translation& translation, std::string_view context, std::string_view english) {
    return WidenUtf8(translation.Text(context, english));
}

std::wstring TranslatedText(const Translation& translation, WindowTextKind kind) {
    return TranslatedText(translation, WindowTextContext(kind), WindowText(kind));
}

}  // namespace orvel
