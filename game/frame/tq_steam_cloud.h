#pragma once
// Developer tool for looking at and editing the save: loads the save file into SteamStorage when
// it starts (and on LoadEditor), writes SteamStorage back on Save.

#include "game/frame/game_data.h"
#include "platform/core/component.h"

class TQ_SteamCloud : public Component {
public:
    GameData SteamStorage;
    GameData LocalStorage;
    float v = 0;

    void LoadEditor();
    bool Save();
    // A whole number 0..999 into v and LocalStorage.saveID.
    void Random();

protected:
    void Start() override;
};
