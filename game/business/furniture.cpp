/*
 * Keeps two indexes apart: what is on show and what is in force. SelectIndex moves the first for
 * any valid variant and the second only for an unlocked one, which is what makes a preview
 * possible; Buy and Check both work through it.
 */
#include "game/business/furniture.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"

bool Furniture::IsUnlocked(int variant) const {
    if (variant == 0) return true;  // the first variant is what the part comes with
    return variant > 0 && variant < VariantCount() && marketList[static_cast<size_t>(variant)].unLock;
}

void Furniture::SelectIndex(int variant) {
    if (variant < 0 || variant >= VariantCount()) {
        Log::Warning("Furniture " + partID + ": there is no variant " + std::to_string(variant));
        return;
    }
    const MarketList& chosen = marketList[static_cast<size_t>(variant)];
    if (type == PartType::Model) {
        if (lastIndex >= 0 && lastIndex < VariantCount())
            if (GameObject* shown = marketList[static_cast<size_t>(lastIndex)].model.get()) shown->SetActive(false);
        // Every other model is hidden too: at first nothing is known to be on show.
        for (int i = 0; i < VariantCount(); ++i)
            if (GameObject* m = marketList[static_cast<size_t>(i)].model.get()) m->SetActive(i == variant);
    } else {
        for (const RenderItem& item : textureRenderers) {
            Renderer* r = item.renderer.get();
            if (!r) continue;
            // A bad slot is skipped with a warning, and the remaining renderers still get the
            // material.
            if (item.matID < 0 || item.matID >= static_cast<int>(r->materials.size())) {
                Log::Warning("Furniture " + partID + ": its renderer has no material slot " + std::to_string(item.matID));
                continue;
            }
            r->materials[static_cast<size_t>(item.matID)] = chosen.material;
        }
    }
    lastIndex = variant;
    if (IsUnlocked(variant)) selectedIndex = variant;
}

void Furniture::Check() {
    // After a preview of variant 2 with variant 0 in force, lastIndex is 2 and selectedIndex 0, so
    // variant 0 is shown again.
    if (VariantCount() > 0 && lastIndex != selectedIndex) SelectIndex(selectedIndex);
}

bool Furniture::Buy(int variant) {
    if (variant < 0 || variant >= VariantCount() || IsUnlocked(variant)) return false;
    // Unlocked before SelectIndex, which would otherwise treat the variant as a mere preview. No
    // money is handled here.
    marketList[static_cast<size_t>(variant)].unLock = true;
    SelectIndex(variant);
    return true;
}
