#pragma once
// The sponge (held item 2): cleans a car within 2 m while the hold control is down; it foams and
// sounds only while it touches a dirty car.

#include "game/player/hand_cleaner.h"

class SpongeHand : public HandCleaner {
public:
    static constexpr float kReach = 2;
    float Reach() const override { return kReach; }
    Button* TouchButton() const override;

protected:
    void Update() override;
};
