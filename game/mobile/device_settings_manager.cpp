/*
 * Turns a device-settings document into the ad switches in AdConstants. GetJson parses and stores
 * the document, reads the device facts and runs the check for the document's platform, which
 * selects profiles by operating system and hands each to RunTests. A tripped test calls
 * SetAdsControl, which picks a set of switches from the stored document, so deviceSettings must be
 * filled before the checks run. Later writes replace earlier ones, which makes the order of
 * profiles and tests matter.
 */
#include "game/mobile/device_settings_manager.h"

#include "game/mobile/ad_constants.h"
#include "platform/core/log.h"

namespace {
void Line(const std::string& name, const char* what) { Log::Info("========== " + name + what + " ============="); }

// Indexed by the enum value, so the order must follow AndroidOS. The empty first entry belongs to
// Any, which has no name to search for; the iOS table works the same way.
const char* kAndroidOsNames[] = {"", "Android OS 5.0", "Android OS 5.1", "Android OS 6.0", "Android OS 7.0",
                                 "Android OS 7.1", "Android OS 8.0", "Android OS 8.1", "Android OS 9.0",
                                 "Android OS 10", "Android OS 11", "Android OS 12"};
const char* kIosOsNames[] = {"", "iPhone OS 11", "iPhone OS 12", "iPhone OS 13", "iPhone OS 14", "iPhone OS 15"};
}  // namespace

// All eight flags are overwritten, so sets do not merge: the last one applied counts alone.
void ApplyAdsControl(const AdsControl& c) {
    AdConstants::showBannerAd = c.banner;
    AdConstants::showAdaptiveBannerAd = c.adaptiveBanner;
    AdConstants::showNativeBannerAd = c.native;
    AdConstants::showStaticAd = c.staticAd;
    AdConstants::showInterstitialAd = c.interstitialAd;
    AdConstants::showRewardedAd = c.RewardedAd;
    AdConstants::showRewardedInterstitialAd = c.RewardedInterstitialAd;
    AdConstants::showAppOpenAd = c.appOpenAd;
}

std::string DeviceSettingsManager::GetAndroidOSName(const AndroidDevice& device) {
    // The unsigned cast turns a negative value into a huge one, so a single comparison catches
    // both ends and gives an empty name.
    const auto i = static_cast<std::size_t>(device.os);
    return i < std::size(kAndroidOsNames) ? kAndroidOsNames[i] : "";
}

std::string DeviceSettingsManager::GetIOSOSName(const IOSDevice& device) {
    const auto i = static_cast<std::size_t>(device.os);
    return i < std::size(kIosOsNames) ? kIosOsNames[i] : "";
}

DeviceFacts DeviceSettingsManager::Facts() { return DeviceInfo::Read(); }

bool DeviceSettingsManager::GetJson(const std::string& text, std::string* error) {
    std::string why;
    std::optional<DeviceSettings> parsed = ParseDeviceSettings(text, &why);
    if (!parsed) {
        // On failure the settings from an earlier document stay in place.
        Log::Error("Device settings cannot be read: " + why);
        if (error) *error = why;
        return false;
    }
    deviceSettings = std::move(parsed);
    const DeviceFacts facts = Facts();
    // A platform whose own list is empty runs no check, and the call still returns true because
    // the document was readable.
    if (deviceSettings->platform == DeviceType::Android && !deviceSettings->androidSettings.empty())
        CheckAndroid(facts);
    else if (deviceSettings->platform == DeviceType::Ios && !deviceSettings->iosSettings.empty())
        CheckIos(facts);
    return true;
}

bool DeviceSettingsManager::GetJsonText(const std::string& text) {
    std::string why;
    std::optional<DeviceSettings> parsed = ParseDeviceSettings(text, &why);
    if (!parsed) {
        Log::Error("Device settings cannot be read: " + why);
        return false;
    }
    // The document is stored even though nothing is applied, so a later ApplyLowMemorySettings
    // works from it.
    deviceSettings = std::move(parsed);
    if (!deviceSettings->androidSettings.empty())
        Log::Info("Device settings are: " + AndroidOSMemberName(deviceSettings->androidSettings.front().os));
    return true;
}

std::string DeviceSettingsManager::SaveJson(const DeviceSettings& settings) const {
    const std::string json = DeviceSettingsToJson(settings);
    Log::Info("Json String: " + json + "\n ============= Json Ends here ==============");
    return json;
}

