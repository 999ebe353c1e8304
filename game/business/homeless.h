#pragma once
// The homeless man by the road: each morning he stands at another of his spots. Talking to him
// opens his panel, where the player can give him some change or hire him as the employee.

#include <vector>

#include "game/frame/i_time_control.h"
#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class AudioSource;
class GameObject;

class Homeless : public Component, public IInteractable, public ITimeControl {
public:
    bool isInteractable = true;
    std::vector<Ref<GameObject>> points;  // where he may stand
    Ref<AudioSource> source;

    InteractID Interact_ID() const override { return InteractID::Homeless; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;

    // To a uniformly chosen spot (its position and rotation).
    void MoveToNewPoint();

    bool CheckDay() const override { return true; }
    bool CheckNight() const override { return false; }
    bool CheckSleep() const override { return false; }
    bool InitMe() const override { return false; }
    void TimeControl(const TimeManager_DayInfo& info) override;

    // The office shows him while no employee is hired (OfficeSeams::showStaff).
    static void LinkSeams(Homeless* man);

protected:
    void Start() override;
};
