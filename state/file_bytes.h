#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvel {

// The last bytes of a file, and whether they are all of it.
struct FileTail {
    std::string bytes;
    bool whole = true;
};

// At most the last `most` bytes of the regular file at path; nothing when it is missing, not a
// regular file, cannot be read or is too large for memory.
std::optional<FileTail> ReadFileTail(const std::string& path, std::uint64_t most);

// The whole content of the regular file at path, under the same conditions.
inline std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::optional<FileTail> tail = ReadFileTail(path, UINT64_MAX);
    if (!tail) return std::nullopt;
    return std::move(tail->bytes);
}

// Removes the file at path; true when none is left there.
bool RemoveFile(const std::string& path);

// Whether the file at path is one the user made read-only, which saves leave as it is: on POSIX
// systems a regular file without write permission (for anyone, or for this user), on Windows one
// with the read-only attribute.
bool IsReadOnlyFile(const std::string& path);

// Who may read a file that a save creates. A file that a save replaces keeps its own permissions.
enum class NewFileAccess {
    Shared,   // as the user's umask says
    Private,  // the user alone
};

// The steps of a save that leave something on disk, in the order each platform takes them.
enum class SaveStep { Created, Written, Flushed, Closed, Replaced, FolderFlushed };

// A save writes its bytes into a new file named path + kNewFileInfix + an ending of its own.
inline constexpr std::string_view kNewFileInfix = ".new-";

// Makes bytes the content of the file at path, creating missing parent folders. The bytes go to a
// new file beside it that replaces the old one only once they are all written and flushed, so a
// save that fails (answered false) or is cut short at any moment leaves the old file or the new
// one, never a mix. The new file takes the old one's permissions (its mode and, where allowed, its
// owner; on Windows its access list), or access when there was none; a read-only file is left as
// it is (false). afterStep is called after each step; tests stop a save there.
bool ReplaceFileBytes(const std::string& path, std::string_view bytes, NewFileAccess access = NewFileAccess::Shared,
                      const std::function<void(SaveStep)>& afterStep = [](SaveStep) {});

// Removes the new files that saves of path cut short left beside it (path must not be empty). A
// save under way in another process keeps its file.
void RemoveAbandonedSaves(const std::string& path);

}  // namespace orvel
