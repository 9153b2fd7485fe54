#include "win32/web_address.h"

#include <windows.h>

#include <shellapi.h>

#include <string_view>

#include "dialog/web_address.h"
#include "state/file_bytes.h"
#include "text/wide_text_windows.h"
#include "web_addresses.h"
#include "win32/resource_ids.h"

namespace orvel {

namespace {

std::string_view ShippedHelpPage() {
    HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(IDR_HELP_PAGE), RT_RCDATA);
    if (!resource) return {};
    HGLOBAL loaded = LoadResource(nullptr, resource);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const char*>(bytes), SizeofResource(nullptr, resource)};
}

std::wstring ShippedHelpPageCopy() {
    const std::string_view page = ShippedHelpPage();
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (page.empty() || length == 0 || length > MAX_PATH) return {};
    const std::wstring path = std::wstring(folder, length) + L"orvel-help.html";
    const std::string utf8Path = NarrowToUtf8(path);
    if (!ReplaceFileBytes(utf8Path, page)) return {};
    return path;
}

}  // namespace

std::wstring HelpPageAddress() {
    // A local page gets no query: there is no site to tell, and the shell would take the query for
    // part of the file name.
    if constexpr (kHelpPageSetting[0] == '\0') return ShippedHelpPageCopy();
    return WidenUtf8(WebAddress(kHelpPageSetting));
}

bool OpenInShell(const std::wstring& address) {
    if (address.empty()) return false;
    // ShellExecute answers an error code of 32 or less, or a value above it when it started one.
    const auto started = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return started > 32;
}

}  // namespace orvel
