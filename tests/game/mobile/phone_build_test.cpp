// The two builds from one binary: the phone build makes the ad layer and answers the game's calls
// through it; the desktop build makes none of it and answers the same calls with nothing.
#include <gtest/gtest.h>

#include "game/mobile/ad_controller.h"
#include "game/mobile/nq_analysis_manager.h"
#include "game/mobile/phone_layer.h"
#include "game/mobile/remote_config.h"
#include "phone_layer_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace {

class PhoneBuildTest : public PhoneLayerTest {
protected:
    void CallEveryHook() {
        TimeSeams::AnalyticsEvent("Sleep_Activated");
        TimeSeams::SleepInterstitialAd();
        CarSellSeams::sellCarInterstitialAd();
        AdSeams::ShowBannerAtSceneLoad();
        AdSeams::HideBannerAtMainMenu();
    }
};

TEST_F(PhoneBuildTest, TheDesktopBuildMakesNoAdLayerAndAnswersItsCallsWithNothing) {
    ASSERT_TRUE(Application::SetPlatform("desktop"));
    LinkPlatformBuild();
    BuildPhoneServices();
    BuildTownPhoneLayer();
    for (bool set : {TimeSeams::AnalyticsEvent.isSet(), TimeSeams::SleepInterstitialAd.isSet(),
                     CarSellSeams::sellCarInterstitialAd.isSet(), AdSeams::ShowBannerAtSceneLoad.isSet(),
                     AdSeams::HideBannerAtMainMenu.isSet()})
        EXPECT_TRUE(set);
    CallEveryHook();
    EXPECT_FALSE(Log::Contains("is not filled yet"));
    EXPECT_EQ(AdController::Instance, nullptr);
    EXPECT_EQ(NQAnalysisManager::Instance, nullptr);
    EXPECT_EQ(RemoteConfig::instance, nullptr);
    EXPECT_FALSE(Files::Exists(AnalyticsService::FilePath()));
}

TEST_F(PhoneBuildTest, ThePhoneBuildRoutesTheGamesCallsIntoTheLayer) {
    ASSERT_TRUE(Application::SetPlatform("phone"));
    EXPECT_TRUE(Application::isMobile());
    EXPECT_FALSE(Application::SetPlatform("tablet"));
    EXPECT_EQ(Application::platform(), "phone");
    LinkPlatformBuild();
    CallEveryHook();  // nothing made yet: every call is skipped
    BuildPhoneServices();
    BuildTownPhoneLayer();
    ASSERT_NE(AdController::Instance, nullptr);
    ASSERT_NE(NQAnalysisManager::Instance, nullptr);
    ASSERT_NE(RemoteConfig::instance, nullptr);
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    Frames(1);
    // Offline the scene load only marks the banner as wanted.
    AdSeams::ShowBannerAtSceneLoad();
    EXPECT_TRUE(AdController::Instance->isBannerAvailable);
    AdSeams::HideBannerAtMainMenu();
    EXPECT_FALSE(AdController::Instance->isBannerAvailable);
    RemoteConfig::instance->isSellCarRemote = true;
    CarSellSeams::sellCarInterstitialAd();
    EXPECT_EQ(AdController::Instance->requests["INTERSTITIAL"], 1);
    TimeSeams::AnalyticsEvent("Sleep_Activated");
    const std::optional<std::string> file = Files::ReadAll(AnalyticsService::FilePath());
    ASSERT_TRUE(file);
    EXPECT_NE(file->find(R"("name":"Sleep_Activated")"), std::string::npos);
}

}  // namespace
