#include "state/file_bytes.h"

#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "state/sized_read.h"
#include "text/wide_text_windows.h"

namespace orvel {
namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    bool Close() {
        const bool closed = !valid() || CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// The file name in UTF-16, on the stack whenever it fits in MAX_PATH: reading a file then takes
// no memory but the room for its bytes, as elsewhere.
class WideFileName {
public:
    explicit WideFileName(const std::string& path) {
        const int size = static_cast<int>(path.size());
        const int length = MultiByteToWideChar(CP_UTF8, 0, path.data(), size, local_, MAX_PATH - 1);
        if (length > 0 || path.empty()) {
            local_[length] = L'\0';
        } else {
            heap_ = WidenUtf8(path);
        }
    }
    const wchar_t* c_str() const { return heap_.empty() ? local_ : heap_.c_str(); }

private:
    wchar_t local_[MAX_PATH];
    std::wstring heap_;
};

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// The state file may be the first thing written to a fresh settings folder.
void CreateParentFolders(const std::wstring& path) {
    for (auto separator = path.find_first_of(L"\\/", 1); separator != std::wstring::npos;
         separator = path.find_first_of(L"\\/", separator + 1)) {
        CreateDirectoryW(path.substr(0, separator).c_str(), nullptr);
    }
}

std::wstring NewFilePrefix(const std::wstring& path) {
    return path + std::wstring(kNewFileInfix.begin(), kNewFileInfix.end());
}

// A new file of a name no other save uses, beside the file it will replace. It is shared only for
// reading, so that RemoveAbandonedSaves in another process cannot delete it, while a start that
// reads it under its final name is not held up.
HANDLE CreateNewFileBeside(const std::wstring& path, std::wstring& newPath) {
    static std::atomic<unsigned> saves{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        newPath = NewFilePrefix(path) + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(saves++);
        const HANDLE file = CreateFileW(newPath.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

// The old file's access list becomes the new file's, as replacing a file in place keeps it: a
// file the user closed to others or shared stays so. Set by name, so that what the old list
// inherited is inherited again from the folder, not copied as the file's own. The list is not
// subject to the new file's sharing. True also when there is no old file.
bool TakeAccessList(const std::wstring& newPath, const std::wstring& oldPath) {
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD read = GetNamedSecurityInfoW(oldPath.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                             nullptr, &list, nullptr, &descriptor);
    if (read == ERROR_FILE_NOT_FOUND || read == ERROR_PATH_NOT_FOUND) return true;
    if (read != ERROR_SUCCESS) return false;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    const bool isProtected = GetSecurityDescriptorControl(descriptor, &control, &revision) && (control & SE_DACL_PROTECTED);
    const SECURITY_INFORMATION which =
        DACL_SECURITY_INFORMATION | (isProtected ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
    std::wstring name = newPath;
    const bool taken =
        SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, which, nullptr, nullptr, list, nullptr) == ERROR_SUCCESS;
    LocalFree(descriptor);
    return taken;
}

// Gives the open file the name path, replacing the file there. A file that is open cannot be
// replaced here. Another copy of the program reading or replacing it, or a virus scanner looking
// at it, holds it for moments; only a hold of seconds fails the save.
bool MoveOver(HANDLE file, const std::wstring& path) {
    const std::size_t nameBytes = path.size() * sizeof(wchar_t);
    const std::size_t size = offsetof(FILE_RENAME_INFO, FileName) + nameBytes + sizeof(wchar_t);
    std::vector<std::uint64_t> buffer((size + 7) / 8);  // aligned for the record's handle
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(nameBytes);
    std::copy(path.begin(), path.end(), rename->FileName);
    const ULONGLONG deadline = GetTickCount64() + 2000;
    for (;;) {
        if (SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(size))) return true;
        const DWORD error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || GetTickCount64() > deadline) {
            return false;
        }
        Sleep(1);
    }
}

}  // namespace

std::optional<FileTail> ReadFileTail(const std::string& path, std::uint64_t most) {
    // Shared for reading, writing and deleting, so that a save by another copy is not held up.
    FileHandle file(CreateFileW(WideFileName(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size)) {
        return std::nullopt;
    }
    const auto whole = static_cast<std::uint64_t>(size.QuadPart);
    LARGE_INTEGER skipped;
    skipped.QuadPart = static_cast<LONGLONG>(whole > most ? whole - most : 0);
    if (skipped.QuadPart > 0 && !SetFilePointerEx(file.get(), skipped, nullptr, FILE_BEGIN)) return std::nullopt;
    std::optional<std::string> bytes =
        ReadSizedFile(whole - static_cast<std::uint64_t>(skipped.QuadPart), [&](char* into, std::size_t room) {
            DWORD got = 0;
            const DWORD chunk = room > (1u << 30) ? (1u << 30) : static_cast<DWORD>(room);
            return ReadFile(file.get(), into, chunk, &got, nullptr) ? static_cast<long long>(got) : -1LL;
        });
    if (!bytes) return std::nullopt;
    return FileTail{std::move(*bytes), skipped.QuadPart == 0};
}

bool RemoveFile(const std::string& path) {
    if (DeleteFileW(WideFileName(path).c_str())) return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool IsReadOnlyFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WideFileName(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A new file takes the access list its folder passes on, as any file made there: in %APPDATA% the
// user's alone, beside a portable copy what that folder allows. So access asks nothing more here.
bool ReplaceFileBytes(const std::string& path, std::string_view bytes, NewFileAccess /*access*/,
                      const std::function<void(SaveStep)>& afterStep) {
    if (FileHolds(path, bytes)) return true;
    if (IsReadOnlyFile(path)) return false;
    const std::wstring widePath = WidenUtf8(path);
    CreateParentFolders(widePath);
    std::wstring newPath;
    FileHandle file(CreateNewFileBeside(widePath, newPath));
    if (!file.valid()) return false;
    afterStep(SaveStep::Created);
    const bool written = TakeAccessList(newPath, widePath) && WriteAll(file.get(), bytes);
    if (written) afterStep(SaveStep::Written);
    const bool flushed = written && FlushFileBuffers(file.get());
    if (flushed) afterStep(SaveStep::Flushed);
    if (!flushed || !MoveOver(file.get(), widePath)) {
        file.Close();
        DeleteFileW(newPath.c_str());
        return false;
    }
    afterStep(SaveStep::Replaced);
    // The new name reaches the disk with the file's own records.
    FlushFileBuffers(file.get());
    afterStep(SaveStep::FolderFlushed);
    file.Close();
    afterStep(SaveStep::Closed);
    return true;
}

void RemoveAbandonedSaves(const std::string& path) {
    const std::wstring prefix = NewFilePrefix(WidenUtf8(path));
    const std::wstring folder = prefix.substr(0, prefix.find_last_of(L"\\/") + 1);
    const std::wstring namePrefix = prefix.substr(folder.size());
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((prefix + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        // A save under way keeps its file open without sharing, so that it cannot be deleted.
        // The pattern also matches short 8.3 names; only the saves' own names count.
        const bool isNewFile = std::wstring_view(found.cFileName).starts_with(namePrefix) &&
                               !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
        if (isNewFile) DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace orvel
