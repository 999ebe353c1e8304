#pragma once
// The base of the driving cameras: a component beside (or above) a virtual camera whose noise the
// game drives. Crashes, gear changes and the engine's start shake the view for a moment; while
// neither shake runs, the chase and hood cameras shake with the car's speed.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

class Car;
class CameraNoise;
class DVK_CarControllerV3;
class VirtualCamera;

class CarCam : public Component {
public:
    static constexpr float kShakeTween = 0.5f;  // seconds each gain takes to its new value

    bool isOutCam = false;
    Ref<Car> car;
    float speed = 0;
    float defAmplitude = 0.5f;
    float defFrenquency = 0.3f;
    float damageAmplitude = 7;
    float damageFrenquency = 7;
    float damageDur = 0.3f;
    float gearDur = 0.1f;
    bool isDamage = false;
    float speedAmplitude = 1;
    float speedFrenquency = 1;
    float startAmplitude = 0.5f;
    float startFrenquency = 0.3f;
    float startDuration = 0.3f;
    bool isStarting = false;
    VirtualCamera* cam = nullptr;
    CameraNoise* perlin = nullptr;

    virtual void Init(Car* car);
    void Shake();
    void GearShake();
    void StartEngine();
    // Hidden; the driving manager takes it back.
    virtual void Close();

protected:
    // The speed noise, unless a shake runs.
    void SpeedNoise(float topSpeed);
    DVK_CarControllerV3* Controller() const;

private:
    void ShakeTo(float amplitude, float frequency, float hold, bool* flag, bool raise);
    void TweenGains(float amplitude, float frequency);
    Tween amplitudeTween_, frequencyTween_;
    int shakeSerial_[2] = {0, 0};  // per flag: the latest shake, so an older one never clears it
};
