#pragma once
// The gallery of the photos folder, oldest first, in a fixed number of slots; a slot can delete
// its photo or choose it (for a sale post) as the panel's flags say. Photos past the last slot
// are not shown.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class GameObject;
class TabletPhotoSlot;

class GetPhotosPanel : public Component {
public:
    bool isRemoveable = true, isSelectable = true;
    std::filesystem::path dataPath;
    std::vector<Ref<TabletPhotoSlot>> photoSlots;
    std::function<void(const std::string& photo)> selectPhoto;  // the chosen photo's file
    Ref<GameObject> noHavePhotoText;

    void UpdatePhotos();
    void SelectPhoto(const std::string& photo);
    void RemovePhotoToData(const std::filesystem::path& file);

protected:
    void OnEnable() override;
};
