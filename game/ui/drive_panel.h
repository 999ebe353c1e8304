#pragma once
// The head-up panel while the player drives: the car's dashboard (speed, gear, engine speed) and a
// warning while the car cannot be driven (broken down). Opened through UIEvents.OpenDriveCarPanel
// when the player gets in; leaving the car goes back to play. Escape while driving pauses the
// game (the interface manager's road), so Back and Close do nothing here.

#include <any>

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class Car;
class DVK_UIDashboardDisplay;
class GameObject;

class DrivePanel : public UI_PanelBase {
public:
    Ref<Car> car;
    Ref<GameObject> carNotUsable;
    Ref<DVK_UIDashboardDisplay> uiDisplayer;

    DrivePanel() {
        id = State::DriveCar;
        showCursor = false;
        inputType = InputType::Car;
        useGamePanel = true;  // money, clock and notices stay in view on the road
        showMiniMap = true;
    }

    void Init(Car* forCar);
    // The interface manager's road: the argument is the Car* being driven.
    void Init(const std::any& argument) override;
    void Back() override {}
    void Close() override {}

protected:
    void Update() override;
};
