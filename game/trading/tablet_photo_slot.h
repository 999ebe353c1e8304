#pragma once
// One photo of the gallery, with its delete and choose buttons.

#include <filesystem>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class GameObject;
class GetPhotosPanel;
class Image;

class TabletPhotoSlot : public Component {
public:
    GetPhotosPanel* panel = nullptr;
    Ref<GameObject> removeBttn, selectBttn;
    Ref<Image> texture;
    std::filesystem::path path;

    void Init(GetPhotosPanel* gallery, const std::filesystem::path& file, bool removable, bool selectable);
    void Remove();
    void Select();
};
