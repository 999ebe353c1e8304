/*
 * Shows or hides the bar's interior by the player's distance and hands out guests and table props.
 * The player's transform arrives through an event while the component is enabled, and Start
 * registers with the time manager, whose calls to TimeControl lead to RandomBar.
 */
#include "game/activities/red_bar.h"

#include <glm/glm.hpp>

#include "game/activities/bar_chair.h"
#include "game/activities/bar_table.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"

void RedBar::OnEnable() {
    EventManager::PlayerEvents.MyTransform.Add(this, [this](Transform* t) { SetPlayer(t); });
}

void RedBar::OnDisable() { EventManager::PlayerEvents.MyTransform.Remove(this); }

void RedBar::Start() {
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke())
        time->RegisterOnDay(this);
    else
        Log::Warning("RedBar: no time manager; the bar keeps its first guests");
}

void RedBar::Update() {
    Transform* p = player.get();
    GameObject* inside = allBody.get();
    if (!p || !inside) return;
    const bool near = glm::distance(p->position(), transform().position()) < openDistance;
    // SetActive is called only when the state changes, not on every frame.
    if (inside->activeSelf() != near) inside->SetActive(near);
}

void RedBar::TimeControl(const TimeManager_DayInfo& info) {
    using Type = TimeManager_DayInfo::InfoType;
    if (info.infoType == Type::Sleep || info.infoType == Type::InitMe) RandomBar();
}

void RedBar::RandomBar() {
    for (const Ref<BarChair>& c : chairs) {
        BarChair* chair = c.get();
        if (!chair) continue;
        // Draws of 41 to 99 seat a patron. The empty check comes first because the list's size
        // bounds the index; with no patrons every chair gets an empty name.
        if (!barPeople.empty() && Random::Ambient().Range(0, 100) > 40)
            chair->SitAI(barPeople[static_cast<std::size_t>(Random::Ambient().Range(0, static_cast<int>(barPeople.size())))]);
        else
            chair->SitAI("");
    }
    // Tables are updated after all the chairs have been filled.
    for (const Ref<BarTable>& t : tables)
        if (BarTable* table = t.get()) table->UpdateTable();
}
