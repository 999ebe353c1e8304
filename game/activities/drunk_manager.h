#pragma once
// The player's drunk level (0..100). Drink raises it (PlayerEvents.AddDrunk); it wears off by 1
// a second. While it is above zero the current view's drunk mode is open; a switch of view while
// drunk moves the effect to the new view at once and lets the old one sober up.

#include <vector>

#include "game/frame/hooks.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/tween/tween.h"

class DrunkMode;

class DrunkManager : public Component {
public:
    static constexpr float kMaxDrunk = 100;

    // Raised by a view's drunk mode when it is enabled and by the walking player at start.
    static inline Action<DrunkMode*> SelectDrunkMode;

    bool isDrunk = false;
    float drunkValue = 0;
    Ref<DrunkMode> currentDrunkMode;
    float minIntensity = 0.2f, maxIntensity = 0.335f;
    float currentIntensity = 0;

    void AddDrunk(float v);
    void Select(DrunkMode* mode);
    void Open();
    void Close();

    // The manager of the loaded town, or nullptr.
    static DrunkManager* Instance();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Routine Intensity();
    Tween intensityTween_;
    RoutineId intensity_ = 0;
};
