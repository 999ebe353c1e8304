#pragma once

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
    // Atomic: the old content stays whole until the new one is on disk. Creates parent folders;
    // false (and logged) on failure.
    static bool WriteAll(const std::filesystem::path& file, std::string_view content);
    static bool Delete(const std::filesystem::path& path);  // file or folder; true if gone afterwards
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);  // replaces `to`
};
