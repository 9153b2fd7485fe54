#include "state/file_bytes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// A new file of a unique name beside path, locked for as long as this save owns it, so that
// RemoveAbandonedSaves in another process leaves it alone. That process may still take the file
// between its creation and the lock; then another one is made. Where the file system has no
// locks, the save goes on unprotected.
int CreateLockedNewFile(const std::string& path, std::string& newPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        newPath = path;
        newPath.append(kNewFileInfix).append("XXXXXX");
        const int fd = mkostemp(newPath.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        flock(fd, LOCK_EX);
        struct stat opened, named;
        if (fstat(fd, &opened) == 0 && stat(newPath.c_str(), &named) == 0 && IsSameFile(opened, named)) return fd;
        close(fd);
    }
    return -1;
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

bool ReplaceFileBytes(const std::string& path, std::string_view bytes,
                      const std::function<void(SaveStep)>& afterStep) {
    if (FileHolds(path, bytes)) return true;
    CreateParentFolders(path);
    std::string newPath;
    FileDescriptor file(CreateLockedNewFile(path, newPath));
    if (file.get() < 0) return false;
    afterStep(SaveStep::Created);
    // Like any settings file it may be read by others, and only the user may write it. The file
    // is renamed while still open and locked, so that no cleanup can take it before.
    const bool written = fchmod(file.get(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) == 0 && WriteAll(file.get(), bytes);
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
