/*
 * Wraps POSIX calls and std::filesystem so that failures come back as false or an empty optional.
 * A write goes to a uniquely named temporary beside the target, is flushed, and is then renamed
 * over the target, so the old content stays in place until the new content is whole. The
 * temporary's name carries the writer's process id. The cleanup at the end parses that name and
 * removes only files whose writer no longer runs. The one state shared between calls is the atomic
 * counter behind those names.
 */
#include "platform/core/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) { return std::generic_category().message(err); }

// A bare name such as "a.txt" has an empty parent path, which can be neither created nor opened,
// so the current folder stands in for it.
fs::path FolderOf(const fs::path& file) {
    fs::path parent = file.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// write() may accept only part of the data, so the loop advances by what was taken. On false,
// errno still holds the cause for the caller to read. Empty content succeeds without a write.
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

std::atomic<unsigned> g_tempCounter{0};

// Writes `content` whole into a new temporary beside `file`, flushed to disk; the temporary's name
// in `temp`. 0, or the errno of the failure (nothing is left behind then).
int WriteTemporary(const fs::path& file, std::string_view content, fs::path& temp) {
    // Unique per process and per call, so concurrent writers never share a temporary.
    int fd = -1;
    // O_EXCL refuses a name that already exists, for example one left by an earlier process with
    // the same id. Only that case is worth another try with the next counter value; other errors
    // end the loop at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = file;
        temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(g_tempCounter.fetch_add(1));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return errno;
    int err = 0;
    if (!WriteFully(fd, content)) err = errno;
    if (!err && ::fsync(fd) != 0) err = errno;
    // A close can report a late write error, so it counts as a failure too, but it must not hide
    // an earlier one.
    if (::close(fd) != 0 && !err) err = errno;
    if (err) ::unlink(temp.c_str());
    return err;
}

// The file about to be replaced takes the name `keep`: a second name for the same file (the rename
// that follows gives `file` the new content), or a copy where links are not possible.
void KeepPrevious(const fs::path& file, const fs::path& keep) {
    struct stat st {};
    // On a first write there is nothing to keep, and this returns silently. lstat looks at the
    // name itself, so a symbolic link is not kept either.
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    // link() fails if its new name exists, so the link is made under a temporary name and then
    // renamed over an older `keep`.
    fs::path temp = keep;
    temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(g_tempCounter.fetch_add(1));
    int err = 0;
    if (::link(file.c_str(), temp.c_str()) != 0) {
        std::optional<std::string> previous = Files::ReadAll(file);
        // WriteTemporary puts its own name in `temp`, so the rename below works the same for a
        // link and for a copy.
        err = previous ? WriteTemporary(keep, *previous, temp) : EIO;
    }
    if (!err && ::rename(temp.c_str(), keep.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
    }
    // Only a warning: WriteAll still goes on to replace the file.
    if (err) Log::Warning("The previous " + file.string() + " could not be kept as " + keep.string() + ": " + ErrnoText(err));
}

bool PidRunning(long pid) {
    // kill() treats zero and negative ids as process groups, so they must not reach it.
    if (pid <= 0 || pid > 0x3fffffff) return false;
    if (pid == static_cast<long>(::getpid())) return true;
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means it exists but
    // may not be signalled by us.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The limit of 18 digits keeps the value within a 64-bit long, so std::stol cannot overflow there.
bool AllDigits(std::string_view s) {
    if (s.empty() || s.size() > 18) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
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
    // create_directories returns false for a folder that was already there, so the outcome is
    // judged by what now stands at the path.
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
        // Directory order is unspecified; sorting makes the result repeatable.
        std::sort(files.begin(), files.end());
    } catch (...) {
        files.clear();
    }
    return files;
}

std::optional<std::uintmax_t> Files::SizeOf(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(st.st_size);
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
        // The size is only a reservation. The loop reads until end of file, so a file that grows
        // or shrinks meanwhile is still read to its actual end.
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

bool Files::WriteAll(const fs::path& file, std::string_view content, const fs::path& keepPreviousAs) {
    try {
        const fs::path folder = FolderOf(file);
        if (!CreateFolder(folder)) {
            Log::Error("Could not write " + file.string() + ": cannot create folder " + folder.string());
            return false;
        }
        fs::path temp;
        int err = WriteTemporary(file, content, temp);
        if (!err) {
            // Only now, with the new content whole on disk, does the older one change its name.
            if (!keepPreviousAs.empty()) KeepPrevious(file, keepPreviousAs);
            // The temporary lies in the same folder, so the rename replaces the target in one
            // step: a reader opening it finds either the old content or the new.
            if (::rename(temp.c_str(), file.c_str()) != 0) {
                err = errno;
                ::unlink(temp.c_str());
            }
        }
        if (err) {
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
    // Success means the path is gone, so deleting something that never existed returns true.
    // symlink_status makes a dangling link count as still present.
    return !fs::exists(fs::symlink_status(path, ec));
}

bool Files::Move(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(from, ec))) return false;
    if (to.has_parent_path()) fs::create_directories(to.parent_path(), ec);
    fs::rename(from, to, ec);
    if (!ec) return true;
    // A rename cannot cross file systems; only that error leads to the copy.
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

// Takes the first free name: with "a.bad" present, "a" becomes "a.bad.2". A failed move ends the
// search, and empty is also returned once the numbers up to 999 are taken.
std::optional<fs::path> Files::MoveAside(const fs::path& file) {
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file;
        aside += n == 1 ? std::string(".bad") : ".bad." + std::to_string(n);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        if (Move(file, aside)) return aside;
        return std::nullopt;
    }
    return std::nullopt;
}

bool Files::CanWriteIn(const fs::path& folder) {
    fs::path probe;
    // Tests by really creating a file, and does not create a missing folder.
    if (WriteTemporary(folder / ".write_probe", "", probe) != 0) return false;
    ::unlink(probe.c_str());
    return true;
}

// Parses from the right, so dots in the base name do no harm: "save.json.tmp.412.7" has its last
// dot at 17 and the one before at 13, ".tmp" starts at 9, and the result is 412. ".tmp.412.7" is
// refused because no base name is left.
std::optional<long> Files::TemporaryOwner(const fs::path& file) {
    // <name>.tmp.<pid>.<n>
    const std::string name = file.filename().string();
    const std::size_t lastDot = name.rfind('.');
    if (lastDot == std::string::npos || lastDot == 0) return std::nullopt;
    const std::size_t pidDot = name.rfind('.', lastDot - 1);
    if (pidDot == std::string::npos || pidDot < 4) return std::nullopt;
    const std::string_view n(name);
    if (n.substr(pidDot - 4, 4) != ".tmp" || pidDot - 4 == 0) return std::nullopt;
    const std::string_view pid = n.substr(pidDot + 1, lastDot - pidDot - 1);
    if (!AllDigits(pid) || !AllDigits(n.substr(lastDot + 1))) return std::nullopt;
    return std::stol(std::string(pid));
}

int Files::RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    try {
        std::error_code ec;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            // Entries directly in `folder` have depth 0. Those at depth 9 are neither examined nor
            // entered.
            if (it.depth() > 8) {
                it.disable_recursion_pending();
                continue;
            }
            std::error_code typeEc;
            // is_regular_file follows links, so links need their own check to be left alone.
            if (!it->is_regular_file(typeEc) || it->is_symlink(typeEc)) continue;
            const std::optional<long> owner = TemporaryOwner(it->path());
            // Our own process id counts as running, so a write in progress on another thread keeps
            // its temporary.
            if (!owner || PidRunning(*owner)) continue;
            std::error_code removeEc;
            if (fs::remove(it->path(), removeEc)) {
                ++removed;
                Log::Info("Removed " + it->path().string() + ", left by a write that was cut short");
            }
        }
    } catch (...) {
        // A folder that cannot be walked has nothing we could clear.
    }
    return removed;
}
