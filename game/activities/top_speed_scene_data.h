#pragma once
// The car taken to the top-speed track: its object ("TopSpeedSceneData") is made at the gate and
// kept across scene loads once it has started; the track takes the record and destroys it.

#include "game/cars/car_data.h"
#include "platform/core/component.h"

class TopSpeedSceneData : public Component {
public:
    static constexpr const char* kObjectName = "TopSpeedSceneData";
    CarData data;
    static TopSpeedSceneData* Find();

protected:
    void Start() override;
};
