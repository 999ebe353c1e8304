#pragma once
// What every service area (repair, paint, tuning, wash, fuel) shares: the bay's trigger that
// knows the car standing in it, the master the player talks to, the placeholder cars of other
// customers that keep a bay busy for a while, the worker who goes home at night, the localised
// messages and the store statistic of a finished job.
//
// The car being served is a checked handle: a car that is sold or destroyed reads as gone, and a
// car that drives out of the bay while no paid job runs is let go, so neither leaves the bay busy.
// While a paid job runs, the day cycle's clean-up waits until it is over.

#include <string>

#include "game/frame/i_time_control.h"
#include "platform/core/component.h"
#include "platform/core/localization.h"
#include "platform/core/ref.h"

class Car;
class CarTrigger;

enum class CarAreaBase_AreaID : int { None = 0, Repair = 1, Paint = 2, Tuning = 3, Wash = 4, GasStation = 5 };

class CarAreaBase : public Component, public ITimeControl {
public:
    using AreaID = CarAreaBase_AreaID;

    AreaID areaID = AreaID::None;
    Ref<CarTrigger> carTrigger;
    bool isWorking = false;
    bool isEmpty = true;
    bool isEmptyFakeCar = true;
    Ref<GameObject> carParent;
    Ref<Car> currentCar;
    Ref<GameObject> employee;
    Ref<GameObject> showCarCam;
    bool isCloseNight = true;
    std::string masterID = "master";
    std::string haventCarID = "no_car_on_area";
    std::string carNotUsableID = "car_not_usable";
    std::string fakeCarID = "fake_car";
    std::string masterText, haventCarText, carNotUsableText, fakeCarText;
    Ref<GameObject> fakeCar;
    float fakeTime = 0;

    // ITimeControl: day and night, not sleep, not at start.
    bool CheckDay() const override { return true; }
    bool CheckNight() const override { return true; }
    bool CheckSleep() const override { return false; }
    bool InitMe() const override { return false; }
    void TimeControl(const TimeManager_DayInfo& info) override;

    virtual void NewFakeCar(GameObject* placeholder, float seconds);
    virtual void DestoryFakeCar();
    // The master was talked to.
    virtual void InteractArea();
    virtual void StartArea();
    virtual void ExitArea();
    virtual bool CheckCarForStartArea() = 0;
    // A paid job is under way: the served car stays the area's and the clean-up waits.
    virtual bool PaidJobRunning() const { return false; }

    // No car served, none in the bay, no work, no placeholder.
    bool IsEmpty() const;
    // The car standing in the bay now, or nullptr.
    Car* TriggerCar() const;

    void ShowFakeCar();
    void ShowNoCar();
    void ShowNotUsable();
    // Counts one finished service in the store's statistics.
    void UpdateAchievement();
    void UpdateText();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The per-frame step; areas with work of their own run the base first.
    virtual void AreaStep();
    // The day-cycle reaction, after the placeholder is gone.
    void ApplyDayCycle(bool night);
    // A day or night that came during a paid job, applied once the job is over.
    void ApplyPendingDayCycle();

private:
    void ShowInfo(const std::string& text);
    Localization::ListenerId languageListener_ = 0;
    int pendingCycle_ = 0;  // 0 none, 1 day, 2 night
};
