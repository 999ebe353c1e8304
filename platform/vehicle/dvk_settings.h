#pragma once
// The vehicle package's settings, shared by every car: the automatic gearbox switch (set from
// the game's settings), the tuning figures of data/vehicle/tuning.json, and the clips and mixer
// group of its sounds. Made on first use; Engine::Reset puts it back to its start.

#include <string>

#include "platform/vehicle/vehicle_tuning.h"

class DVK_Settings {
public:
    static DVK_Settings& Instance();

    bool useAutomaticGear = true;
    VehicleTuning tuning;  // read from the content folder when first made
    std::string indicatorClip = "Indicator";
    std::string audioMixer = "Car";  // mixer group of the car sounds

    // Back to the start: switches reset, tuning read again.
    static void Reset();

private:
    DVK_Settings();
};
