/*
 * Periodically shows or hides objects by their distance to the player.
 */
#include "game/ui/opener_by_distance.h"

#include <glm/geometric.hpp>

#include "game/frame/event_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

void OpenerByDistance::LateUpdate() {
    // The check waits for the frame after the limit is passed: with a limit of 1 and frames of
    // 0.4, the timer reaches 1.2 on the third frame and Check runs on the fourth.
    if (timer <= maxTimer) {
        timer += Time::deltaTime();
        return;
    }
    timer = 0;
    Check();
}

void OpenerByDistance::Check() {
    GameObject* body = player ? player.get() : EventManager::PlayerEvents.Player.get();
    if (!body) return;
    const glm::vec3 at = body->transform().position();
    for (Item& item : items) {
        GameObject* go = item.obj.get();
        if (!go) continue;
        dis = glm::distance(at, go->transform().position());
        go->SetActive(dis <= item.minDistance);
    }
}
