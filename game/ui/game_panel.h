#pragma once
// The in-play panel: the head-up display under everything else. Escape and closing do nothing
// here; the interface manager pauses instead.

#include "game/ui/ui_panel_base.h"

class GamePanel : public UI_PanelBase {
public:
    GamePanel() {
        id = State::Game;
        showCursor = false;
        inputType = InputType::Player;
        useGamePanel = true;
        showMiniMap = true;
    }
    void Back() override {}
    void Close() override {}
};
