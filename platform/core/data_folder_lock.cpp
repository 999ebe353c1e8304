#include "platform/core/data_folder_lock.h"

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string* why,
                                                      bool* busy) {
    const std::filesystem::path file = folder / kFileName;
    if (busy) *busy = false;
    auto fail = [&](std::string_view what, int err) -> std::optional<DataFolderLock> {
        if (why) *why = std::string(what) + " " + file.string() + ": " + std::generic_category().message(err);
        return std::nullopt;
    };
    // flock, not fcntl: its lock belongs to this open file, so even a second try in the same
    // process is refused, and it goes with the last descriptor when the process dies.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file left in a folder that became read-only still locks.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail("cannot open the lock file", errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            if (busy) *busy = true;
            if (why)
                *why = "another Torvane is already running with the data folder " + folder.string() +
                       "; close it first (or give this one another --data-dir)";
            return std::nullopt;
        }
        return fail("cannot lock", err);
    }
    // The holder's pid, for a person looking at the folder; the lock itself is what counts.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.data(), pid.size()) < 0) {
        // Only informative.
    }
    return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}
