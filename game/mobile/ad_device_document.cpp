/*
 * Supplies the device settings as one JSON text compiled into the program, so they can be read
 * without opening a file.
 */
#include "game/mobile/ad_controller.h"

// The device-capability document of this game: an 8.1 profile and a fall-back for every other
// system. Read by DeviceSettingsManager (game/mobile/device_settings_records.h has its shape).
const char* AdController::BuiltInDeviceSettings() {
    // A raw string literal: it lives as long as the program and the caller must not free it. JSON
    // has no comments, so a note placed between the quotes would become part of the data. Keys are
    // plain text with uneven capitals (onLowMemorySettings, onlowGraphicsMemorySettings,
    // limitadsettings), and a reader looking them up needs the exact spelling. The battery
    // threshold stands twice in a profile, inside deviceHardware and beside it, with equal
    // numbers: 20 and 20, then 10 and 10.
    return R"({
  "platform": "Android",
  "androidSettings": [
    {
      "os": "Android_8_1",
      "deviceHardware": {
        "threshold_SystemMemory": 2048,
        "onLowMemorySettings": {"lowEndDevice": true, "limitAds": false},
        "threshold_GraphicsMemory": 512,
        "onlowGraphicsMemorySettings": {"lowEndDevice": false, "limitAds": true},
        "threshold_BatteryLevel": 20,
        "onLowBatterySettings": {"lowEndDevice": false, "limitAds": true}
      },
      "threshold_BatteryLevel": 20
    },
    {
      "os": "Any",
      "deviceHardware": {
        "threshold_SystemMemory": 1600,
        "onLowMemorySettings": {"lowEndDevice": false, "limitAds": true},
        "threshold_GraphicsMemory": 256,
        "onlowGraphicsMemorySettings": {"lowEndDevice": true, "limitAds": false},
        "threshold_BatteryLevel": 10,
        "onLowBatterySettings": {"lowEndDevice": false, "limitAds": true}
      },
      "threshold_BatteryLevel": 10
    }
  ],
  "iosSettings": [],
  "lowEndDeviceSettings": {"banner": true, "adaptiveBanner": true, "native": false, "staticAd": true,
                           "interstitialAd": false, "RewardedAd": false, "RewardedInterstitialAd": true, "appOpenAd": false},
  "limitadsettings": {"banner": false, "adaptiveBanner": false, "native": false, "staticAd": false,
                      "interstitialAd": false, "RewardedAd": false, "RewardedInterstitialAd": false, "appOpenAd": false},
  "lowMemorySettings": {"banner": true, "adaptiveBanner": true, "native": true, "staticAd": true,
                        "interstitialAd": false, "RewardedAd": false, "RewardedInterstitialAd": true, "appOpenAd": false}
})";
}
