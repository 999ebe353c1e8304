#pragma once
// Saves the game every `time` seconds of play. When the time is up while the player drives or
// sits (the walking body is inactive), the save waits until the player walks again, so that the
// saved position is one the player can stand at.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class GameSaver;

class AutoSaveSystem : public Component {
public:
    float time = 300;  // seconds; set from the town's data
    float tmpTime = 0;
    Ref<GameSaver> gameSaver;
    Ref<GameObject> player;

protected:
    void Start() override;
    void Update() override;
};
