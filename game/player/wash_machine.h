#pragma once
// The pressure washer (held item 3): sprays (sound and spray) while the hold control is down and
// cleans a car within 5 m.

#include "game/player/hand_cleaner.h"

class WashMachine : public HandCleaner {
public:
    static constexpr float kReach = 5;
    float Reach() const override { return kReach; }
    Button* TouchButton() const override;

protected:
    void Update() override;
};
