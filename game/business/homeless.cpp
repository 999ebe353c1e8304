/*
 * Moves the man to a random spot whenever the time manager reports a day, and opens his panel on
 * interaction. Start must register him, or TimeControl is not reached through that manager.
 */
#include "game/business/homeless.h"

#include "game/business/staff_seams.h"

#include "game/business/office.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"

void Homeless::Start() {
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke()) time->RegisterOnDay(this);
}

void Homeless::OnInteract() { EventManager::UIEvents.OpenHomelessPanel.Invoke(); }

void Homeless::TimeControl(const TimeManager_DayInfo& info) {
    if (info.infoType == TimeManager_DayInfo::InfoType::Day) MoveToNewPoint();
}

void Homeless::MoveToNewPoint() {
    // Without spots he stays where he is; the random index below also needs a non-empty list.
    if (points.empty()) return;
    const int i = Random::Range(0, static_cast<int>(points.size()));
    if (GameObject* spot = points[static_cast<size_t>(i)].get())
        transform().SetPositionAndRotation(spot->transform().position(), spot->transform().rotation());
}

void Homeless::LinkSeams(Homeless* man) {
    // The callback keeps a handle and not the man himself, so it can outlive him: the employee is
    // still switched when the body is gone.
    const Ref<GameObject> body = man ? man->gameObject() : nullptr;
    OfficeSeams::showStaff = [body](bool employee, bool homeless) {
        StaffSeams::showEmployee(employee);
        if (GameObject* go = body.get()) go->SetActive(homeless);
    };
}
