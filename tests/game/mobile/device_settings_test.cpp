// The device table with the built-in document: which profile applies, which thresholds trip, and
// what the eight format switches end as.
#include <gtest/gtest.h>

#include "game/mobile/ad_controller.h"
#include "game/mobile/device_settings_manager.h"
#include "phone_layer_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace {

using Flags = std::array<bool, 8>;  // banner, adaptive, native, static, interstitial, rewarded, rewarded int., app open

// The order must match Flags and the constants below, since the arrays are compared whole and only
// the position tells the formats apart.
Flags ShowFlags() {
    return {AdConstants::showBannerAd,   AdConstants::showAdaptiveBannerAd,      AdConstants::showNativeBannerAd,
            AdConstants::showStaticAd,   AdConstants::showInterstitialAd,        AdConstants::showRewardedAd,
            AdConstants::showRewardedInterstitialAd, AdConstants::showAppOpenAd};
}

constexpr Flags kAll = {true, true, true, true, true, true, true, true};
// Native, interstitial, rewarded and app open go off; kLowMemory differs from this only in keeping
// native on.
constexpr Flags kLowEnd = {true, true, false, true, false, false, true, false};
constexpr Flags kNone = {false, false, false, false, false, false, false, false};
constexpr Flags kLowMemory = {true, true, true, true, false, false, true, false};

class DeviceSettingsTest : public PhoneLayerTest {
protected:
    // Each call builds a new object, so a case in a loop starts with a manager that has read
    // nothing yet.
    DeviceSettingsManager* Manager() {
        return GameObject::Create("RemoteDeviceSettings")->AddComponent<DeviceSettingsManager>();
    }
};

TEST_F(DeviceSettingsTest, TheBuiltInDocumentDecidesByTheDevice) {
    struct Case {
        const char* what;
        // The facts are the system name, system memory in MB, graphics memory in MB and the charge
        // from 0 to 1; -1 stands for unknown.
        DeviceFacts device;
        Flags flags;
        bool lowEnd, limit;
        const char* line;  // a log line that must be there ("" for none)
    };
    // 2048 MB alone marks an 8.1 device low-end, but with the charge at 0.15 the limit replaces
    // that verdict: lowEnd is false, limit is true and all eight formats are off. Version 9 has no
    // entry of its own, so its rows are decided by Any.
    const Case cases[] = {
        {"8.1, 3 GB, 1 GB, full battery: nothing trips", {"Android OS 8.1 / API-27", 3072, 1024, 1.0f}, kAll, false, false,
         "========== Android OS 8.1 Detected ============="},
        {"8.1 with 2048 MB: low-end", {"Android OS 8.1 / API-27", 2048, 1024, 1.0f}, kLowEnd, true, false,
         "========== Android OS 8.1 Has low Ram than threshold ============="},
        {"8.1, 2048 MB and 15 %: the battery's limit wins", {"Android OS 8.1 / API-27", 2048, 1024, 0.15f}, kNone, false,
         true, "========== Android OS 8.1 Has low Battery than threshold ============="},
        {"9 with 1500 MB: the fall-back limits", {"Android OS 9.0 / API-28", 1500, 1024, 0.9f}, kNone, false, true,
         "========== Any Has low Ram than threshold ============="},
        {"9 with 200 MB graphics: the fall-back marks it low-end", {"Android OS 9.0 / API-28", 4096, 200, 0.9f}, kLowEnd,
         true, false, "========== Any Has low Graphics than threshold ============="},
        {"a desktop: unknown battery and graphics never trip", {"Linux 6.1", 16000, -1, -1}, kAll, false, false, ""},
        {"8.1 at an unknown battery", {"Android OS 8.1 / API-27", 3072, 1024, -1}, kAll, false, false, ""},
    };
    for (const Case& c : cases) {
        // The switches are static, so the formats one row turned off would still be off in the
        // next.
        AdConstants::Reset();
        // A line logged by an earlier row could otherwise satisfy the search below.
        Log::ClearCapture();
        DeviceInfo::SetOverride(c.device);
        DeviceSettingsManager* m = Manager();
        // Reads and applies in one call, so the flags can be checked without running a frame.
        ASSERT_TRUE(m->GetJson(AdController::BuiltInDeviceSettings())) << c.what;
        EXPECT_EQ(ShowFlags(), c.flags) << c.what;
        EXPECT_EQ(AdConstants::isLowEndDevice, c.lowEnd) << c.what;
        EXPECT_EQ(AdConstants::limitAds, c.limit) << c.what;
        if (*c.line) {
            EXPECT_TRUE(Log::Contains(c.line)) << c.what;
        }
    }
}

TEST_F(DeviceSettingsTest, ALowMemoryWarningSetsItsOwnFormatsWhateverCameBefore) {
    DeviceInfo::SetOverride(DeviceFacts{"Android OS 9.0", 1500, 1024, 0.9f});
    DeviceSettingsManager* m = Manager();
    ASSERT_TRUE(m->GetJson(AdController::BuiltInDeviceSettings()));
    // Starting with everything off proves that the warning also turns formats on, five of them
    // here.
    ASSERT_EQ(ShowFlags(), kNone);
    m->ApplyLowMemorySettings();
    EXPECT_EQ(ShowFlags(), kLowMemory);
    EXPECT_TRUE(AdConstants::limitAds);  // the verdicts are not touched
}

TEST_F(DeviceSettingsTest, ADocumentThatCannotBeReadChangesNothing) {
    const char* bad[] = {
        "not json",
        R"({"platform": "Windows", "androidSettings": []})",
        R"({"platform": "Android", "androidSettings": [{"os": "Android_99", "deviceHardware": {}}]})",
        R"({"platform": "Android", "androidSettings": [{"os": "Any", "deviceHardware": {"threshold_SystemMemory": "lots"}}]})",
    };
    // Memory, graphics and charge are all very low, so a profile applied in spite of the refusal
    // would be likely to show in the flags.
    DeviceInfo::SetOverride(DeviceFacts{"Android OS 9.0", 100, 10, 0.01f});
    for (const char* text : bad) {
        AdConstants::Reset();
        std::string why;
        EXPECT_FALSE(Manager()->GetJson(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
        EXPECT_EQ(ShowFlags(), kAll) << text;
    }
}

TEST_F(DeviceSettingsTest, TheDocumentWritesBackTheShapeItReads) {
    DeviceSettingsManager* m = Manager();
    ASSERT_TRUE(m->GetJsonText(AdController::BuiltInDeviceSettings()));
    EXPECT_TRUE(Log::Contains("Device settings are: Android_8_1"));
    // The dereference needs a document that was read before, which the assertion above guarantees.
    const std::string again = m->SaveJson(*m->deviceSettings);
    std::string why;
    const std::optional<DeviceSettings> back = ParseDeviceSettings(again, &why);
    ASSERT_TRUE(back) << why;
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(back->androidSettings.size(), 2u);
    EXPECT_EQ(back->androidSettings[1].os, AndroidOS::Any);
    EXPECT_EQ(back->androidSettings[1].deviceHardware.threshold_BatteryLevel, 10);
    EXPECT_TRUE(back->androidSettings[0].deviceHardware.onLowMemorySettings.lowEndDevice);
    // A field the writer left out would be missing from both texts, so equality alone would not
    // reveal it; the single values above cover that for the fields they name.
    EXPECT_EQ(DeviceSettingsToJson(*back), again);
}

}  // namespace
