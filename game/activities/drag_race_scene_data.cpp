/*
 * Keeps the record's object across scene loads once Start has run, and finds it again, treating
 * one already being destroyed as absent.
 */
#include "game/activities/drag_race_scene_data.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

void DragRaceSceneData::Start() {
    DontDestroyOnLoad(gameObject());
    isInit = true;
}

DragRaceSceneData* DragRaceSceneData::Find() {
    DragRaceSceneData* data = FindObjectOfType<DragRaceSceneData>();
    return data && !data->gameObject()->isDestroying() ? data : nullptr;
}
