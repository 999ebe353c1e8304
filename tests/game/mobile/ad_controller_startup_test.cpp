// The controller's start-up road: the probe's answer, the device settings, the SDK's start on its
// own thread with its answer handled on the main thread, and the single instance.
#include <gtest/gtest.h>

#include <thread>

#include "game/mobile/ad_controller.h"
#include "game/mobile/device_settings_manager.h"
#include "phone_layer_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace {

// Runs the controller against a sandbox SDK with the load seam replaced by a counter. No format is
// loaded here, so what a test sees in the flags and the log comes from the controller's own
// start-up steps.
class AdControllerStartupTest : public PhoneLayerTest {
protected:
    void SetUp() override {
        PhoneLayerTest::SetUp();
        MobileAdsSandbox::Settings sdk;
        // The SDK's answer takes a moment to come, so a test that needs it waits with RunUntil and
        // does not check right after the call.
        sdk.initLatencySeconds = 0.01;
        // One adapter is ready and one is not, so a single start produces both kinds of adapter
        // line.
        sdk.adapters = {{"Alpha", true}, {"Beta", false}};
        MobileAdsSandbox::SetSettings(sdk);
        // Counts the start-up loads and notes the thread they were asked for on. It leaves
        // canShowAds alone, so a change of that flag in a test is the controller's doing.
        AdFormatSeams::LoadingAds = [this] {
            ++loads;
            loadThread = std::this_thread::get_id();
        };
    }
    AdController* Make() { return GameObject::Create("AdController")->AddComponent<AdController>(); }
    int loads = 0;
    std::thread::id loadThread;
};

TEST_F(AdControllerStartupTest, TheSdksAnswerFromItsThreadIsHandledOnTheMainThread) {
    AdController* ads = Make();
    // The internet status has two halves, the probe's flag and the network's reachability. Both
    // are set by hand here, so the result can be passed to the controller without a probe.
    AdConstants::isInternetAvaialble = true;
    AdConstants::SetReachabilityForTests(1);
    ads->OnInternetProcessComplete(ConnectionResult::Working);
    EXPECT_TRUE(ads->sdkInitializeRequested());
    // The load is the last step of the road, so a count above zero means the answer was handled.
    // The test stops here otherwise, because loadThread would hold no thread yet.
    ASSERT_TRUE(RunUntil([&] { return loads > 0; }));
    // The test body itself runs on the main thread, so its own id is the one to compare with. A
    // load called straight from the SDK's thread would show a different id.
    EXPECT_EQ(loadThread, std::this_thread::get_id());
    EXPECT_TRUE(Log::Contains("------Internet Available------"));
    EXPECT_TRUE(Log::Contains("------ Adapter: Alpha is initialized. ------"));
    EXPECT_TRUE(Log::Contains("------ Adapter: Beta not ready. ------"));
    EXPECT_TRUE(Log::Contains("------ ADS INITIALIZING COMPLETED SUCCESSFULLY -------"));
    EXPECT_FALSE(ads->canShowAds);  // the start-up load sets it
    // The device settings ran before any load: the built-in document on this 16 GB desktop.
    ASSERT_NE(ads->remoteDeviceSettings, nullptr);
    EXPECT_TRUE(ads->remoteDeviceSettings->deviceSettings.has_value());
}

TEST_F(AdControllerStartupTest, OfflineTheSdkIsNotStartedAndAdsAreAllowedAtOnce) {
    AdController* ads = Make();
    Frames(1);  // Start: no site listed, so the probe answers at once
    EXPECT_TRUE(Log::Contains("------No Internet Available------"));
    EXPECT_TRUE(Log::Contains("------ ADS INITIALIZING FAILED -------"));
    EXPECT_TRUE(ads->canShowAds);
    EXPECT_TRUE(ads->isFirstAdsFlowdone);
    EXPECT_FALSE(ads->sdkInitializeRequested());
    // Offline the road still ends in the load seam, although the SDK was not asked to start.
    EXPECT_EQ(loads, 1);
}

TEST_F(AdControllerStartupTest, AnInternetFoundLaterStartsTheSdkOnce) {
    AdController* ads = Make();
    // This offline start already counts one load, which is why the online start further down is
    // awaited as load number 2.
    Frames(1);
    ASSERT_FALSE(ads->sdkInitializeRequested());
    // A local server that answers 204 with an empty body gives the probe a site to reach without
    // any outside network.
    LoopbackServer site(204, "");
    WebsiteSettings sites;
    sites.websitesToPing = {site.Url()};
    sites.settleSeconds = 0.01;
    WebsiteSettings::SetForTests(sites);
    AdConstants::SetReachabilityForTests(1);
    ads->CheckMyInternet();
    ASSERT_TRUE(RunUntil([&] { return Log::Contains("Internet Available"); }));
    ASSERT_TRUE(RunUntil([&] { return loads == 2; }));
    EXPECT_TRUE(ads->sdkInitializeRequested());
    // Working internet is reported twice more, once through the check and once directly. The
    // frames after it give a second start time to show itself, and the count must stay at 2.
    ads->CheckMyInternet();  // answered at once now; no second start
    ads->OnInternetProcessComplete(ConnectionResult::Working);
    Frames(3);
    EXPECT_EQ(loads, 2);
}

