#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File access for saves, settings and content. Never throws; failures are reported by the result
// (and logged where the caller cannot tell why).
class Files {
public:
    static bool Exists(const std::filesystem::path& path);  // file or folder
    static bool IsFolder(const std::filesystem::path& path);
    static bool CreateFolder(const std::filesystem::path& folder);  // recursive; true if it exists afterwards
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder);  // sorted, files only
    static std::optional<std::string> ReadAll(const std::filesystem::path& file);  // nullopt if unreadable
    static std::optional<std::uintmax_t> SizeOf(const std::filesystem::path& file);  // regular files only
    // Atomic: the old content stays whole until the new one is on disk. Creates parent folders;
    // false (and logged) on failure. With `keepPreviousAs`, the file being replaced takes that name
    // once the new content is whole, so a failed write (a full disk) costs no older generation.
    static bool WriteAll(const std::filesystem::path& file, std::string_view content,
                         const std::filesystem::path& keepPreviousAs = {});
    static bool Delete(const std::filesystem::path& path);  // file or folder; true if gone afterwards
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);  // replaces `to`
    // Moves a file that cannot be used out of the way without replacing one moved before:
    // <file>.bad, else <file>.bad.2, .3... The new name, or nothing when it could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);
    // True when a file can be created in `folder` (tried, not guessed from permissions).
    static bool CanWriteIn(const std::filesystem::path& folder);

    // WriteAll's temporaries are <file>.tmp.<pid>.<n>. Removes those under `folder` (and its
    // sub-folders) whose writer is no longer running, as a kill during a write leaves them.
    // Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);
    // The pid of a WriteAll temporary's name, or nothing when the name is not one.
    static std::optional<long> TemporaryOwner(const std::filesystem::path& file);
};
