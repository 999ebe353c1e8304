#pragma once
// The top-speed track's gate in the town: with one of the player's cars standing in its bay,
// using it opens the entry panel.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class CarTrigger;

class TopSpeedPistEntryer : public Component, public IInteractable {
public:
    static constexpr float kNoticeSeconds = 2;

    bool isInteractable = true;
    Ref<Car> rangeCar;
    Ref<CarTrigger> carTrigger;

    InteractID Interact_ID() const override { return InteractID::Enter; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
};