TEST_F(AdControllerStartupTest, TestDeviceIdsReachTheSdkOnlyInATestBuild) {
    for (bool testBuild : {false, true}) {
        // The request configuration belongs to the sandbox and not to the controller, so it is
        // cleared before each pass. Ids left by one pass would otherwise be read in the next.
        MobileAdsSandbox::Reset();
        AdController::Settings s;
        s.testBuild = testBuild;
        // The id is set in both passes. In the first pass the list must still be empty, so
        // testBuild alone decides whether it is passed on.
        s.android_TestingDeviceId = "device-7";
        AdController* ads = Make();
        ads->Apply(s);
        AdConstants::isInternetAvaialble = true;
        AdConstants::SetReachabilityForTests(1);
        ads->InitializeAdsSdk();
        const auto ids = MobileAdsSandbox::requestConfiguration().testDeviceIds;
        const std::vector<std::string> expected =
            testBuild ? std::vector<std::string>{"SIMULATOR", "device-7"} : std::vector<std::string>{};
        EXPECT_EQ(ids, expected) << testBuild;
        EXPECT_EQ(MobileAdsSandbox::requestConfiguration().tagForChildDirectedTreatment,
                  MobileAdsSandbox::ChildDirectedTreatment::Unspecified);
        // The controller has to be gone before the next pass makes its own, since a second one
        // removes itself while the first is alive. The frame lets the destruction take place.
        Destroy(ads->gameObject());
        Frames(1);
    }
}

TEST_F(AdControllerStartupTest, ShowLogsGatesOnlyTheLayersOwnLines) {
    AdController* ads = Make();
    AdController::Settings quiet;
    quiet.showLogs = false;
    ads->Apply(quiet);
    Frames(1);
    // Written straight to the log and not through the controller, so showLogs = false must not
    // hold it back.
    Log::Info("a line of the game");
    EXPECT_FALSE(Log::Contains("------No Internet Available------"));
    EXPECT_FALSE(Log::Contains("ADS INITIALIZING"));
    EXPECT_TRUE(Log::Contains("a line of the game"));
    // Shows that the offline start did run to its end. Without this check, the missing lines could
    // also mean that nothing had happened.
    EXPECT_TRUE(ads->canShowAds);
}

TEST_F(AdControllerStartupTest, ASecondControllerRemovesItselfAndAGoneOneLeavesNoInstance) {
    AdController* first = Make();
    AdController* second = Make();
    // The first to wake keeps the instance. The second does not take it over, even in the time
    // before it is removed.
    EXPECT_EQ(AdController::Instance, first);
    Frames(1);
    EXPECT_EQ(FindObjectsOfType<AdController>().size(), 1u);
    Destroy(first->gameObject());
    Frames(1);
    // The pointer is cleared together with its owner, so nobody is left holding the address of a
    // destroyed controller.
    EXPECT_EQ(AdController::Instance, nullptr);
    (void)second;
}

TEST_F(AdControllerStartupTest, LowMemoryIsHandledOnceAndOnlyAfterTheStart) {
    AdController* ads = Make();
    AdController::NotifyLowMemory();  // before the SDK road: not subscribed yet
    EXPECT_EQ(ads->deviceSettingMode, AdController::DeviceSetting::NONE);
    // The first frame runs Start, and with it the road that subscribes the controller to the low
    // memory notice.
    Frames(1);
    AdConstants::showInterstitialAd = true;
    DeviceInfo::RaiseLowMemory();  // the system's notice
    EXPECT_EQ(ads->deviceSettingMode, AdController::DeviceSetting::TrimMemory);
    EXPECT_FALSE(AdConstants::showInterstitialAd);
    // Switched on again by hand so that a second handling would be seen: it would clear the switch
    // once more. The captured log is emptied for the same reason, as the first notice may have
    // written its line.
    AdConstants::showInterstitialAd = true;
    Log::ClearCapture();
    DeviceInfo::RaiseLowMemory();
    // Both ways in are tried again, the system's notice and the direct call, because the once-only
    // rule has to hold for either.
    AdController::NotifyLowMemory();
    EXPECT_TRUE(AdConstants::showInterstitialAd);
    EXPECT_FALSE(Log::Contains("Low Memory"));
}

}  // namespace
