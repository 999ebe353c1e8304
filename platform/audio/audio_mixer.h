#pragma once
// Named float parameters of the mixer, in dB. A group's volume is the parameter "<group>Volume";
// the group "" is "Master".

#include <string>

class AudioMixer {
public:
    // A value that is not a finite number is refused (logged) and the old one kept.
    static void SetFloat(const std::string& param, float dB);
    static bool GetFloat(const std::string& param, float& dB);
    static void ClearFloat(const std::string& param);
    static void Reset();  // every parameter unset

    // 10^(dB/20) of "<group>Volume"; 1 when unset. dB is held to -80..20, and -80 is silence (0).
    static float Gain(const std::string& group);

    static constexpr float kMinDb = -80;
    static constexpr float kMaxDb = 20;
};
