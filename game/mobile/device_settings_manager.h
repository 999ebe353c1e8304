#pragma once
// Fewer ad formats for phones short of memory or battery: reads the device-capability document,
// finds the profile of the running operating system, compares the device's RAM, graphics memory
// and battery with the profile's thresholds and, for each that trips, switches the ad formats
// through AdConstants' show flags. A value the device does not tell (a desktop's battery, a driver
// that keeps its memory to itself) never trips its test.

#include <optional>
#include <string>

#include "game/mobile/device_settings_records.h"
#include "platform/core/component.h"
#include "platform/services/device_info.h"

class DeviceSettingsManager : public Component {
public:
    std::optional<DeviceSettings> deviceSettings;
    std::optional<AndroidDevice> currentAndroidDevice;
    std::optional<IOSDevice> currentIosDevice;

    // Reads the document and applies it; false (nothing applied, `error` says why) for a document
    // that cannot be read.
    bool GetJson(const std::string& text, std::string* error = nullptr);
    // Reads without applying; logs the first Android profile's os.
    bool GetJsonText(const std::string& text);
    std::string SaveJson(const DeviceSettings& settings) const;
    void ApplyLowMemorySettings();
    void SetAdsControl(const DeviceLowMemorySettings& reaction);

    static std::string GetAndroidOSName(const AndroidDevice& device);
    static std::string GetIOSOSName(const IOSDevice& device);

    // The device the check reads (the machine unless a test gives one).
    static DeviceFacts Facts();

private:
    void CheckAndroid(const DeviceFacts& facts);
    void CheckIos(const DeviceFacts& facts);
    // The three tests of one profile; true when any tripped.
    bool RunTests(const std::string& name, const DeviceHardwareSettings& hw, const DeviceFacts& facts, bool strictMemory);
};

// Copies a set of format switches into AdConstants' show flags.
void ApplyAdsControl(const AdsControl& control);
