/*
 * Ties the washer's frame together: the work state drives the effects, and cleaning needs both
 * that state and a dirty car ahead.
 */
#include "game/player/wash_machine.h"

#include "game/ui/ui_manager.h"

Button* WashMachine::TouchButton() const {
    UI_Manager* ui = UI_Manager::instance;
    return ui ? ui->_GunButton.get() : nullptr;
}

void WashMachine::Update() {
    const bool working = UpdateWork();
    Effects(working);
    GameObject* dirty = DirtyAhead();
    if (dirty && working) Clean(*dirty);
}
