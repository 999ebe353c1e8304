#pragma once
// The house for sale near the town: using its door shows it from the street and opens the
// purchase panel. Once bought, its sign and locked door go, its real door (and the bed behind it)
// appear and its rooms can be furnished.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/seam.h"

class GameObject;

struct HouseSeams {
    // The house's decoration area is locked (not decoratable) exactly when `locked`.
    static inline Seam<void(bool locked)> lockDecorationArea{"HouseSeams::lockDecorationArea"};
    static void Reset() { lockDecorationArea.Reset(); }
};

class MyHouse : public Component, public IInteractable {
public:
    bool isInteractable = true;
    Ref<GameObject> buySign, realDoor, fakeDoor, buyCam;
    float buyPrice = 60000;
    bool isBought = false;

    InteractID Interact_ID() const override { return InteractID::Enter; }
    // A bought house has nothing more to sell.
    bool IsInteractable() const override { return isInteractable && !isBought; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;

    // Pays and records the purchase; false (nothing taken) when the player cannot pay, the house
    // is bought already, or there is no game manager to record it.
    bool Buy();
    void SetBuy(bool bought);
    // Leaves the street view.
    void ExitArea();
};
