#include "game/player/sponge_hand.h"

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
