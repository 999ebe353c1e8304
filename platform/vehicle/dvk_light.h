#pragma once
// One lamp of a car, lit by its vehicle controller: a Light on its object (the lamp) and, with
// `useEmission`, the glowing material of the car's own lamp renderers.

#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/seam.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

class AudioSource;
class Car;
class Light;
class Renderer;

class DVK_Light : public Component {
public:
    enum class LightType { HeadLight = 0, BrakeLight = 1, ReverseLight = 2, IndicatorLeft = 3, IndicatorRight = 4, InLight = 5 };

    DVK_CarControllerV3* carController = nullptr;
    Car* car = nullptr;
    bool isOn = false;
    LightType lightType = LightType::HeadLight;
    DVK_CarControllerV3::IndicatorsOn myIndicator = DVK_CarControllerV3::IndicatorsOn::Off;
    Light* lamp = nullptr;
    float lowMultiplier = 5;
    float highMultiplier = 10;
    float lowLight = 50000;
    float highLight = 1000000;
    AudioSource* indicatorSound = nullptr;
    bool useEmission = false;
    std::vector<Renderer*> renderers;  // the car's lamp renderers
    int emissionColorID = 0;           // index of the lamp material on each renderer

    // The game's look-up of the car's lamp renderers for a light with `useEmission` (it fills
    // `renderers` and `emissionColorID`); Init calls it.
    static inline Seam<void(DVK_Light&)> lampLookup{"DVK_Light::lampLookup"};

    static constexpr const char* kEmissiveColor = "_EmissiveColor";
    static constexpr const char* kAudioFolder = "All Audio Sources";
    static constexpr const char* kIndicatorSoundName = "Indicator Sound AudioSource";

    void Init(DVK_CarControllerV3* controller, Car* car);
    void Open(bool strong);
    void Close();
    void IndicatorCheck(DVK_CarControllerV3::IndicatorsOn state);
    void UpdateLight(Color colour);
    bool isIndicator() const {
        return lightType == LightType::IndicatorLeft || lightType == LightType::IndicatorRight;
    }

private:
    void setEmission(Color c);
};
