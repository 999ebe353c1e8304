/*
 * Carries a car's data across scene loads, and finds it again unless its object is already being
 * destroyed.
 */
#include "game/activities/top_speed_scene_data.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

void TopSpeedSceneData::Start() { DontDestroyOnLoad(gameObject()); }

TopSpeedSceneData* TopSpeedSceneData::Find() {
    TopSpeedSceneData* data = FindObjectOfType<TopSpeedSceneData>();
    return data && !data->gameObject()->isDestroying() ? data : nullptr;
}
