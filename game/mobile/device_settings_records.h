#pragma once
// The device-capability document: profiles per operating system with their memory, graphics and
// battery thresholds, what each tripped threshold does, and the three sets of allowed ad formats.

#include <optional>
#include <string>
#include <vector>

enum class DeviceType { Android = 0, Ios = 1 };
enum class AndroidOS {
    Any = 0, Android_5_0, Android_5_1, Android_6_0, Android_7_0, Android_7_1, Android_8_0,
    Android_8_1, Android_9_0, Android_10, Android_11, Android_12,
};
enum class IOSOS { Any = 0, IOS_11, IOS_12, IOS_13, IOS_14, IOS_15 };

// What one tripped threshold does.
struct DeviceLowMemorySettings {
    bool lowEndDevice = false;
    bool limitAds = false;
};

struct DeviceHardwareSettings {
    int threshold_SystemMemory = 2048;  // MB
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 512;  // MB
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 20;  // percent
    DeviceLowMemorySettings onLowBatterySettings;
};

// The eight format switches, in the order of AdConstants' show flags.
struct AdsControl {
    bool banner = true, adaptiveBanner = true, native = true, staticAd = true;
    bool interstitialAd = true, RewardedAd = true, RewardedInterstitialAd = true, appOpenAd = true;
};

struct AndroidDevice {
    AndroidOS os = AndroidOS::Any;
    DeviceHardwareSettings deviceHardware;
};
struct IOSDevice {
    IOSOS os = IOSOS::Any;
    DeviceHardwareSettings deviceHardware;
};

struct DeviceSettings {
    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    std::optional<AdsControl> lowEndDeviceSettings;
    std::optional<AdsControl> limitadsettings;
    std::optional<AdsControl> lowMemorySettings;
};

// The document as text <-> the record. Parse: nullopt with `error` set when the text is not the
// document (not JSON, a platform or os that names no member, a field of the wrong type).
std::optional<DeviceSettings> ParseDeviceSettings(const std::string& text, std::string* error);
std::string DeviceSettingsToJson(const DeviceSettings& settings);

std::string AndroidOSMemberName(AndroidOS os);
std::string IOSOSMemberName(IOSOS os);
