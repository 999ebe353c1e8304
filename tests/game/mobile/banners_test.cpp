// The banner kinds through the real sandbox views: shown, hidden, destroyed and moved, one load
// per kind at a time; the backdrop's placement and drawing; the session milestones; the review
// prompt's five-star dialog and the store flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mobile/ad_controller.h"
#include "game/mobile/banner_ads.h"
#include "game/mobile/banner_background.h"
#include "game/mobile/cross_promo_manager.h"
#include "game/mobile/milestones.h"
#include "game/mobile/review_prompt.h"
#include "game/mobile/splash_ad_event_listener.h"
#include "game/mobile/splash_screens.h"
#include "platform/core/scene_manager.h"
#include "phone_layer_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/immediate_gui.h"
#include "platform/render/screen.h"
#include "platform/services/store_review_client.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

using Kind = AdController::BannerAdTypes;

// Puts the controller, the backdrop, the banners and the review manager on one game object and
// gives each banner kind a sandbox unit. Loads finish after a short delay in the sandbox, so tests
// wait for them through Loaded.
class BannerTest : public PhoneLayerTest {
protected:
    void SetUp() override {
        PhoneLayerTest::SetUp();
        StoreReviewClient::Reset();
        MobileAdsSandbox::Settings sandbox;
        for (const char* format : {"BANNER", "ADAPTIVE", "NATIVE"}) {
            MobileAdsSandbox::Unit unit;
            unit.format = format;
            unit.latencySeconds = 0.01;
            // The fill is copied into the sandbox settings at this point. A test class that wants
            // failing adaptive loads must change adaptiveFill before this SetUp runs.
            unit.fill = std::string(format) == "ADAPTIVE" ? adaptiveFill : 1.0;
            sandbox.units.push_back(unit);
        }
        MobileAdsSandbox::SetSettings(sandbox);
        AdConstants::isInternetAvaialble = true;
        AdConstants::SetReachabilityForTests(1);
        GameObject* go = GameObject::Create("AdController");
        ads = go->AddComponent<AdController>();
        bg = go->AddComponent<BannerBgManager>();
        banners = go->AddComponent<BannerAds>();
        go->AddComponent<InappReviewManager>();
        bg->showBannerBackground = true;
    }
    void TearDown() override {
        // The store client's state is static and one test makes the store unavailable, so it is
        // put back for whoever runs next.
        StoreReviewClient::Reset();
        PhoneLayerTest::TearDown();
    }
    // Waits until the view exists, has its ad and is no longer in flight. The last condition
    // matters because a show is refused as long as a load of the same kind is running.
    bool Loaded(Kind kind) {
        return RunUntil([&] { return banners->view(kind) && banners->view(kind)->loaded() && !banners->inFlight(kind); });
    }
    // The share of adaptive requests that are filled: 1 fills them all, 0 makes each one fail.
    double adaptiveFill = 1.0;
    AdController* ads = nullptr;
    BannerBgManager* bg = nullptr;
    BannerAds* banners = nullptr;
};

