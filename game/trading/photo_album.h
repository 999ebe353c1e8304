#pragma once
// The photos folder (<data>/ScreenShots/): names of new photos, the gallery's list and deleting.
// A new photo never takes the name of one kept: it is numbered one past the highest number in
// use, so the numbers also give the order in which the photos were taken. Only files of the
// folder named like a photo are listed or deleted; nothing outside the folder is touched.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class PhotoAlbum {
public:
    PhotoAlbum() = delete;
    static constexpr const char* kPrefix = "screen_shot";
    static constexpr const char* kExtension = ".png";

    static std::filesystem::path Folder();  // the data folder's "ScreenShots", created if missing
    // "screen_shot" + n + ".png" -> n; nothing for any other name.
    static std::optional<long> NumberOf(const std::filesystem::path& file);
    static std::filesystem::path NextPhotoPath(const std::filesystem::path& folder);
    // Oldest first.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder);
    // Only a photo inside `folder`; false when it was not one or could not be deleted.
    static bool Delete(const std::filesystem::path& folder, const std::filesystem::path& file);
};
