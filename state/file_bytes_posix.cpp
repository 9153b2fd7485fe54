#include "state/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "state/sized_read.h"

namespace orvel {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    int get() const { return fd_; }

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

bool WriteNewFile(int fd, std::string_view bytes) {
    const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
    return close(fd) == 0 && written;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path) {
    // Non-blocking, so that a FIFO put in the file's place cannot stall the start.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status;
    if (file.get() < 0 || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return ReadSizedFile(static_cast<std::uint64_t>(status.st_size), [&](char* into, std::size_t most) {
        ssize_t got;
        while ((got = read(file.get(), into, most)) < 0 && errno == EINTR) {
        }
        return got;
    });
}

bool ReplaceFileBytes(const std::string& path, std::string_view bytes) {
    CreateParentFolders(path);
    // mkostemp creates a new file of a unique name, exclusively; like any settings file it may be
    // read by others, and only the user may write it.
    std::string newPath = path + ".XXXXXX";
    const int fd = mkostemp(newPath.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const bool readable = fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) == 0;
    const bool written = WriteNewFile(fd, bytes);  // closes fd
    if (readable && written && rename(newPath.c_str(), path.c_str()) == 0) return true;
    unlink(newPath.c_str());
    return false;
}

}  // namespace orvel