// On a 1080 wide screen a centred 1110 backdrop starts at (1080 - 1110) / 2 = -15 and a right-hand
// one at 1080 - 1110 = -30. At the bottom it starts at 2400 - 70 = 2330, and in the middle at 2330
// / 2 = 1165. A position outside the known ones gives all zeros.
TEST_F(BannerTest, BackdropPositionsFollowTheAdPositionOnAPhoneScreen) {
    // The expected values are in pixels of exactly this screen, so the size is fixed before
    // anything is asked.
    Screen::SetResolution(1080, 2400, true);
    using K = BannerBgManager::Kind;
    struct Case {
        int position;
        K kind;
        bool smart;
        BannerBgManager::BannerPositionValues expected;
    };
    // A 1110 x 70 backdrop: the margins stick out equally on both sides of a centred banner.
    const std::vector<Case> cases = {
        {0, K::Banner, false, {-15, 0, 1075, 55}},
        {1, K::Banner, false, {-15, 2330, 1075, 2333}},
        {2, K::Banner, false, {0, 0, 1090, 55}},
        {3, K::Banner, false, {-30, 0, -27, 55}},
        {4, K::Banner, false, {0, 2330, 1090, 2333}},
        {5, K::Banner, false, {-30, 2330, -27, 2333}},
        {6, K::Banner, false, {-15, 1165, 1075, 1220}},
        {1, K::Banner, true, {-15, 2330, 1060, 2333}},
        {0, K::Banner, true, {-15, 0, 1060, 55}},
        {1, K::Adaptive, false, {0, 2330, 1075, 2333}},
        {7, K::Banner, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The smart banner flag is kept on the manager and not passed in, so it is set for each
        // row, also back to false.
        bg->HasSmartbanner = c.smart;
        EXPECT_EQ(bg->GetBannerPosition(c.position, 1110, 70, c.kind), c.expected) << "position " << c.position;
    }
}

TEST_F(BannerTest, AShownBannerLoadsOnceHidesAndComesBackWithoutANewLoad) {
    banners->ShowBannerAd(Kind::BANNER);
    banners->ShowBannerAd(Kind::BANNER);  // refused while the first load is in flight
    ASSERT_TRUE(Loaded(Kind::BANNER));
    SandboxBannerView* view = banners->view(Kind::BANNER);
    // Two shows were asked for and one load was made, so the second call did not queue another.
    EXPECT_EQ(view->loads(), 1);
    EXPECT_TRUE(ads->isBannerAvailable);
    EXPECT_TRUE(GameObject::Find("SandboxBanner_BANNER"));
    Frames(1);
    ASSERT_EQ(ImmediateGui::images().size(), 1u);
    // The 350 is the 320 wide banner plus 30. If the margin were added again on a later draw, it
    // would be 380.
    EXPECT_EQ(ImmediateGui::images()[0].image->width(), 350);  // the 30 x 20 margin, once
    EXPECT_EQ(ImmediateGui::labels()[0].text, "AD");

    // Goes through the seam that the main menu calls, which ends in the controller's hide and has
    // to reach the banner view from there.
    AdSeams::HideBannerAtMainMenu = [this] { ads->HideBannerAd(Kind::BANNER); };
    AdSeams::HideBannerAtMainMenu();
    EXPECT_FALSE(ads->isBannerAvailable);
    EXPECT_FALSE(view->visible());
    Frames(1);
    EXPECT_TRUE(ImmediateGui::images().empty());

    banners->ShowBannerAd(Kind::BANNER);
    // Hiding keeps the loaded view. The same pointer and the unchanged load count show that the ad
    // already fetched is used again.
    EXPECT_EQ(banners->view(Kind::BANNER), view);
    EXPECT_EQ(view->loads(), 1);
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(ads->isBannerAvailable);

    banners->ShowBannerAdwithPosition(Kind::BANNER, 0);
    // Moving goes through another wait, and the view is then looked up again rather than through
    // the pointer taken earlier, which may no longer be the current one.
    ASSERT_TRUE(Loaded(Kind::BANNER));
    EXPECT_EQ(banners->view(Kind::BANNER)->position(), 0);
    Frames(1);
    // Position 0 is at the top, so the backdrop has followed the banner to the upper edge.
    EXPECT_EQ(bg->bannerPos.posY, 0);
}

TEST_F(BannerTest, TheAppOpenAdTakesTheWantedBannersAwayAndGivesThemBackAtTheirDefaultSize) {
    // At 160 dots per inch one density-independent unit is one pixel, so the default size can be
    // read directly from the drawn image.
    Screen::dpi = 160;
    banners->ShowBannerAd(Kind::BANNER);
    banners->ShowBannerAd(Kind::NATIVE);
    ASSERT_TRUE(Loaded(Kind::BANNER));
    ASSERT_TRUE(Loaded(Kind::NATIVE));
    banners->HideBannerAd(Kind::NATIVE);  // not wanted now: the hand-over leaves it hidden
    SandboxBannerView* banner = banners->view(Kind::BANNER);
    SandboxBannerView* native = banners->view(Kind::NATIVE);

    // The hand-over hides the view but leaves the controller's flag set. That flag is how the
    // return later knows which banners to bring back.
    AdFormatSeams::HideBannersAtAppOpen();
    EXPECT_FALSE(banner->visible());
    EXPECT_TRUE(ads->isBannerAvailable) << "still wanted";
    Frames(1);
    EXPECT_TRUE(ImmediateGui::images().empty());

    AdFormatSeams::ShowBannersAtAppOpen();
    EXPECT_TRUE(banner->visible());
    // Hidden by its own call before the ad, so its flag was already clear and the return passes it
    // over.
    EXPECT_FALSE(native->visible());
    EXPECT_EQ(banners->view(Kind::BANNER), banner) << "no new load";
    Frames(1);
    ASSERT_EQ(ImmediateGui::images().size(), 1u);
    // The backdrop comes back at the default 290 x 30 plus the 30 x 20 margin, which makes 320 x
    // 50. It does not keep the 350 of a freshly loaded banner.
    EXPECT_EQ(ImmediateGui::images()[0].image->width(), 290 + 30);
    EXPECT_EQ(ImmediateGui::images()[0].image->height(), 30 + 20);
}

TEST_F(BannerTest, OfflineOrNotAllowedAShowOnlyMarksOrDoesNothing) {
    AdConstants::isInternetAvaialble = false;
    banners->ShowBannerAd(Kind::BANNER);
    // Offline the wish to show is remembered although no view is made.
    EXPECT_TRUE(ads->isBannerAvailable);
    EXPECT_EQ(banners->view(Kind::BANNER), nullptr);
    // Clears the mark from the first half, so the flag checked at the end can only come from the
    // show after ads were disabled.
    ads->HideBannerAd(Kind::BANNER);
    AdConstants::isInternetAvaialble = true;
    AdConstants::disableAds();
    banners->ShowBannerAd(Kind::BANNER);
    EXPECT_FALSE(ads->isBannerAvailable);
    EXPECT_EQ(banners->view(Kind::BANNER), nullptr);
}

class BannerFailTest : public BannerTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which hands the fill to the sandbox. Set afterwards,
        // it would change nothing.
        adaptiveFill = 0.0;
        BannerTest::SetUp();
    }
};

