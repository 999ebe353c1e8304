#pragma once
// The bus: the panel opened at a stop lists every stop of the town, the one the player stands at
// marked and not choosable. Choosing another pays the fare, shows the ride screen for a moment and
// moves the player to that stop. While riding the panel cannot be left.

#include <vector>

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Button;
class FastTravelObj;
class TravelManager;

class TravelPanel : public UI_PanelBase {
public:
    static constexpr float kRideSeconds = 2;

    std::vector<Ref<Button>> buttons;  // one per stop, in the travel manager's order
    Ref<GameObject> travelingPanel;    // the ride screen
    float travelPrice = 10;
    int selectPoint = 0;
    Ref<TravelManager> travelManager;
    bool isTraveling = false;

    TravelPanel() { id = State::Travel; }

    void Init(FastTravelObj* stop);
    // The interface manager's road: the argument is the FastTravelObj*.
    void Init(const std::any& argument) override;
    // A button's target. Does nothing while riding, for the current stop, for a stop that is not
    // there, or when the fare cannot be paid.
    void SelectTravelPoint(int id);
    void GoNewPoint();
    void Back() override;
    void Close() override;

    int currentStop() const { return current_; }

protected:
    void OnDisable() override;

private:
    Routine Ride();
    void Arrive();
    int current_ = -1;
};
