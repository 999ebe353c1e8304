/*
 * Names, lists and deletes the photos of one folder. NumberOf decides what counts as a photo, and
 * the other methods build on it: List filters and sorts by the number, NextPhotoPath counts on
 * from it, and Delete refuses a file that has none.
 */
#include "game/trading/photo_album.h"

#include <algorithm>
#include <charconv>

#include "game/frame/event_manager.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace fs = std::filesystem;

// The configured path names something inside the folder, so its parent is taken. If creation
// fails, the path is still returned and only the log tells.
fs::path PhotoAlbum::Folder() {
    fs::path folder = fs::path(EventManager::GetPhotoDataPath()).parent_path();
    if (!Files::CreateFolder(folder)) Log::Error("Photos: cannot create " + folder.string());
    return folder;
}

std::optional<long> PhotoAlbum::NumberOf(const fs::path& file) {
    const std::string name = file.filename().string();
    const std::string prefix = kPrefix, ext = kExtension;
    // Longer than prefix and extension together (11 + 4) means at least one character is left for
    // the number; it also keeps the offset of the extension check from wrapping below zero.
    if (name.size() <= prefix.size() + ext.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
        return std::nullopt;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - ext.size();
    long n = 0;
    const auto [end, ec] = std::from_chars(first, last, n);
    // The number must fill the whole gap: "screen_shot12a.png" stops at the "a" and is refused, as
    // are "-3" and values too large for a long. Leading zeros pass, so "screen_shot07.png" gives
    // 7.
    if (ec != std::errc() || end != last || n < 0) return std::nullopt;
    return n;
}

fs::path PhotoAlbum::NextPhotoPath(const fs::path& folder) {
    long next = 0;
    // Photos 0, 1 and 4 give 5; gaps aren't refilled, as that would break the order by age. An
    // empty folder starts at 0. The dereference holds because List returns only numbered files.
    for (const fs::path& f : List(folder)) next = std::max(next, *NumberOf(f) + 1);
    fs::path file = folder / (kPrefix + std::to_string(next) + kExtension);
    while (Files::Exists(file)) file = folder / (kPrefix + std::to_string(++next) + kExtension);
    return file;
}

std::vector<fs::path> PhotoAlbum::List(const fs::path& folder) {
    std::vector<fs::path> photos;
    for (const fs::path& f : Files::List(folder))
        if (NumberOf(f)) photos.push_back(f);
    // Sorted by number, not by name, which would put 10 before 2.
    std::sort(photos.begin(), photos.end(), [](const fs::path& a, const fs::path& b) { return *NumberOf(a) < *NumberOf(b); });
    return photos;
}

bool PhotoAlbum::Delete(const fs::path& folder, const fs::path& file) {
    std::error_code ec;
    // Both paths are resolved before comparing, so ".." or a link can't make an outside file look
    // like one of the folder. The parent must match exactly, which rules out subfolders too.
    const fs::path inFolder = fs::weakly_canonical(folder, ec);
    const fs::path target = fs::weakly_canonical(file, ec);
    if (ec || !NumberOf(target) || target.parent_path() != inFolder) {
        Log::Warning("Photos: refused to delete " + file.string() + ": not a photo of the photos folder");
        return false;
    }
    return Files::Delete(target);
}
