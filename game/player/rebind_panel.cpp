/*
 * Builds one combined list of all tabs' objects on the first enable, so that a tab switch can hide
 * that list and show a single device's; each enable returns to tab 0.
 */
#include "game/player/rebind_panel.h"

#include "platform/core/game_object.h"

void RebindPanel::OnEnable() {
    // Without this flag a second enable would append the three lists again.
    if (!isSetup) {
        all.insert(all.end(), keyboard.begin(), keyboard.end());
        all.insert(all.end(), gamePad.begin(), gamePad.end());
        all.insert(all.end(), g29.begin(), g29.end());
        isSetup = true;
    }
    SelectPanel(0);
}

void RebindPanel::SelectPanel(int id) {
    for (const Ref<GameObject>& go : all)
        if (go) go->SetActive(false);
    const std::vector<Ref<GameObject>>* shown = id == 0 ? &keyboard : id == 1 ? &gamePad : id == 2 ? &g29 : nullptr;
    if (!shown) return;
    for (const Ref<GameObject>& go : *shown)
        if (go) go->SetActive(true);
}
