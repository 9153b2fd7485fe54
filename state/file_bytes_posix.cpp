#include "state/file_bytes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include "state/sized_read.h"

namespace orvel {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int get() const { return fd_; }
    bool Close() {
        const bool closed = fd_ < 0 || close(fd_) == 0;
        fd_ = -1;
        return closed;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The state file may be the first thing written to a fresh configuration folder.
void CreateParentFolders(const std::string& path) {
    for (auto slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0700);
    }
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsSameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A new file of a unique name beside path, created with mode (less the umask) and locked for as
// long as this save owns it, so that RemoveAbandonedSaves in another process leaves it alone. That
// process may still take the file between its creation and the lock; then another one is made.
// Where the file system has no locks, the save goes on unprotected.
int CreateLockedNewFile(const std::string& path, mode_t mode, std::string& newPath) {
    static std::atomic<unsigned> saves{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        newPath = path;
        newPath.append(kNewFileInfix).append(std::to_string(getpid())).append("-").append(std::to_string(saves++));
        const int fd = open(newPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        flock(fd, LOCK_EX);
        struct stat opened, named;
        if (fstat(fd, &opened) == 0 && stat(newPath.c_str(), &named) == 0 && IsSameFile(opened, named)) return fd;
        close(fd);
    }
    return -1;
}

bool IsReadOnly(const std::string& path, const struct stat& status) {
    return S_ISREG(status.st_mode) &&
           ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || (access(path.c_str(), W_OK) != 0 && errno == EACCES));
}

// The new file takes the old one's owner where this user may give it (root saving a user's file
// must not take it from them), and its permission bits.
bool TakePermissions(int fd, const struct stat& old) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Only root gives a file away; a member of the old file's group may still give it that.
        [[maybe_unused]] const int grouped = fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    return fchmod(fd, old.st_mode & 07777) == 0;
}

// Makes a rename in the folder of path last through a power cut.
void FlushFolder(const std::string& path) {
    const FileDescriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) fsync(folder.get());
}

}  // namespace

std::optional<FileTail> ReadFileTail(const std::string& path, std::uint64_t most) {
    // Non-blocking, so that a FIFO put in the file's place cannot stall the start.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status;
    if (file.get() < 0 || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    const std::uint64_t skipped = size > most ? size - most : 0;
    if (skipped > 0 && lseek(file.get(), static_cast<off_t>(skipped), SEEK_SET) < 0) return std::nullopt;
    std::optional<std::string> bytes = ReadSizedFile(size - skipped, [&](char* into, std::size_t chunk) {
        ssize_t got;
        while ((got = read(file.get(), into, chunk)) < 0 && errno == EINTR) {
        }
        return got;
    });
    if (!bytes) return std::nullopt;
    return FileTail{std::move(*bytes), skipped == 0};
}

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

bool IsReadOnlyFile(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && IsReadOnly(path, status);
}

bool ReplaceFileBytes(const std::string& path, std::string_view bytes, NewFileAccess access,
                      const std::function<void(SaveStep)>& afterStep) {
    struct stat old;
    const bool replaces = stat(path.c_str(), &old) == 0;
    if (replaces && IsReadOnly(path, old)) return false;
    CreateParentFolders(path);
    std::string newPath;
    const mode_t mode = access == NewFileAccess::Private ? S_IRUSR | S_IWUSR : 0666;
    FileDescriptor file(CreateLockedNewFile(path, mode, newPath));
    if (file.get() < 0) return false;
    afterStep(SaveStep::Created);
    // The file is renamed while still open and locked, so that no cleanup can take it before.
    const bool written = (!replaces || TakePermissions(file.get(), old)) && WriteAll(file.get(), bytes);
    if (written) afterStep(SaveStep::Written);
    const bool flushed = written && fsync(file.get()) == 0;
    if (flushed) afterStep(SaveStep::Flushed);
    if (!flushed || rename(newPath.c_str(), path.c_str()) != 0) {
        unlink(newPath.c_str());
        return false;
    }
    afterStep(SaveStep::Replaced);
    FlushFolder(path);
    afterStep(SaveStep::FolderFlushed);
    file.Close();
    afterStep(SaveStep::Closed);
    return true;
}

void RemoveAbandonedSaves(const std::string& path) {
    const std::string folder = FolderOf(path);
    std::string prefix = path.substr(path.rfind('/') + 1);
    prefix.append(kNewFileInfix);
    DIR* listing = opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        const std::string candidate = folder + "/" + entry->d_name;
        // A save under way holds the lock on its file.
        const FileDescriptor file(open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
        struct stat status;
        if (file.get() >= 0 && fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
            unlink(candidate.c_str());
        }
    }
    closedir(listing);
}

}  // namespace orvel
