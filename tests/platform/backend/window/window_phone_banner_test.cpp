// The phone build's banner in the town window: the sandbox banner strip with its coloured
// backdrop, border and "AD" label at the bottom of the screen, the five-star rating dialog and a
// promotion card.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "game/mobile/ad_constants.h"
#include "game/mobile/ad_controller.h"
#include "game/mobile/banner_ads.h"
#include "game/mobile/banner_background.h"
#include "game/mobile/cross_promo_manager.h"
#include "platform/core/engine.h"
#include "game/mobile/review_prompt.h"
#include "game/mobile/splash_ad_event_listener.h"
#include "platform/core/prefs.h"
#include "platform/core/time.h"
#include "platform/services/mobile_ads_sandbox.h"
#include "window_town_fixture.h"

namespace {

// Draws phone-only overlays on the running town and judges them by single pixels of the captured
// frames. The set-up puts the ad controller, the backdrop and the banners on one object, with a
// sandbox that holds a single banner unit. The test then goes through banner, rating dialog and
// promotion card in that order, and compares later pictures with earlier ones, so the order of the
// shots matters.
class WindowPhoneBannerTest : public WindowTownTest {
protected:
    void SetUp() override {
        // The platform is global and is set before the base set-up, so the town already starts as
        // the phone's.
        Application::SetPlatform("phone");
        WindowTownTest::SetUp();
        MobileAdsSandbox::Settings sandbox;
        MobileAdsSandbox::Unit unit;
        unit.format = "BANNER";
        unit.latencySeconds = 0.01;
        sandbox.units.push_back(unit);
        MobileAdsSandbox::SetSettings(sandbox);
        AdConstants::isInternetAvaialble = true;
        AdConstants::SetReachabilityForTests(1);
        GameObject* go = GameObject::Create("AdController");
        ads = go->AddComponent<AdController>();
        bg = go->AddComponent<BannerBgManager>();
        banners = go->AddComponent<BannerAds>();
        bg->showBannerBackground = true;
    }
    void TearDown() override {
        // The town goes first, while the sandbox and the ad state still stand; only then are the
        // globals put back for the next test.
        WindowTownTest::TearDown();
        MobileAdsSandbox::Reset();
        AdConstants::Reset();
        AdController::ClearEvents();
        Prefs::Reset();
        Application::SetPlatform("desktop");
    }
    // The mean of the three channels at one pixel, with y counted from the top: h - 10 is ten rows
    // above the bottom edge.
    static double Brightness(const ScreenImage& image, int x, int y) {
        const Color c = image.Pixel(x, y);
        return (c.r + c.g + c.b) / 3.0;
    }
    AdController* ads = nullptr;
    BannerBgManager* bg = nullptr;
    BannerAds* banners = nullptr;
};

TEST_F(WindowPhoneBannerTest, TheBannerAndItsBackdropSitAtTheBottomAndTheRatingDialogInTheMiddle) {
    const ScreenImage before = Shot();
    ads->ShowBannerAd(AdController::BannerAdTypes::BANNER);
    // The view can be null at first, so it is tested before loaded(). Each round draws one frame
    // and sleeps 5 ms, which gives loading at least a second of real time before the checks run
    // anyway.
    for (int i = 0; i < 200 && !(banners->view(AdController::BannerAdTypes::BANNER) &&
                                 banners->view(AdController::BannerAdTypes::BANNER)->loaded());
         ++i) {
        Shot(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const ScreenImage with = Shot(3);
    Keep(with, "phone_banner");
    const int w = with.width, h = with.height;
    // The strip is light, the backdrop's border is the amber line around it.
    EXPECT_GT(Brightness(with, w / 2, h - 10), 0.8) << "the banner strip";
    // In a 1280 x 720 window this is pixel (466, 685), left of the centre. Amber means strong red
    // with little blue.
    const Color border = with.Pixel(w / 2 - 174, h - 35);
    EXPECT_GT(border.r, 0.8f);
    EXPECT_LT(border.b, 0.4f);
    EXPECT_LT(std::abs(Brightness(before, w / 2, h / 3) - Brightness(with, w / 2, h / 3)), 0.05) << "the town above";

    GameObject::Create("PluginCallbacksTest")->AddComponent<PluginCallbacksTest>();
    AdController::PromptRateMenu(true);
    const ScreenImage dialog = Shot(3);
    Keep(dialog, "five_star_dialog");
    EXPECT_GT(Brightness(dialog, w / 2 + 250, h / 2 + 100), 0.85) << "the dialog's panel";
    // The same corner pixel in both pictures: the dialog must darken the town even far from its
    // panel.
    EXPECT_LT(Brightness(dialog, 40, 40), Brightness(with, 40, 40)) << "the shade over the town";
    // The time scale is global, so it is set to normal before the dialog is dismissed and the card
    // is drawn.
    Time::setTimeScale(1);
    FindObjectOfType<NativeAndroidRateDialogListener>()->laterBtnClicked();

    // No ad fills: the game's own promotion card takes its place.
    GameObject::Create("CrossPromoManager")->AddComponent<CrossPromoManager>()->ShowCrossPromo(false);
    const ScreenImage promo = Shot(3);
    Keep(promo, "promotion_card");
    const Color card = promo.Pixel(w / 2 + 280, h / 2);
    EXPECT_GT(card.b, card.r + 0.1f) << "the card's blue panel";
}

}  // namespace
