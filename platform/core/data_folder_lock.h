#pragma once
// One running game per data folder: an exclusive lock on <folder>/torvane.lock, held while the
// object lives. The system frees it when the process ends in any way (a kill included), so a
// crashed game never blocks the next start.

#include <filesystem>
#include <optional>
#include <string>

class DataFolderLock {
public:
    static constexpr const char* kFileName = "torvane.lock";

    // The lock, or nothing with `why` telling the player; `busy` says whether another game holds
    // it (else the folder allows no lock file, as a read-only one).
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string* why = nullptr,
                                                 bool* busy = nullptr);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};