TEST_F(BannerFailTest, AFailedAdaptiveLoadDestroysOnlyItsOwnView) {
    GameObject::Create("PluginCallbacksTest")->AddComponent<PluginCallbacksTest>();
    int failures = 0;
    // The failure is awaited through the event the controller raises, so the test also covers the
    // way from the failed load to its listeners.
    AdController::adaptiveBannerLoadingFailedMethod.Add(this, "count", [&] { ++failures; });
    banners->ShowBannerAd(Kind::BANNER);
    banners->ShowBannerAd(Kind::ADAPTIVE);
    ASSERT_TRUE(Loaded(Kind::BANNER));
    ASSERT_TRUE(RunUntil([&] { return failures == 1; }));
    EXPECT_EQ(banners->view(Kind::ADAPTIVE), nullptr);
    EXPECT_FALSE(ads->isAdaptiveAvailable);
    // The in-flight mark must fall on failure as well, because it would otherwise refuse each
    // later show of this kind.
    EXPECT_FALSE(banners->inFlight(Kind::ADAPTIVE));
    // The other banner loaded at the same time, and neither its view nor its flag may be touched
    // by the adaptive failure.
    EXPECT_NE(banners->view(Kind::BANNER), nullptr);
    EXPECT_TRUE(ads->isBannerAvailable);
}

TEST_F(BannerTest, TheBackdropFallsBackToItsDefaultSizeAndIsDrawnOnlyWhenSwitchedOn) {
    // Twice the 160 base density, so the default size of 290 x 30 becomes 580 x 60.
    Screen::dpi = 320;
    // A size of zero stands for unknown and is replaced by the default, so the backdrop does not
    // shrink to its bare margins.
    bg->SetBannerSize(0, 0);
    EXPECT_FLOAT_EQ(bg->bannerWidht, 580);
    EXPECT_FLOAT_EQ(bg->bannerHeight, 60);
    bg->SetNativeSize(300, 250);
    Frames(1);
    EXPECT_EQ(ImmediateGui::images().size(), 2u);
    // The 30 margin has been added by now: 580 + 30. SetBannerSize left the bare 580, as checked
    // before the frame.
    EXPECT_FLOAT_EQ(bg->bannerWidht, 610);
    const PixelImage& image = *bg->bannerTexture;
    // The border is three pixels wide: column 2 still has its colour and column 3 is the first of
    // the filling. Row 30 lies well inside the height, so the top and bottom borders do not
    // interfere.
    EXPECT_EQ(image.GetPixel(2, 30), bg->bannerBorderColor);
    EXPECT_EQ(image.GetPixel(3, 30), bg->BannerColor);
    EXPECT_EQ(image.GetPixel(300, image.height() - 1), bg->bannerBorderColor);
    bg->DestroyNativeG();
    Frames(1);
    // Destroying the native backdrop must leave the banner's own one in place.
    EXPECT_EQ(ImmediateGui::images().size(), 1u);
    bg->showBannerBackground = false;
    Frames(1);
    EXPECT_TRUE(ImmediateGui::images().empty());
}

