/*
 * Answers the event hub's request for the decoration manager while enabled, turns the start and
 * end of decorating into UI events, and passes each save and load on to its areas.
 */
#include "game/business/decoration_manager.h"

#include "game/business/decoration_area.h"
#include "game/frame/event_manager.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"

void DecorationManager::OnEnable() {
    EventManager::DecorationManager.Add(this, [this] { return this; });
}
void DecorationManager::OnDisable() { EventManager::DecorationManager.Remove(this); }

void DecorationManager::StartDecaration() { EventManager::UIEvents.OpenDecarationPanel.Invoke(this); }
void DecorationManager::EndDecaration() { EventManager::UIEvents.ToGame.Invoke(); }

void DecorationManager::Save(GameData&) {
    const WorkingData working(*this);
    Log::Info("saving decoration");
    // The position in the list is the number in the stored keys, so an empty slot is skipped
    // without renumbering the others: with slot 0 empty, the area in slot 1 is still saved as 1.
    for (int i = 0; i < static_cast<int>(areas.size()); ++i)
        if (const DecorationArea* area = areas[static_cast<size_t>(i)].get()) area->Save(i);
    // The keys go to disk with the save, so a save point holds the furniture paid for up to it.
    if (!Prefs::Save()) Log::Error("Decoration: the stored preferences could not be written");
    Log::Info("saving decoration is done");
}

void DecorationManager::Load(GameData&) {
    const WorkingData working(*this);
    Log::Info("loading decoration");
    for (int i = 0; i < static_cast<int>(areas.size()); ++i)
        if (DecorationArea* area = areas[static_cast<size_t>(i)].get()) area->Load(i);
    Log::Info("loading decoration is done");
}
