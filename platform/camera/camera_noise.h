#pragma once
// Handheld shake for a virtual camera on the same object: smooth, seeded noise on the view's
// angles (and optionally its position). The game drives the two gains; the profile (amplitudes per
// unit of gain, base frequencies) is set up with the camera.
//
// Each channel is a sum of two octaves of value noise with a smooth fade, so an offset never
// exceeds its amplitude times AmplitudeGain, and the same seed always gives the same shake.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/component.h"

class CameraNoise : public Component {
public:
    float AmplitudeGain = 1;
    float FrequencyGain = 1;

    // Profile: offsets at an amplitude gain of 1, and cycles per second at a frequency gain of 1.
    glm::vec3 rotationAmplitude{1.0f, 1.0f, 0.5f};  // pitch, yaw, roll in degrees
    glm::vec3 positionAmplitude{0.0f};              // metres along the view's right, up, forward
    glm::vec3 frequency{1.1f, 0.9f, 0.7f};
    std::uint32_t seed = 1;

    // Moves the noise on by dt seconds. A change of FrequencyGain speeds the shake up from where
    // it is, without a jump. The brain calls this once a frame for the cameras it shows.
    void Advance(float dt);
    glm::vec3 rotationOffset() const;  // degrees
    glm::vec3 positionOffset() const;  // metres, in the view's frame
    float phase() const { return phase_; }

    // Smooth noise in [-1, 1]: the same seed and time always give the same value.
    static float Value(std::uint32_t seed, float time);

private:
    float channel(int index, float amplitude) const;
    float phase_ = 0;
};
