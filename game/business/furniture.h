#pragma once
// One furnishable part of a room (a desk, the floor): variants bought one by one, one of them in
// force. A model part shows one of its models; a texture part puts the variant's material into
// listed renderers. A variant may be shown before it is bought (a preview); Check puts the one
// in force back.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/material.h"

class GameObject;
class Renderer;

enum class Furniture_PartType : int { Model = 0, Texture = 1 };

class Furniture : public Component {
public:
    using PartType = Furniture_PartType;

    struct RenderItem {
        Ref<Renderer> renderer;
        int matID = 0;  // the material slot replaced
    };
    struct MarketList {
        std::string itemIcon;
        bool unLock = false;  // bought
        float price = 0;
        Material material;      // texture parts
        Ref<GameObject> model;  // model parts
    };

    std::string partID;  // "Sign" is the office sign
    std::string furnitureIcon;
    int selectedIndex = 0;  // in force
    int lastIndex = -1;     // on show (-1 before anything is shown)
    PartType type = PartType::Model;
    Ref<GameObject> cam;
    std::vector<RenderItem> textureRenderers;
    std::vector<MarketList> marketList;

    int VariantCount() const { return static_cast<int>(marketList.size()); }
    bool IsUnlocked(int variant) const;
    // Shows the variant; it becomes the one in force only when bought. Out of range: nothing.
    void SelectIndex(int variant);
    // The one in force is shown again when a preview is on.
    void Check();
    // Unlocks the variant and puts it in force. False (nothing changes) out of range or when it
    // was bought already.
    bool Buy(int variant);
};
