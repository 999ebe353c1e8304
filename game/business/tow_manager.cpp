/*
 * Decides whether a car may be towed and places it by moving its transform. OnEnable ties the
 * manager to the hub and the office seam, and OnDisable unties it. UpdateSlots switches the slot
 * objects on or off, and TowSlot::IsFree reads that state, so a locked place counts as taken in
 * both GetSlotState and AddCar.
 */
#include "game/business/tow_manager.h"

#include "game/business/office.h"
#include "game/business/tow_slot.h"
#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/store/steam_stats_id.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"

void TowManager::OnEnable() {
    OfficeEvents& office = EventManager::OfficeEvents;
    office.TowManager.Add(this, [this] { return this; });
    // The result is dropped here, so through the hub a refusal shows only in the log.
    office.AddToCarTowSlot.Add(this, [this](Car* car, int slot) { AddCar(car, slot); });
    office.GetTowSlotStates.Add(this, [this] { return GetSlotState(); });
    OfficeSeams::towUpdateSlots = [this](int highest) { UpdateSlots(highest); };
    // Applies the last known unlock again, or hides the slots if none has come yet.
    UpdateSlots(highest_);
}

void TowManager::OnDisable() {
    OfficeEvents& office = EventManager::OfficeEvents;
    office.TowManager.Remove(this);
    office.AddToCarTowSlot.Remove(this);
    office.GetTowSlotStates.Remove(this);
    OfficeSeams::towUpdateSlots.Reset();
}

void TowManager::UpdateSlots(int highest) {
    highest_ = highest;
    for (std::size_t i = 0; i < towSlots.size(); ++i)
        if (TowSlot* slot = towSlots[i].get()) slot->gameObject()->SetActive(static_cast<int>(i) <= highest);
}

std::vector<bool> TowManager::GetSlotState() const {
    std::vector<bool> states;
    states.reserve(towSlots.size());
    // An empty reference still gets an entry, false, so positions match the index AddCar takes.
    for (const Ref<TowSlot>& slot : towSlots) states.push_back(slot && slot->IsFree());
    return states;
}

bool TowManager::AddCar(Car* car, int slot) {
    if (!car || car->isDestroying() || !car->carStates.isBuying) {
        Log::Warning("TowManager: only an owned car is towed");
        return false;
    }
    TowSlot* place = slot >= 0 && slot < static_cast<int>(towSlots.size()) ? towSlots[slot].get() : nullptr;
    if (!place || !place->IsFree()) {
        Log::Warning("TowManager: tow slot " + std::to_string(slot) + " is not free; the car stays");
        return false;
    }
    if (car->carStates.inCar) {
        Log::Warning("TowManager: the car is being driven; it stays");
        return false;
    }
    // Counted only once the last check has passed, so refused tows do not add to the statistic.
    EventManager::AddStats.Invoke(SteamStatsID::tow_car);
    const Transform& at = place->transform();
    // Without this the car would bring its old motion along and could roll out of the place.
    if (Rigidbody* body = car->GetComponent<Rigidbody>()) {
        body->setVelocity(glm::vec3(0));
        body->setAngularVelocity(glm::vec3(0));
    }
    car->transform().SetPositionAndRotation(at.position(), at.rotation());
    // A second tow in the same frame then finds the place taken.
    place->car = car;
    Log::Info("TowManager: " + car->name() + " towed to slot " + std::to_string(slot));
    return true;
}