TEST_F(BannerTest, SessionMilestonesAreSentAtTheirPlayTimesOncePerRun) {
    auto* manager = GameObject::Create("NQSessionTimeManager")->AddComponent<NQSessionTimeManager>();
    // Makes the milestones advance with the frames, which the test can step through exactly.
    manager->sessionTimeMethod = NQSessionTimeManager::SessionTimeMethods::Update;
    ASSERT_EQ(manager->sessionThresholds.size(), 11u);
    // Plays up to the given second and returns how many milestones have been passed. Steps are at
    // most one second, and the last is cut to the remainder so that the time does not overshoot.
    auto sentUpTo = [&](double seconds) {
        while (Time::realtimeAsDouble() < seconds) Engine::Get().RunFrames(1, std::min(1.0, seconds - Time::realtimeAsDouble()));
        Frames(12);  // one milestone per tick: let a late start catch up
        return manager->currentThresholdIndex;
    };
    struct Case {
        double seconds;
        int sent;
    };
    // 119 and 120 sit on either side of the first milestone, 299 and 300 on either side of the
    // second. The times only rise, because the clock cannot go back between the rows.
    for (const Case& c : std::vector<Case>{{119, 0}, {120, 1}, {299, 1}, {300, 2}, {12 * 60, 3}, {49 * 60, 10}, {50 * 60, 11}})
        EXPECT_EQ(sentUpTo(c.seconds), c.sent) << c.seconds << " s";
    // After the eleventh milestone the session stops itself, so no index past the end of the list
    // is used.
    EXPECT_FALSE(manager->startSession);
    EXPECT_EQ(NQSessionTimeManager::EventName(10), "Session_50_Plus");
    // Beyond the named milestones the name is just the number as text.
    EXPECT_EQ(NQSessionTimeManager::EventName(12), "12");
    // The events are held while collection is off, so it is switched on before the file is read.
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    const std::optional<std::string> file = Files::ReadAll(AnalyticsService::FilePath());
    ASSERT_TRUE(file);
    EXPECT_NE(file->find(R"("name":"Session_10_Minutes")"), std::string::npos);
}

TEST_F(BannerTest, TheFiveStarDialogRoadsForLowAndHighRatings) {
    GameObject::Create("PluginCallbacksTest")->AddComponent<PluginCallbacksTest>();
    struct Case {
        const char* star;
        bool finalPanel;
        int reviews;
        int rateKey;
    };
    // The star is a zero-based index, so "2" is the third star and "3" the fourth. The third ends
    // with no review and the key still at 1. The fourth opens the final panel, launches one review
    // and sets the key to 0.
    for (const Case& c : std::vector<Case>{{"2", false, 0, 1}, {"3", true, 1, 0}}) {
        StoreReviewClient::Reset();
        // The prompt opens only while the key is 1, so it is restored for each row.
        Prefs::SetInt(AdConstants::kRateKey, 1);
        AdController::PromptRateMenu(true);
        auto* dialog = FindObjectOfType<NativeAndroidRateDialogListener>();
        ASSERT_NE(dialog, nullptr);
        Frames(1);
        // The game stands still while the dialog is open, and closing it must bring the scale back
        // to 1.
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_EQ(dialog->title->text, "Enjoying Torvane");
        // Locked until a star is picked, so an empty rating cannot be sent.
        EXPECT_FALSE(dialog->rateButton->interactable);
        GameObject* star = dialog->stars[std::stoi(c.star)]->gameObject();
        star->GetComponent<Button>()->onClick.Invoke();
        EXPECT_TRUE(dialog->rateButton->interactable);
        EXPECT_EQ(dialog->stars[std::stoi(c.star)]->sprite, dialog->activeStar);
        // The last star lies above both ratings tried here, so it has to stay unlit.
        EXPECT_EQ(dialog->stars[4]->sprite, dialog->passiveStar);
        EXPECT_EQ(dialog->finalPanel->activeSelf(), c.finalPanel) << c.star;
        dialog->rateButton->onClick.Invoke();
        Frames(1);
        EXPECT_EQ(FindObjectOfType<NativeAndroidRateDialogListener>(), nullptr);
        EXPECT_EQ(Time::timeScale(), 1);
        // The result is ignored on purpose: for the low rating no launch is expected and the wait
        // simply runs out. The count on the next line decides.
        RunUntil([] { return StoreReviewClient::launches() > 0; }, 0.5);
        EXPECT_EQ(StoreReviewClient::launches(), c.reviews) << c.star;
        EXPECT_EQ(Prefs::GetInt(AdConstants::kRateKey, 1), c.rateKey) << c.star;
    }
    // Rated: the review event makes no dialog any more.
    AdController::PromptRateMenu(true);
    EXPECT_EQ(FindObjectOfType<NativeAndroidRateDialogListener>(), nullptr);
}

