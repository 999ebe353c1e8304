/*
 * Drives the gains of a virtual camera's noise from two sources: short shakes, which are tweened,
 * and the car's speed, which is written directly. Init finds the camera and its noise, and without
 * noise the gains are left alone. The isDamage and isStarting flags keep the speed noise from
 * overwriting a running shake.
 */
#include "game/player/car_cam.h"

#include "game/cars/car.h"
#include "platform/camera/camera_noise.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void CarCam::Init(Car* c) {
    // The camera is searched for only once, so a later Init just changes the car.
    if (!cam) {
        cam = GetComponent<VirtualCamera>();
        if (!cam) cam = GetComponentInChildren<VirtualCamera>();
        perlin = cam ? cam->Noise() : nullptr;
    }
    car = c;
}

DVK_CarControllerV3* CarCam::Controller() const {
    Car* c = car.get();
    return c ? c->dvkController : nullptr;
}

void CarCam::TweenGains(float amplitude, float frequency) {
    if (!perlin) return;
    // The old tweens are stopped first, otherwise two would write the same gain.
    amplitudeTween_.Kill();
    frequencyTween_.Kill();
    CameraNoise* noise = perlin;
    amplitudeTween_ = Tweens::To([noise] { return noise->AmplitudeGain; }, [noise](float v) { noise->AmplitudeGain = v; },
                                 amplitude, kShakeTween)
                          .SetTarget(this);
    frequencyTween_ = Tweens::To([noise] { return noise->FrequencyGain; }, [noise](float v) { noise->FrequencyGain = v; },
                                 frequency, kShakeTween)
                          .SetTarget(this);
}

// Up to the shake's gains, held, then back to the defaults; the flag clears when the way back
// has ended. A newer shake of the same kind takes over the flag.
void CarCam::ShakeTo(float amplitude, float frequency, float hold, bool* flag, bool raise) {
    const int slot = flag == &isDamage ? 0 : 1;
    const int serial = ++shakeSerial_[slot];
    if (raise) *flag = true;
    TweenGains(amplitude, frequency);
    // With a hold of 0.3 s the way back starts before the 0.5 s rise is complete, and the flag is
    // due to clear at 0.8 s.
    Invoke([this, hold] { TweenGains(defAmplitude, defFrenquency); }, hold);
    Invoke(
        [this, flag, slot, serial] {
            if (shakeSerial_[slot] == serial) *flag = false;
        },
        hold + kShakeTween);
}

void CarCam::Shake() { ShakeTo(damageAmplitude, damageFrenquency, damageDur, &isDamage, true); }

// Does not raise isDamage, so it does not hold off the speed noise by itself. It still takes a new
// serial, so during a crash shake the flag is cleared at this shake's end.
void CarCam::GearShake() { ShakeTo(damageAmplitude, damageFrenquency, gearDur, &isDamage, false); }

void CarCam::StartEngine() { ShakeTo(startAmplitude, startFrenquency, startDuration, &isStarting, true); }

void CarCam::Close() { gameObject()->SetActive(false); }

void CarCam::SpeedNoise(float topSpeed) {
    // The test of topSpeed also prevents a division by zero below.
    if (!perlin || isStarting || isDamage || topSpeed <= 0) return;
    DVK_CarControllerV3* dvk = Controller();
    if (!dvk) return;
    speed = dvk->speed;
    // At 50 of a top speed of 200, the amplitude is a quarter of speedAmplitude.
    perlin->AmplitudeGain = speedAmplitude * speed / topSpeed;
    perlin->FrequencyGain = speedFrenquency * speed / topSpeed;
}
