/*
 * Holds the race maps, names them in the current language and picks one at random.
 */
#include "game/activities/drag_race_maps.h"

#include "game/frame/localize_keys.h"
#include "game/frame/tq_helper.h"
#include "platform/core/localization.h"

DragRaceScene DragRaceSceneScriptableObject::GenerateRandomMap() const {
    if (dragRaceScenes.empty()) return DragRaceScene{};
    return TQHelper::GetRandomItemToList(dragRaceScenes);
}

void DragRaceSceneScriptableObject::Localize() {
    // The key follows the position, so reordering the list changes which text each map gets.
    for (std::size_t i = 0; i < dragRaceScenes.size(); ++i)
        dragRaceScenes[i].sceneName = Localization::Get("dragRace_map" + std::to_string(i));
}

DragRaceSceneScriptableObject& DragRaceSceneScriptableObject::Shared() {
    // Built and localised once, on the first call; later calls return the same list.
    static DragRaceSceneScriptableObject maps = [] {
        DragRaceSceneScriptableObject m;
        m.dragRaceScenes = {DragRaceScene{"", "dragRace_airport", TQScenes::DragRace_Airport}};
        m.Localize();
        return m;
    }();
    return maps;
}
