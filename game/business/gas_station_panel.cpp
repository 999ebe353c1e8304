/*
 * Runs one fill at a time from button press to payment. Update turns the held button into AddGas
 * and UpAddGas and calls Pour each frame in between; Pour moves fuel and updates the gauge but
 * takes no money. Each way of stopping goes through StopAddGas, where Settle charges the whole
 * bill once.
 */
#include "game/business/gas_station_panel.h"

#include <algorithm>
#include <cmath>

#include "game/business/gas_station_area.h"
#include "game/cars/car.h"
#include "game/frame/cash.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_pointer.h"

namespace {
// Money in whole cents, so that the same fuel costs the same however the frames fell.
float Cents(float v) { return std::round(v * 100.0f) / 100.0f; }
}  // namespace

void GasStationPanel::Init(const std::any& argument) {
    // The pointer form of any_cast yields null on a type mismatch, so the argument has to hold
    // exactly a GasStationArea pointer.
    if (GasStationArea* const* a = std::any_cast<GasStationArea*>(&argument)) {
        Init(*a);
        return;
    }
    Log::Warning("GasStationPanel: opened without a fuel pump");
    Close();
}

void GasStationPanel::Init(GasStationArea* gasArea) {
    // Area and car are stored before the checks, because Close uses them to leave the area when
    // the panel is refused.
    area = gasArea;
    Car* served = gasArea ? gasArea->currentCar.get() : nullptr;
    car = served;
    if (!served || !served->dvkController) {
        Log::Warning("GasStationPanel: the pump serves no car with a tank; the panel does not open");
        Close();
        return;
    }
    addingGas = false;
    poured_ = 0;
    countedFull_ = false;
    ltPrice = gasArea->GetPrice();
    addValue = gasArea->GetAddValue();
    if (GameObject* hint = infoPrice.get()) hint->SetActive(gasArea->PriceSkillLocked());
    TurnNeedle();
    ShowMeter();
    Open();
}

// With a price of 0.5 and 3.333 units poured the raw 1.6665 becomes 1.67.
float GasStationPanel::bill() const { return Cents(ltPrice * poured_); }

void GasStationPanel::AddGas() {
    if (addingGas) return;
    addingGas = true;
    poured_ = 0;
    // The level at the press is the base from which Pour measures the units gained, so it is taken
    // before any fuel flows.
    if (Car* c = car.get(); c && c->dvkController) startTank_ = c->dvkController->fuelTank;
    countedFull_ = false;
    if (GameObject* p = fuelPanel.get()) Tweens::Scale(p->transform(), glm::vec3(1.2f), 0.3f);
}

void GasStationPanel::UpAddGas() { StopAddGas(); }

void GasStationPanel::StopAddGas() {
    // The old flag is kept so that a repeated stop cannot charge again; only the call that really
    // ends a fill settles it.
    const bool was = addingGas;
    addingGas = false;
    if (GameObject* p = fuelPanel.get()) Tweens::Scale(p->transform(), glm::vec3(1.0f), 0.3f);
    if (GasStationArea* a = area.get())
        if (AudioSource* s = a->workSound.get(); s && s->isPlaying()) s->Stop();
    if (was) Settle();
}

void GasStationPanel::Settle() {
    // Read before poured_ is zeroed, since the bill is computed from it. An amount that rounds to
    // zero cents is neither charged nor added to the car's expenses.
    const float amount = bill();
    Car* c = car.get();
    if (amount > 0) {
        if (c) c->carData.expenseIncurred += amount;
        CashManager::AddCash(-amount);
    }
    if (c) c->SyncFuelToRecord();
    poured_ = 0;
    ShowMeter();
}

void GasStationPanel::Update() {
    Car* c = car.get();
    if (!c || !area) {
        // The car or the pump went while the panel was open.
        Close();
        return;
    }
    const bool held = fuelButton && UIPointer::pressed() == fuelButton.get();
    if (held && !addingGas) AddGas();
    if (!held && addingGas && fuelButton) UpAddGas();
    if (addingGas) Pour(Time::deltaTime());
}

