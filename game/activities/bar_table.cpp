/*
 * Hides every live prop, then shows one picked at random; empty references are skipped, and a
 * table with no live props shows nothing.
 */
#include "game/activities/bar_table.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"

void BarTable::UpdateTable() {
    std::vector<GameObject*> props;
    for (const Ref<GameObject>& o : randomObjs)
        if (GameObject* go = o.get()) {
            go->SetActive(false);
            props.push_back(go);
        }
    if (props.empty()) return;
    props[static_cast<std::size_t>(Random::Ambient().Range(0, static_cast<int>(props.size())))]->SetActive(true);
}
