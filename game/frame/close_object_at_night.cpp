/*
 * Start signs the component up with the time manager, and TimeControl turns a day or night notice
 * into one Apply call; other notices change nothing. Until the first such notice this component
 * leaves the scene as it was built.
 */
#include "game/frame/close_object_at_night.h"

#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

void CloseObjectAtNight::Start() {
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke())
        time->RegisterOnDay(this);
    else
        Log::Warning("CloseObjectAtNight (" + name() + "): no time manager; it stays as it is");
}

void CloseObjectAtNight::TimeControl(const TimeManager_DayInfo& info) {
    if (info.infoType == TimeManager_DayInfo::InfoType::Night)
        Apply(true);
    else if (info.infoType == TimeManager_DayInfo::InfoType::Day)
        Apply(false);
}

void CloseObjectAtNight::Apply(bool night) {
    for (const Ref<GameObject>& object : openDay)
        if (GameObject* go = object.get()) go->SetActive(!night);
    for (const Ref<GameObject>& object : openNight)
        if (GameObject* go = object.get()) go->SetActive(night);
    for (const RendererEntry& entry : renderers) {
        Renderer* renderer = entry.renderer.get();
        if (!renderer) continue;
        // Compared while still signed, since a negative matID cast to size_t would become a huge
        // index. A bad entry is skipped and the rest still apply.
        if (entry.matID < 0 || entry.matID >= static_cast<int>(renderer->materials.size())) {
            Log::Error("CloseObjectAtNight (" + name() + "): renderer " + renderer->name() + " has no material " +
                       std::to_string(entry.matID));
            continue;
        }
        const Color c = entry.nightColor;
        const float w = entry.nightWeight;
        // Weight 5 on white gives 5 per channel, well past full white; by day the glow becomes
        // black, not the emission the material had before.
        const Color emission = night ? Color(c.r * w, c.g * w, c.b * w, c.a * w) : Color(0, 0, 0, 1);
        renderer->materials[static_cast<std::size_t>(entry.matID)].SetColor("_EmissionColor", emission);
    }
}
