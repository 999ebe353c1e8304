#pragma once
// A street racer in the town, standing beside a car of its own. Talking to it while one of the
// player's cars stands close by offers a race for money or, sometimes, for the cars themselves:
// the hand-over record is prepared and the entry panel opens.

#include "game/activities/drag_race_maps.h"
#include "game/cars/car_data.h"
#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class DragRaceCityManager;
class DragRaceSceneData;
class Transform;

class DragRaceStreetRacerController : public Component, public IInteractable {
public:
    static constexpr float kNoticeSeconds = 3;

    bool isInteractable = true;
    CarData currentData;          // the opponent's record
    Ref<GameObject> carSPPoint;   // where its car stands
    DragRaceScene dragRaceScene;  // the map of the next race
    Ref<DragRaceCityManager> cityManager;
    int raceId = 0;  // its index in the manager's list
    float mvRatio = 300, speedRatio = 200;
    Ref<Car> raceCar;         // its car in the town
    Ref<Car> rangePlayerCar;  // the player's car chosen for the race
    float minDis = 20;        // how near the player's car must stand
    Ref<DragRaceSceneData> raceData;  // the race being prepared

    InteractID Interact_ID() const override { return InteractID::Talk; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;

    // Out with a new car and map; sent home.
    void SetupRacer();
    void RemoveRacer();
    // Drops the race being prepared (the entry panel was closed).
    void ExitArea();

protected:
    void Start() override;

private:
    Car* NearestPlayerCar() const;
    void DestroyRaceCar();
};