void GasStationPanel::Pour(float dt) {
    Car* c = car.get();
    DVK_CarControllerV3* dvk = c ? c->dvkController : nullptr;
    if (!dvk || dvk->fuelTankCapacity <= 0) {
        StopAddGas();
        return;
    }
    const float room = dvk->fuelTankCapacity - dvk->fuelTank;
    // What the money still pays for, beside this fill's bill so far.
    float affordable = room;
    if (ltPrice > 0 && !(CashManager::cash && CashManager::cash->infinity)) {
        const float money = CashManager::cash ? CashManager::cash->cash : 0.0f;
        // The cash is not reduced during a fill, so the units already poured are subtracted here.
        // Cash of 10.009 counts as 10.00; at a price of 0.5 that buys 20 units, and with 4 poured
        // 16 remain.
        affordable = std::floor(money * 100.0f) / 100.0f / ltPrice - poured_;
    }
    if (room <= 0 || affordable <= 0) {
        StopAddGas();
        return;
    }
    if (GasStationArea* a = area.get())
        if (AudioSource* s = a->workSound.get(); s && !s->isPlaying()) {
            s->pitch = Random::Range(0.8f, 1.2f);
            s->Play();
        }
    // The smallest limit wins: at 2 units a second a frame of 0.016 seconds gives 0.032 units,
    // unless the room or the money allows less. A negative frame time counts as zero.
    const float step = std::min({addValue * std::max(dt, 0.0f), room, affordable});
    if (step >= room) {
        dvk->fuelTank = dvk->fuelTankCapacity;  // exactly full, not a hair short of it
    } else {
        dvk->fuelTank += step;
    }
    // Counted on the tank itself, so that the units paid for are the units it gained.
    poured_ = std::max(0.0f, dvk->fuelTank - startTank_);
    // The meter shows carData.fuelValue and not the tank itself, so the record is brought up to
    // date before ShowMeter.
    c->SyncFuelToRecord();
    TurnNeedle();
    ShowMeter();
    // The achievement is reported once per fill, in the step that reaches the brim.
    if (step >= room && !countedFull_) {
        countedFull_ = true;
        if (GasStationArea* a = area.get()) a->UpdateAchievement();
    }
}

void GasStationPanel::TurnNeedle() {
    Car* c = car.get();
    if (!c || !c->dvkController || c->dvkController->fuelTankCapacity <= 0) return;
    const float share = c->dvkController->fuelTank / c->dvkController->fuelTankCapacity;
    if (GameObject* needle = fuelNeedle.get()) {
        glm::vec3 euler = needle->transform().localEulerAngles();
        // A full tank turns the needle to -270 degrees and a half-full one to -135. A capacity of
        // zero has already returned above, which keeps the division valid.
        euler.z = -share * 270.0f;
        needle->transform().setLocalEulerAngles(euler);
    }
    if (Image* fill = fuelFill.get()) fill->fillAmount = std::clamp(share, 0.0f, 1.0f);
}

void GasStationPanel::ShowMeter() {
    Text* t = meterTxt.get();
    if (!t) return;
    Car* c = car.get();
    const float fuel = c ? c->carData.fuelValue : 0.0f;
    // The level is rounded down, so 62.9 reads as 62%. Without a car it shows 0.
    t->text = TQHelper::GetLocalize("fuel_tank") + " " + std::to_string(static_cast<int>(std::floor(fuel))) + "%   " +
              TQHelper::GetLocalize("fuel_bill") + " " + TQHelper::GetFormatWithDollar(bill()) + "   " +
              TQHelper::GetLocalize("fuel_price") + " " + TQHelper::GetFormatWithDollar(ltPrice);
}

void GasStationPanel::OnDisable() {
    // A fill cut short by the panel going away is paid for as far as it went.
    if (addingGas) StopAddGas();
}

void GasStationPanel::Close() {
    // The fill is settled while the car handle still holds, so that the expense and the fuel level
    // reach the car's record. A later OnDisable finds addingGas false and does not charge again.
    if (addingGas) StopAddGas();
    if (Car* c = car.get()) {
        const GasStationArea* a = area.get();
        c->SetCarState(a ? a->returnState : CarStateBase::ID::Idle);
    }
    if (GasStationArea* a = area.get()) a->ExitArea();
    car.reset();
    EventManager::UIEvents.ToGame.Invoke();
}
