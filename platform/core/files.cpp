#include "platform/core/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) { return std::generic_category().message(err); }

fs::path FolderOf(const fs::path& file) {
    fs::path parent = file.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

bool WriteFully(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure here only weakens durability, so it is not reported.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::CreateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec);
}

std::vector<fs::path> Files::List(const fs::path& folder) {
    std::vector<fs::path> files;
    try {
        std::error_code ec;
        fs::directory_iterator it(folder, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            std::error_code typeEc;
            if (it->is_regular_file(typeEc)) files.push_back(it->path());
        }
        std::sort(files.begin(), files.end());
    } catch (...) {
        files.clear();
    }
    return files;
}

std::optional<std::string> Files::ReadAll(const fs::path& file) {
    try {
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return std::nullopt;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            ::close(fd);
            return std::nullopt;
        }
        std::string content;
        if (S_ISREG(st.st_mode)) content.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[64 * 1024];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                ::close(fd);
                return std::nullopt;
            }
            if (n == 0) break;
            content.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return content;
    } catch (...) {
        return std::nullopt;
    }
}

bool Files::WriteAll(const fs::path& file, std::string_view content) {
    static std::atomic<unsigned> counter{0};
    try {
        const fs::path folder = FolderOf(file);
        if (!CreateFolder(folder)) {
            Log::Error("Could not write " + file.string() + ": cannot create folder " + folder.string());
            return false;
        }

        // Unique per process and per call, so concurrent writers never share a temporary.
        fs::path temp;
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temp = file;
            temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0 && errno != EEXIST) break;
        }
        if (fd < 0) {
            Log::Error("Could not write " + file.string() + ": " + ErrnoText(errno));
            return false;
        }

        int err = 0;
        if (!WriteFully(fd, content)) err = errno;
        if (!err && ::fsync(fd) != 0) err = errno;
        if (::close(fd) != 0 && !err) err = errno;
        if (!err && ::rename(temp.c_str(), file.c_str()) != 0) err = errno;
        if (err) {
            ::unlink(temp.c_str());
            Log::Error("Could not write " + file.string() + ": " + ErrnoText(err));
            return false;
        }
        SyncFolder(folder);
        return true;
    } catch (const std::exception& e) {
        Log::Error("Could not write " + file.string() + ": " + e.what());
        return false;
    }
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    return !fs::exists(fs::symlink_status(path, ec));
}

bool Files::Move(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(from, ec))) return false;
    if (to.has_parent_path()) fs::create_directories(to.parent_path(), ec);
    fs::rename(from, to, ec);
    if (!ec) return true;
    if (ec != std::errc::cross_device_link) return false;
    // Another file system: copy, then drop the original only once the copy is whole.
    fs::copy(from, to,
             fs::copy_options::overwrite_existing | fs::copy_options::recursive |
                 fs::copy_options::copy_symlinks,
             ec);
    if (ec) return false;
    fs::remove_all(from, ec);
    return true;
}
