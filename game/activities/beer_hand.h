#pragma once
// The beer in the hand. Holding the fire control (or the on-screen beer button) lifts the glass;
// after half a second the player drinks: the glass empties by 5 a second and each sip's amount is
// added to the drunk level when the player stops. Drinking too long in one go makes the player
// pass out. An empty glass ends the sip (its amount counted once), takes a beer from the
// inventory and the next one is poured.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Animator;
class AudioSource;
class Image;
class PlayerInventory;

class BeerHand : public Component {
public:
    static constexpr float kDrinkRate = 5;      // glass units a second
    static constexpr float kLiftSeconds = 0.5f;  // before the first sip
    static constexpr float kOutSeconds = 2;     // the passing-out animation

    Ref<Animator> anim;  // bools "Drink" and "Out"
    bool leftMouseTrigger = false;
    float beerValue = 10, beerMaxValue = 10;
    float drinkingValue = 0;
    bool isDrinking = false;
    Ref<AudioSource> drinking, burp;
    float faintingValue = 6;  // seconds of drinking in one go that make the player pass out
    float faintingCurrentValue = 0;
    PlayerInventory* inventory = nullptr;  // the hub's when unset
    bool setup = false;  // the glass was emptied: the hand waits to be taken out again
    Ref<Image> beerValueFill;
    Ref<GameObject> beerPanel;  // the gauge and the button, shown with the hand
    bool beerActive = false;

    // The drink control held down or let go.
    void ButtonValue(bool v) { beerActive = v; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartDrink();
    void StopDrink();
    void EndSip();
    void EmptyGlass();
    Routine Lift();
    Routine PassOut();

    RoutineId lift_ = 0;
    bool passingOut_ = false;
};
