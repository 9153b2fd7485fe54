#include "win32/web_address.h"

#include <windows.h>

#include <shellapi.h>

#include <string_view>

#include "dialog/help_page.h"
#include "text/wide_text_windows.h"

namespace orvel {

namespace {

// A page in the resources, named as its file (names are found whatever their case).
std::string ShippedPage(std::string_view name) {
    HRSRC resource = FindResourceW(nullptr, WidenUtf8(name).c_str(), RT_RCDATA);
    if (!resource) return {};
    HGLOBAL loaded = LoadResource(nullptr, resource);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const char*>(bytes), SizeofResource(nullptr, resource)};
}

}  // namespace

std::wstring HelpPageAddress(std::string_view language) {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    const std::string temporary = length == 0 || length > MAX_PATH ? std::string() : NarrowToUtf8({folder, length});
    return WidenUtf8(HelpPageFor(language, temporary, ShippedPage).text);
}

bool OpenInShell(const std::wstring& address) {
    if (address.empty()) return false;
    // ShellExecute answers an error code of 32 or less, or a value above it when it started one.
    const auto started = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return started > 32;
}

}  // namespace orvel
