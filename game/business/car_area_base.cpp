/*
 * Tracks whether a service bay is free and answers the player who talks to its master. AreaStep()
 * runs each frame: it ages the placeholder car, lets go of a served car that left, then refreshes
 * the public empty flags. Day and night arrive through TimeControl(), which clears the placeholder
 * and sends the worker home or back, or only notes the change while PaidJobRunning() is true. A
 * derived area supplies CheckCarForStartArea() and calls ApplyPendingDayCycle() once its job ends.
 */
#include "game/business/car_area_base.h"

#include "game/cars/car.h"
#include "game/cars/car_trigger.h"
#include "game/frame/event_manager.h"
#include "game/frame/pool_manager.h"
#include "game/frame/time_manager.h"
#include "game/frame/tq_helper.h"
#include "game/store/steam_stats_id.h"
#include "game/ui/info_panel.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

void CarAreaBase::Start() {
    if (TimeManager* clock = EventManager::TimeEvents.TimeManager.Invoke()) clock->RegisterOnDay(this);
    UpdateText();
    languageListener_ = Localization::AddLanguageChangedListener([this] { UpdateText(); });
}

void CarAreaBase::OnDestroy() {
    // The listener captures `this`, so it must be gone before the area is. An id of 0 means none
    // is registered.
    if (languageListener_) Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

void CarAreaBase::Update() { AreaStep(); }

void CarAreaBase::AreaStep() {
    if (fakeCar) {
        fakeTime -= Time::deltaTime();
        if (fakeTime <= 0) DestoryFakeCar();
    }
    // A served car that left the bay while nothing is paid for is no longer the area's.
    if (currentCar && !PaidJobRunning() && TriggerCar() != currentCar.get()) currentCar.reset();
    // Refreshed last, so the flags already reflect a placeholder or a car dropped earlier in this
    // step.
    isEmpty = IsEmpty();
    isEmptyFakeCar = !fakeCar;
}

Car* CarAreaBase::TriggerCar() const {
    CarTrigger* trigger = carTrigger.get();
    return trigger ? trigger->TriggerCar() : nullptr;
}

bool CarAreaBase::IsEmpty() const {
    return !currentCar && !TriggerCar() && !isWorking && !fakeCar && !PaidJobRunning();
}

void CarAreaBase::TimeControl(const TimeManager_DayInfo& info) {
    using Type = TimeManager_DayInfo::InfoType;
    // Other kinds of time event are ignored.
    if (info.infoType != Type::Day && info.infoType != Type::Night) return;
    const bool night = info.infoType == Type::Night;
    if (PaidJobRunning()) {
        // The bay is mid-job: the clean-up would tear the lift and the worker away from it.
        pendingCycle_ = night ? 2 : 1;
        // Only the latest change is kept: a night followed by a day during one job leaves just the
        // day to apply.
        return;
    }
    ApplyDayCycle(night);
}

void CarAreaBase::ApplyDayCycle(bool night) {
    pendingCycle_ = 0;
    DestoryFakeCar();
    // Only a worker whose area closes at night is switched; with isCloseNight off the worker is
    // left as is.
    if (GameObject* worker = employee.get(); worker && isCloseNight) worker->SetActive(!night);
}

void CarAreaBase::ApplyPendingDayCycle() {
    if (pendingCycle_ != 0) ApplyDayCycle(pendingCycle_ == 2);
}

void CarAreaBase::NewFakeCar(GameObject* placeholder, float seconds) {
    if (!placeholder) return;
    fakeCar = placeholder;
    // Attached without keeping its world position, then zeroed, so the car stands exactly at
    // carParent whatever pose it had before.
    if (GameObject* parent = carParent.get()) placeholder->transform().SetParent(&parent->transform(), false);
    placeholder->transform().setLocalPosition(glm::vec3(0.0f));
    placeholder->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    placeholder->SetActive(true);
    fakeTime = seconds;
}

void CarAreaBase::DestoryFakeCar() {
    // The handle is cleared before the car is given back, so the area no longer refers to a car
    // that the pool may hand out again. Calling this with no placeholder does nothing.
    GameObject* placeholder = fakeCar.get();
    fakeCar.reset();
    if (!placeholder) return;
    if (PoolManager* pool = PoolManager::Instance)
        pool->DestoryFakeCar(placeholder);
    else
        Destroy(placeholder);
}

void CarAreaBase::InteractArea() {
    // Must come before the IsEmpty() test: a placeholder makes the bay not empty, yet it has a
    // message of its own.
    if (fakeCar) {
        ShowFakeCar();
        return;
    }
    if (IsEmpty()) {
        ShowNoCar();
        return;
    }
    // Only a car standing in the bay, or the bay's paid job, gets the area's own road.
    if (!TriggerCar() && !PaidJobRunning()) {
        ShowNoCar();
        return;
    }
    if (CheckCarForStartArea()) StartArea();
}

void CarAreaBase::StartArea() {
    if (GameObject* cam = showCarCam.get()) cam->SetActive(true);
}

void CarAreaBase::ExitArea() {
    if (GameObject* cam = showCarCam.get()) cam->SetActive(false);
}

void CarAreaBase::ShowInfo(const std::string& text) {
    EventManager::UIEvents.OpenInfoPanel.Invoke(InfoPanel_Info(masterText, text));
}

void CarAreaBase::ShowFakeCar() { ShowInfo(fakeCarText); }
void CarAreaBase::ShowNoCar() { ShowInfo(haventCarText); }
void CarAreaBase::ShowNotUsable() { ShowInfo(carNotUsableText); }

void CarAreaBase::UpdateAchievement() {
    // Left unset on purpose of the switch: each case assigns it and the default returns, so it is
    // never read without a value.
    SteamStatsID stat;
    switch (areaID) {
        case AreaID::Repair: stat = SteamStatsID::repair_car; break;
        case AreaID::Paint: stat = SteamStatsID::paint_car; break;
        case AreaID::Tuning: stat = SteamStatsID::tuning_car; break;
        case AreaID::Wash: stat = SteamStatsID::wash_car; break;
        case AreaID::GasStation: stat = SteamStatsID::fuel_car; break;
        default: return;
    }
    if (!EventManager::AddStats.isSet()) {
        // Static, so the notice is logged once for all areas together, not once for each.
        static bool told = false;
        if (!told) Log::Info("CarAreaBase: no store statistics yet; finished services are not counted");
        told = true;
        return;
    }
    EventManager::AddStats.Invoke(stat);
}

// Looks the texts up from their ids again, which is why it runs both at start and on every
// language change.
void CarAreaBase::UpdateText() {
    masterText = TQHelper::GetLocalize(masterID);
    haventCarText = TQHelper::GetLocalize(haventCarID);
    carNotUsableText = TQHelper::GetLocalize(carNotUsableID);
    fakeCarText = TQHelper::GetLocalize(fakeCarID);
}
