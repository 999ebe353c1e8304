#include "game/player/wash_machine.h"

void WashMachine::Update() {
    const bool working = UpdateWork();
    Effects(working);
    GameObject* dirty = DirtyAhead();
    if (dirty && working) Clean(*dirty);
}
