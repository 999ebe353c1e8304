/*
 * Updates the work state each frame, dirty car ahead or not, and cleans only when the hand is
 * working on one.
 */
#include "game/player/sponge_hand.h"

#include "game/ui/ui_manager.h"

Button* SpongeHand::TouchButton() const {
    UI_Manager* ui = UI_Manager::instance;
    return ui ? ui->_SpongeButton.get() : nullptr;
}

void SpongeHand::Update() {
    const bool working = UpdateWork();
    GameObject* dirty = DirtyAhead();
    if (!dirty) {
        Effects(false);
        return;
    }
    if (working) {
        Effects(true);
        Clean(*dirty);
    }
}