TEST_F(BannerTest, AStoreThatCannotReviewLeavesTheGameUnchanged) {
    StoreReviewClient::available = false;
    InappReviewManager::Instance->showRateMenu();
    // Gives the flow 20 frames of 0.02 s, 0.4 s in all, to do something it should not.
    Engine::Get().RunFrames(20, 0.02);
    EXPECT_EQ(StoreReviewClient::launches(), 0);
    // The manager's own counter is checked besides the client's, so a flow that was refused is not
    // counted as launched.
    EXPECT_EQ(InappReviewManager::Instance->flowsLaunched, 0);
    EXPECT_EQ(GameObject::Find("StoreReviewPanel"), nullptr);
}

}  // namespace

namespace {

TEST_F(BannerTest, TheCloudFacadeKeepsEveryValueItIsGiven) {
    ICloudPrefs::SetString("USER_NAME", "Deniz");
    ICloudPrefs::SetInt("LEVEL_PLAYED", 3);
    // The extra argument must not change what is read back.
    ICloudPrefs::SetFloat("VOLUME", 0.5f, true);
    EXPECT_EQ(ICloudPrefs::GetString("USER_NAME"), "Deniz");
    EXPECT_EQ(ICloudPrefs::GetInt("LEVEL_PLAYED"), 3);
    EXPECT_FLOAT_EQ(ICloudPrefs::GetFloat("VOLUME"), 0.5f);
}

TEST_F(BannerTest, TheSplashAndTheTimedLoaderReachTheNextSceneAndNeverRunPastTheLast) {
    // Registrations are static. They are cleared here and again at the end, so that no other test
    // loads these scenes.
    SceneManager::ClearRegistrations();
    std::vector<std::string> built;
    SceneManager::Register(0, "Splash", [&] {
        built.push_back("Splash");
        GameObject::Create("splash")->AddComponent<NQSplashScreen>();
    });
    // Registered under the splash screen's own constant, so the two cannot drift apart over the
    // scene's name.
    SceneManager::Register(1, NQSplashScreen::kNextScene, [&] {
        built.push_back("AdsTestScene");
        GameObject::Create("loader")->AddComponent<SceneLoaderScript>()->sceneLoadingTime = 1;
    });
    SceneManager::Register(2, "Last", [&] { built.push_back("Last"); });
    GameObject::Create("PluginCallbacksTest")->AddComponent<PluginCallbacksTest>();
    SceneManager::LoadScene(0);
    // Long enough for the splash to hand over, but too short for the loader's own second to have
    // passed as well, so scene 1 is still active.
    Engine::Get().RunSeconds(4.5, 0.1);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
    Engine::Get().RunSeconds(1.5, 0.1);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 2);
    AdController::LoadNextSceneMethod();  // from the last scene: stays
    Frames(2);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 2);
    // Each scene was built exactly once. Loading the last one again would leave the active index
    // at 2 but add a second "Last" here.
    EXPECT_EQ(built, (std::vector<std::string>{"Splash", "AdsTestScene", "Last"}));
    SceneManager::ClearRegistrations();
}

}  // namespace

