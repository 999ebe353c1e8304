/*
 * Shows one photo file and passes its path back to the gallery when the player removes or chooses
 * it.
 */
#include "game/trading/tablet_photo_slot.h"

#include "game/trading/get_photos_panel.h"
#include "platform/core/game_object.h"
#include "platform/widgets/image.h"

void TabletPhotoSlot::Init(GetPhotosPanel* gallery, const std::filesystem::path& file, bool removable, bool selectable) {
    panel = gallery;
    path = file;
    // The gallery decides per slot which buttons exist, so one slot type serves for both browsing
    // and choosing.
    if (GameObject* b = removeBttn.get()) b->SetActive(removable);
    if (GameObject* b = selectBttn.get()) b->SetActive(selectable);
    if (Image* image = texture.get()) image->sprite = file.string();
}

void TabletPhotoSlot::Remove() {
    if (panel) panel->RemovePhotoToData(path);
}

void TabletPhotoSlot::Select() {
    if (panel) panel->SelectPhoto(path.string());
}