void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& reaction) {
    // Both flags are written even when no document is loaded, and each call replaces them, so the
    // last tripped test decides their values.
    AdConstants::isLowEndDevice = reaction.lowEndDevice;
    AdConstants::limitAds = reaction.limitAds;
    if (!deviceSettings) return;
    // A reaction whose set of switches is absent from the document leaves the show flags as they
    // were.
    if (reaction.lowEndDevice && deviceSettings->lowEndDeviceSettings) ApplyAdsControl(*deviceSettings->lowEndDeviceSettings);
    // A limiting reaction wins over a low-end one.
    if (reaction.limitAds && deviceSettings->limitadsettings) ApplyAdsControl(*deviceSettings->limitadsettings);
}

void DeviceSettingsManager::ApplyLowMemorySettings() {
    // Takes no account of thresholds; without a document or without this block it does nothing.
    if (deviceSettings && deviceSettings->lowMemorySettings) ApplyAdsControl(*deviceSettings->lowMemorySettings);
}

// The tests are independent and run in the order memory, graphics, battery, so several can trip
// and the battery's reaction is applied last.
bool DeviceSettingsManager::RunTests(const std::string& name, const DeviceHardwareSettings& hw, const DeviceFacts& facts,
                                     bool strictMemory) {
    bool tripped = false;
    // A negative reading means unknown and never trips. At the threshold itself the platforms
    // differ: 2048 MB against 2048 trips for Android, which passes false, but not for iOS, which
    // passes true.
    auto low = [strictMemory](int have, int threshold) { return have >= 0 && (strictMemory ? have < threshold : have <= threshold); };
    if (low(facts.systemMemoryMB, hw.threshold_SystemMemory)) {
        Line(name, " Has low Ram than threshold");
        SetAdsControl(hw.onLowMemorySettings);
        tripped = true;
    }
    if (low(facts.graphicsMemoryMB, hw.threshold_GraphicsMemory)) {
        Line(name, " Has low Graphics than threshold");
        SetAdsControl(hw.onlowGraphicsMemorySettings);
        tripped = true;
    }
    // The level is a fraction and the threshold a percentage: 20 becomes 0.2, so a level of 0.15
    // trips and 0.5 does not.
    if (facts.batteryLevel >= 0 && facts.batteryLevel <= static_cast<float>(hw.threshold_BatteryLevel) / 100.0f) {
        Line(name, " Has low Battery than threshold");
        SetAdsControl(hw.onLowBatterySettings);
        tripped = true;
    }
    return tripped;
}

void DeviceSettingsManager::CheckAndroid(const DeviceFacts& facts) {
    bool tripped = false;
    for (const AndroidDevice& device : deviceSettings->androidSettings) {
        const std::string name = GetAndroidOSName(device);
        // The empty name must be skipped explicitly, because searching for an empty string
        // succeeds in any text.
        if (name.empty() || facts.operatingSystem.find(name) == std::string::npos) continue;
        Line(name, " Detected");
        currentAndroidDevice = device;
        // RunTests stands on the left of the || so that it still runs after an earlier profile has
        // tripped.
        tripped = RunTests(name, device.deviceHardware, facts, false) || tripped;
    }
    // The Any profiles are a fallback: they are tried when no named profile tripped, even if one
    // matched the system.
    if (tripped) return;
    for (const AndroidDevice& device : deviceSettings->androidSettings) {
        if (device.os != AndroidOS::Any) continue;
        currentAndroidDevice = device;
        RunTests(AndroidOSMemberName(device.os), device.deviceHardware, facts, false);
    }
}

void DeviceSettingsManager::CheckIos(const DeviceFacts& facts) {
    bool tripped = false;
    for (const IOSDevice& device : deviceSettings->iosSettings) {
        const std::string name = GetIOSOSName(device);
        // Unlike on Android, Any profiles already take part in this first pass, in document order.
        // On "iPhone OS 14" a list of IOS_14 and Any runs both, and the reaction of the later one
        // is written last.
        const bool applies = (!name.empty() && facts.operatingSystem.find(name) != std::string::npos) || device.os == IOSOS::Any;
        if (!applies) continue;
        // Any has no system name, so the log shows its member name instead.
        const std::string shown = name.empty() ? IOSOSMemberName(device.os) : name;
        Line(shown, " Detected");
        currentIosDevice = device;
        tripped = RunTests(shown, device.deviceHardware, facts, true) || tripped;
    }
    if (tripped) return;
    for (const IOSDevice& device : deviceSettings->iosSettings) {
        if (device.os != IOSOS::Any) continue;
        currentIosDevice = device;
        RunTests(IOSOSMemberName(device.os), device.deviceHardware, facts, true);
    }
}