namespace {

TEST_F(BannerTest, APromotionCardTakesTheUnfilledAdsPlaceInTurnOneAtATime) {
    auto* promo = GameObject::Create("CrossPromoManager")->AddComponent<CrossPromoManager>();
    promo->crossPromos = {{"", "", "", "A", "", "com.a.game", ""}, {"", "", "", "B", "", "com.b.game", ""}};
    // The place in the sequence is static and outlives the manager, so it is set back for the
    // first card to be A.
    CrossPromoManager::seq_CrossPromo = 0;
    ads->showCrossPromotions = true;
    ads->canShowAds = false;  // no ad can fill
    int closed = 0;
    AdController::staticAdClosedMethod.Add(this, "count", [&] { ++closed; });
    std::vector<std::string> shown;
    // Three rounds over two cards, so the third has to wrap round to A again.
    for (int i = 0; i < 3; ++i) {
        // Closing the card reports the end of the ad whose place it took, so the current type
        // decides which closed event is raised.
        ads->cur_AdType = AdController::AdType::STATIC;
        ads->ShowAd(AdController::AdType::STATIC);
        ads->ShowAd(AdController::AdType::STATIC);  // open already: nothing more
        ASSERT_NE(promo->CPObbject, nullptr);
        shown.push_back(promo->CPObbject->transform().Find("crossPromoObj/txt_Title")->gameObject()->GetComponent<Text>()->text);
        // Presses the card's own close button, which must remove the dialog at once and raise the
        // closed event.
        promo->CPObbject->transform().Find("crossPromoObj/btn_Cross")->gameObject()->GetComponent<Button>()->onClick.Invoke();
        EXPECT_EQ(promo->CPObbject, nullptr);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "A"}));
    // Six shows were asked for but only three cards opened, and each is reported closed once.
    EXPECT_EQ(closed, 3);
    promo->crossPromos.clear();  // no card: no dialog, and no division by an empty list
    ads->ShowAd(AdController::AdType::STATIC);
    EXPECT_EQ(promo->CPObbject, nullptr);
}

TEST_F(BannerTest, APromotionCardKeepsTheMediumRectangleOnlyWhenItSitsBesideIt) {
    auto* promo = GameObject::Create("CrossPromoManager")->AddComponent<CrossPromoManager>();
    promo->crossPromos = {{"", "", "", "A", "", "com.a.game", ""}};
    // A wide screen, where there is room for the card and the rectangle side by side.
    Screen::SetResolution(1920, 1080, true);
    banners->nativebannerPosition = 4;  // bottom-left, beside a card moved to the right
    banners->ShowBannerAd(Kind::NATIVE);
    ASSERT_TRUE(Loaded(Kind::NATIVE));
    promo->ShowCrossPromo(false);
    EXPECT_TRUE(banners->view(Kind::NATIVE)->visible());
    EXPECT_TRUE(ads->isNativeAvailable);
    promo->DestroyCrossPromotion();

    banners->nativebannerPosition = 6;  // centre: under the card, so it goes while the card is open
    // The view is destroyed and not just hidden, because a kept view would be shown again at its
    // old place.
    banners->DestroyBannerAd(Kind::NATIVE);
    banners->ShowBannerAd(Kind::NATIVE);
    ASSERT_TRUE(Loaded(Kind::NATIVE));
    promo->ShowCrossPromo(false);
    EXPECT_FALSE(banners->view(Kind::NATIVE)->visible());
    // The flag goes together with the view, so the rectangle is not counted as shown while the
    // card covers its place.
    EXPECT_FALSE(ads->isNativeAvailable);
    // One that shows itself again while the card is open is hidden at once.
    banners->ShowBannerAd(Kind::NATIVE);
    EXPECT_FALSE(banners->view(Kind::NATIVE)->visible());
    promo->DestroyCrossPromotion();
    Frames(1);
    // Once the card is closed the show is no longer undone, so the block lasts exactly as long as
    // the card.
    banners->ShowBannerAd(Kind::NATIVE);
    EXPECT_TRUE(banners->view(Kind::NATIVE)->visible()) << "the card gone, the banner may show";
}

// The accepted ids consist of letters, digits, underscores and single dots. An empty text, two
// dots in a row, or a space, slash, colon or semicolon is refused before a page is opened.
TEST_F(BannerTest, OnlyAPackageIdOpensAStorePage) {
    struct Case {
        const char* id;
        bool opens;
    };
    for (const Case& c : std::vector<Case>{{"com.torvane.carwash", true}, {"com_x.y2", true}, {"", false},
                                           {"com.x; rm -rf ~", false}, {"../etc", false}, {"a..b", false},
                                           {"https://evil.example/x", false}})
        EXPECT_EQ(CrossPromoManager::OpenStorePage(c.id), c.opens) << c.id;
}

}  // namespace
