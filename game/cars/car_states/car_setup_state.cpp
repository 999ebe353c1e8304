/*
 * Entering this state wires a car up in three steps whose order matters. The state objects are
 * built and entered in the lookup table, then the controller, settings and dashboard are found
 * among the children and the car is given a record, and last the figures go into the controller
 * that the second step found. Figures come from the template record when the car has one, else
 * from the car's own record.
 */
#include "game/cars/car_states/car_setup_state.h"

#include "game/cars/car.h"
#include "game/cars/car_creator.h"
#include "game/cars/car_settings.h"
#include "platform/core/log.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_dashboard_objects.h"

namespace {
constexpr float kFuelConsumptionRate = 0.3f;  // every car burns at this rate; the record's is not used
constexpr float kFuelTankCapacity = 100;       // so litres and the record's fuel percent agree
}  // namespace

void CarSetupState::OnEnter() {
    SetupCarStates();
    SetupCar();
    EqualizeData();
}

void CarSetupState::SetupCarStates() {
    using ID = CarStateBase::ID;
    Car& c = *car;
    c.carNoneState = std::make_unique<CarNoneState>(car);
    c.carIdleState = std::make_unique<CarIdleState>(car);
    c.carBuyableState = std::make_unique<CarBuyableState>(car);
    c.carSellableState = std::make_unique<CarSellableState>(car);
    c.carInCarState = std::make_unique<CarInCarState>(car);
    c.carTuningState = std::make_unique<CarTuningState>(car);
    c.carAuctionState = std::make_unique<CarAuctionState>(car);
    c.carRepairState = std::make_unique<CarRepairState>(car);
    c.carPaintState = std::make_unique<CarPaintState>(car);
    c.carGasStationState = std::make_unique<CarGasStationState>(car);
    c.carDragRaceState = std::make_unique<CarDragRaceState>(car);
    // The unique_ptr members own the states and the table holds bare pointers to them. Replacing a
    // state object without renewing its entry here would leave the table pointing at freed memory.
    c.states[ID::None] = c.carNoneState.get();
    c.states[ID::Idle] = c.carIdleState.get();
    c.states[ID::Buyable] = c.carBuyableState.get();
    c.states[ID::Sellable] = c.carSellableState.get();
    c.states[ID::InCar] = c.carInCarState.get();
    c.states[ID::Tuning] = c.carTuningState.get();
    c.states[ID::Auction] = c.carAuctionState.get();
    c.states[ID::Repair] = c.carRepairState.get();
    c.states[ID::Paint] = c.carPaintState.get();
    c.states[ID::GasStation] = c.carGasStationState.get();
    c.states[ID::DragRace] = c.carDragRaceState.get();
}

void CarSetupState::SetupCar() {
    Car& c = *car;
    c.dvkController = c.GetComponentInChildren<DVK_CarControllerV3>(true);
    c.carSettings = c.GetComponentInChildren<CarSettings>(true);
    c.dvkDashboard = c.GetComponentInChildren<DVK_DashboardObjects>(true);
    // A missing controller or settings object is logged and set-up goes on, so later code must
    // still test both pointers; EqualizeData returns early without a controller.
    if (!c.dvkController) Log::Error("Car: " + c.name() + " has no vehicle controller");
    if (!c.carSettings) Log::Error("Car: " + c.name() + " has no car settings");

    // The car always owns its record: a role's record when one was bound, else a copy of the
    // template (never the shared template itself).
    if (!c.hasData()) {
        if (c.backUpCarData)
            c.BindData(CarData::CreateCopyData(*c.backUpCarData));
        else
            Log::Error("Car: " + c.name() + " has no template record");
    }
    // The parts receive the settings before their Init runs. The pointer can be null here, as its
    // absence was merely logged.
    c.carPartsClass->carSettings = c.carSettings;
    c.carPartsClass->Init();

    // The menu is read from the template even when the car has a bound record; the car's own
    // record serves when there is no template.
    const CarData* model = c.backUpCarData ? c.backUpCarData : &c.carData;
    if (model->carCreator)
        for (const CarCreator::CircleMenuSlotData& slot : model->carCreator->circleMenu) {
            auto data = std::make_shared<CircleMenuData>();
            data->id = slot.id;
            data->icon = slot.icon;
            data->Localize();
            // Slots are added behind whatever the menu already holds, so this step counts on
            // running once for a car.
            c.circleMenu.slots.push_back({std::move(data), slot.isLock});
        }
}

void CarSetupState::EqualizeData() {
    Car& c = *car;
    DVK_CarControllerV3* dvk = c.dvkController;
    // With no controller the collision callback is not installed either.
    if (!dvk) return;
    const CarData& t = c.backUpCarData ? *c.backUpCarData : c.carData;
    dvk->totalGears = t.gearCount;
    dvk->maxspeed = t.maxSpeed;
    dvk->brakeTorque = t.brakeTorque;
    dvk->gearShiftUpRPM = t.gearShiftUp;
    dvk->gearShiftDownRPM = t.gearShiftDown;
    dvk->maxEngineTorque = t.maxEngineTorque;
    dvk->maxEngineTorqueAtRPM = t.maxEngineTorqueRPM;
    dvk->minEngineRPM = t.lowRPM;
    dvk->maxEngineRPM = t.maxRPM;
    if (t.carCreator)
        if (const CarEngineSoundLibrary* set = t.carCreator->soundLibrarys.Find(t.engineSounds)) {
            // The values are matched by position, so their order must follow the field order of
            // the controller's library. When no set matches the record's engine sounds, the
            // controller keeps the library it had.
            dvk->engineSoundLibrary = {set->audioType,  set->EngineStart,  set->EngineIdle,
                                       set->EngineLowOn, set->EngineMidOn, set->EngineHighOn,
                                       set->EngineLowOff, set->EngineMidOff, set->EngineHighOff};
        }
    dvk->hornClip = t.hornClip;
    dvk->wheelTypeChoise = static_cast<DVK_CarControllerV3::WheelType>(t.wheelType);
    dvk->useExhaustFlame = t.useExhaustFlame;
    dvk->useFuelConsumption = true;
    dvk->fuelConsumptionRate = kFuelConsumptionRate;
    dvk->fuelTankCapacity = kFuelTankCapacity;
    // Init comes after the figures, so it already finds them in place. The damage switches follow
    // it, so they end up off whatever Init does with them.
    dvk->Init(car);
    dvk->damage.meshDeformation = false;
    dvk->damage.wheelDamage = false;
    dvk->useDamage = false;  // only a car the player drives takes damage (entering turns it on)

    // Hits the controller reports go to the damage step; the car checks its breakdown after each.
    Ref<Car> self(car);
    dvk->damage.onCollision = [self](DVK_CarControllerV3&, const Collision& hit) {
        // The callback holds a checked handle instead of the bare pointer, so a hit reported after
        // the car is gone is dropped.
        if (!self) return;
        CarSeams::collisionDamage(self.get(), hit);
        // Tested after the damage step, so the very hit that reaches the limit disables the car.
        if (self->carData.damageValue >= Car::kBreakdownDamage) self->dvkController->SetCarNotUsable(true);
    };
}
