/*
 * Shows the photos folder in a fixed set of slots, rebuilding them when the panel is enabled and
 * after each removal. Slots receive this panel as their owner, and a choice is passed on through
 * the selectPhoto callback.
 */
#include "game/trading/get_photos_panel.h"

#include "game/trading/photo_album.h"
#include "game/trading/tablet_photo_slot.h"
#include "platform/core/game_object.h"

void GetPhotosPanel::OnEnable() {
    dataPath = PhotoAlbum::Folder();
    UpdatePhotos();
}

void GetPhotosPanel::UpdatePhotos() {
    if (dataPath.empty()) dataPath = PhotoAlbum::Folder();
    const std::vector<std::filesystem::path> files = PhotoAlbum::List(dataPath);
    for (std::size_t i = 0; i < photoSlots.size(); ++i) {
        TabletPhotoSlot* slot = photoSlots[i].get();
        if (!slot) continue;
        // With 3 photos and 8 slots, slots 0 to 2 are filled and the other five hidden.
        const bool shown = i < files.size();
        slot->gameObject()->SetActive(shown);
        if (shown) slot->Init(this, files[i], isRemoveable, isSelectable);
    }
    if (GameObject* none = noHavePhotoText.get()) none->SetActive(files.empty());
}

void GetPhotosPanel::SelectPhoto(const std::string& photo) {
    // The callback is optional; calling an empty std::function would throw.
    if (selectPhoto) selectPhoto(photo);
}

void GetPhotosPanel::RemovePhotoToData(const std::filesystem::path& file) {
    PhotoAlbum::Delete(dataPath, file);
    // Rebuilt even if the deletion was refused, so the slots match the folder either way.
    UpdatePhotos();
}
