#pragma once
#include <windows.h>

#include <string>

#include "dialog/translation.h"
#include "dialog/window_texts.h"

namespace orvel {

// The texts in the user's preferred user-interface languages, as Windows lists them.
Translation UserTranslation();

// Puts the dialog's caption and its controls' texts into the language: each text the catalogue
// has in context is replaced, the others stay as the template has them.
void TranslateDialogTexts(HWND dialog, const Translation& translation, const char* context);

// A text of the catalogue in context, as wide text for the Win32 calls.
std::wstring TranslatedText(const Translation& translation, std::string_view context, std::string_view english);
// One of the window's own texts in the language.
std::wstring TranslatedText(const Translation& translation, WindowTextKind kind);

}  // namespace orvel
