// The phone build's town in the window with a sandbox interstitial over it: the ad covers the
// whole screen with its text and close button, and closing it gives the town back.
#include <cmath>

#include <gtest/gtest.h>

#include "game/mobile/ad_constants.h"
#include "game/mobile/ad_controller.h"
#include "game/mobile/connection_manager.h"
#include "game/mobile/full_screen_ads.h"
#include "game/mobile/phone_layer.h"
#include "platform/services/mobile_ads_sandbox.h"
#include "platform/widgets/button.h"
#include "window_town_fixture.h"

namespace {

class WindowPhoneAdsTest : public WindowTownTest {
protected:
    void SetUp() override {
        Application::SetPlatform("phone");
        WindowTownTest::SetUp();
    }
    void TearDown() override {
        // The layer's objects outlive scenes: they go with the test.
        for (const char* name : {"AdController", "NQAnalysisManager"})
            if (GameObject* go = GameObject::Find(name)) Destroy(go);
        Shot(1);
        WebsiteSettings::Reset();
        AdConstants::Reset();
        AdConstants::SetReachabilityForTests(-1);
        AdConstants::isInternetAvaialble = false;
        MobileAdsSandbox::Reset();
        WindowTownTest::TearDown();
        Application::SetPlatform("desktop");
    }
    static double Brightness(const ScreenImage& image, int x0, int y0, int size) {
        double sum = 0;
        for (int y = y0; y < y0 + size; ++y)
            for (int x = x0; x < x0 + size; ++x) {
                const Color p = image.Pixel(x, y);
                sum += (p.r + p.g + p.b) / 3.0;
            }
        return sum / (size * size);
    }
};

TEST_F(WindowPhoneAdsTest, ASandboxInterstitialCoversTheTownUntilItIsClosed) {
    WebsiteSettings::SetForTests({});  // no site is asked: the layer starts on its offline road
    BuildPhoneServices();
    Shot(2);
    AdController* ads = AdController::Instance;
    FullScreenAds* full = FullScreenAds::Instance;
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(full, nullptr);
    MobileAdsSandbox::Settings sdk = MobileAdsSandbox::settings();
    for (MobileAdsSandbox::Unit& u : sdk.units) {
        u.fill = 1;
        u.latencySeconds = 0.05;
    }
    MobileAdsSandbox::SetSettings(sdk);
    AdConstants::isInternetAvaialble = true;
    AdConstants::SetReachabilityForTests(1);
    ads->canShowAds = true;
    ads->isFirstAdsFlowdone = true;
    ads->isInterstitialAdBeingRequested = false;
    full->LoadAd(AdController::AdType::INTERSTITIAL);
    for (int i = 0; i < 600 && !(full->IsInterstitialAdAvailable() && !ads->isInterstitialAdBeingRequested); ++i) {
        Shot(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(full->IsInterstitialAdAvailable());
    const ScreenImage town = Shot();
    Keep(town, "town");

    AdConstants::currentState = AdConstants::States::OnGameOver;
    ads->ChangeState();
    EXPECT_EQ(ads->lastShowDecision, "INTERSTITIAL shown");
    GameObject* panel = GameObject::Find("SandboxAd");
    ASSERT_NE(panel, nullptr);
    const ScreenImage shown = CheckTexts(panel, "interstitial", 2);
    // The ad's dark backdrop fills the screen where the town was.
    EXPECT_LT(Brightness(shown, 40, 40, 80), 0.12);
    EXPECT_LT(Brightness(shown, shown.width / 2 - 40, shown.height - 160, 80), 0.12);
    // Its close button sits in the top right corner, light grey.
    EXPECT_GT(Brightness(shown, shown.width - 75, 25, 20), 0.6);

    GameObject::Find("closeAdButton")->GetComponent<Button>()->onClick.Invoke();
    for (int i = 0; i < 200 && !Log::Contains("(------ CLOSED INTERSTITIAL AD ------"); ++i) {
        Shot(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(Log::Contains("(------ CLOSED INTERSTITIAL AD ------"));
    EXPECT_EQ(GameObject::Find("SandboxAd"), nullptr);
    const ScreenImage after = Shot();
    Keep(after, "closed");
    EXPECT_GT(std::abs(Brightness(after, 40, 40, 80) - Brightness(shown, 40, 40, 80)), 0.05) << "the town again";
}

}  // namespace
