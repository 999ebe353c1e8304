/*
 * Offers the bays through the event hub while enabled, so callers need no reference to this
 * component. OnEnable and OnDisable must stay in step: the handlers capture this, and one left
 * registered could be called after the component is gone.
 */
#include "game/business/repair_main_area.h"

#include <string>

#include "game/business/repair_area.h"
#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"

void RepairMainArea::OnEnable() {
    EventManager::RepairMainArea.Add(this, [this] { return this; });
    EventManager::AddCarToRepairArea.Add(this, [this](Car* car, int index) { AddCarToRepairArea(car, index); });
    EventManager::GetEmptyRepairArea.Add(this, [this] { return GetEmptyAreas(); });
}

void RepairMainArea::OnDisable() {
    EventManager::RepairMainArea.Remove(this);
    EventManager::AddCarToRepairArea.Remove(this);
    EventManager::GetEmptyRepairArea.Remove(this);
}

void RepairMainArea::AddCarToRepairArea(Car* car, int index) {
    if (!car) return;
    if (index < 0 || index >= static_cast<int>(repairAreas.size()) || !repairAreas[index]) {
        Log::Warning("RepairMainArea: there is no repair bay " + std::to_string(index) + "; the car stays");
        return;
    }
    RepairArea* area = repairAreas[index].get();
    // An occupied bay still accepts its own trigger car, so asking again just puts that car back
    // on its place.
    if (!area->IsEmpty() && area->TriggerCar() != car) {
        Log::Warning("RepairMainArea: repair bay " + std::to_string(index) + " is busy; the car stays");
        return;
    }
    GameObject* place = area->carParent.get();
    if (!place) return;
    car->transform().SetPositionAndRotation(place->transform().position(), place->transform().rotation());
    if (Rigidbody* body = car->GetComponent<Rigidbody>()) {
        // Speed from before the move would otherwise carry the car off the place.
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
}

std::vector<bool> RepairMainArea::GetEmptyAreas() const {
    std::vector<bool> empty;
    for (const Ref<RepairArea>& handle : repairAreas) {
        const RepairArea* area = handle.get();
        // A missing bay counts as not free but still gets an entry, so positions match the index
        // AddCarToRepairArea takes.
        const bool free = area && area->IsEmpty();
        Log::Info(std::string("v") + (free ? "True" : "False"));
        empty.push_back(free);
    }
    return empty;
}
