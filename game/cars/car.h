#pragma once
// The component on every drivable car in the world: a state machine whose states say what the car
// is doing (for sale at a seller, owned and parked, on sale, driven, at auction, in a service
// area, racing). It owns the car's record, links the vehicle controller and the car's scene
// settings, and keeps the small companions that set it up for each role.

#include <map>
#include <memory>

#include "game/cars/car_base_helper.h"
#include "game/cars/car_circle_menu_controller.h"
#include "game/cars/car_data.h"
#include "game/cars/car_input_controller.h"
#include "game/cars/car_load_controller.h"
#include "game/cars/car_save_database.h"
#include "game/cars/car_setup_controller.h"
#include "game/cars/car_state_base.h"
#include "game/cars/car_states/car_auction_state.h"
#include "game/cars/car_states/car_buyable_state.h"
#include "game/cars/car_states/car_in_car_state.h"
#include "game/cars/car_states/car_marker_states.h"
#include "game/cars/car_states/car_sellable_state.h"
#include "game/cars/car_states/car_setup_state.h"
#include "game/cars/car_states_flags.h"
#include "game/frame/base_state_machine.h"
#include "game/frame/game_mode.h"
#include "game/ui/circle_menu.h"

class CarParts;
class CarPaintManager;
class CarDirtManager;
class CarTuning;
class CarDamageManager;
class CarSettings;
class DVK_CarControllerV3;
class DVK_DashboardObjects;
class Transform;

class Car : public BaseStateMachine {
public:
    using CarPartID = Car_CarPartID;
    using CarPartState = Car_CarPartState;
    using DamageType = Car_DamageType;
    using CarPart = Car_CarPart;

    // Damage points at which a car breaks down.
    static constexpr float kBreakdownDamage = 70;

    // The part managers of one car; one not made (a bare car in a test) stays null and is skipped.
    class CarPartsClass {
    public:
        Car* car = nullptr;
        CarStates* carStates = nullptr;
        CarParts* parts = nullptr;
        CarSettings* carSettings = nullptr;
        CarDirtManager* carDirt = nullptr;
        CarPaintManager* carPaint = nullptr;
        CarDamageManager* carDamage = nullptr;
        CarTuning* carTuning = nullptr;
        void Init();
        void Load();
    };

    // Design-time list of the model's scene objects; no code reads it.
    struct AllCarPart {
        Transform *wheelFL = nullptr, *wheelFR = nullptr, *wheelRL = nullptr, *wheelRR = nullptr;
    };

    // The car's own record, once bound (set-up copies the template when none was given).
    CarData carData;
    // The catalogue template the object was built for.
    const CarData* backUpCarData = nullptr;

    CarStates carStates;
    // Part managers of the damage, dirt, paint and tuning, made by the car's part-manager seams.
    CarParts* parts = nullptr;
    CarPaintManager* carPaint = nullptr;
    CarDirtManager* carDirt = nullptr;
    CarTuning* carTuning = nullptr;
    CarDamageManager* carDamage = nullptr;
    CarSettings* carSettings = nullptr;

    DVK_CarControllerV3* dvkController = nullptr;
    DVK_DashboardObjects* dvkDashboard = nullptr;
    CircleMenu_CircleMenuSlots circleMenu;
    GameMode gameMode = GameMode::Normal;
    std::unique_ptr<CarPartsClass> carPartsClass;
    std::map<CarStateBase::ID, BaseState*> states;
    CarSaveDatabase* carSaveDatabase = nullptr;

    std::unique_ptr<CarInputController> carInputController;
    std::unique_ptr<CarLoadController> carLoadController;
    std::unique_ptr<CarSetupController> carSetupController;
    std::unique_ptr<CarCircleMenuController> carCircleMenu;

    std::unique_ptr<CarSetupState> carSetupState;
    std::unique_ptr<CarNoneState> carNoneState;
    std::unique_ptr<CarIdleState> carIdleState;
    std::unique_ptr<CarBuyableState> carBuyableState;
    std::unique_ptr<CarSellableState> carSellableState;
    std::unique_ptr<CarInCarState> carInCarState;
    std::unique_ptr<CarTuningState> carTuningState;
    std::unique_ptr<CarAuctionState> carAuctionState;
    std::unique_ptr<CarRepairState> carRepairState;
    std::unique_ptr<CarPaintState> carPaintState;
    std::unique_ptr<CarGasStationState> carGasStationState;
    std::unique_ptr<CarDragRaceState> carDragRaceState;

    // Binds the car's own record (a role that brings one).
    void BindData(CarData record);
    bool hasData() const { return hasData_; }

    void CarStateSetup();
    void SetCarState(CarStateBase::ID id);
    CarStateBase::ID CurrentStateID() const;
    void SetupBuyableCar(Transform* point);
    void DestroyCar();

    // The model's name (brand and model): how the pool finds a car again.
    std::string ModelName() const;
    // The controller's fuel written into the record (the tank holds 100).
    void SyncFuelToRecord();
    // What the save keeps of the car, with its fuel brought up to date.
    CarSaveDatabase::CarSaveDatas GetSaveData();
    // A record at the breakdown threshold leaves the car broken down; below it, usable.
    void ApplyBreakdown();

    // Developer inspector actions.
    void EditorBuy();
    void EditorToSell(float price);
    void OnSell(float price);
    void UnSellEditor();
    bool ShowBuyable() const { return !carStates.isBuying; }
    bool ShowBuy() const { return true; }
    bool ShowColor() const { return carStates.isBuying; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool hasData_ = false;
};
