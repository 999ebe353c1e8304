// The game's own promotion when no ad shows: the image and video widgets in their corner (turns
// shared with the promotion card, installed games passed over, pictures bounded before they are
// decoded, even when downloaded), the rewarded card's countdown, and the layer's small screens:
// the test panel, the cloud-save sample, the countdown overlay and touch rotation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mobile/ad_test_panel.h"
#include "game/mobile/banner_ads.h"
#include "game/mobile/cloud_save_sample.h"
#include "game/mobile/cross_promo_manager.h"
#include "game/mobile/cross_promotion_dialog.h"
#include "game/mobile/house_ad_widgets.h"
#include "game/mobile/phone_layer.h"
#include "game/mobile/promo_images.h"
#include "game/mobile/review_prompt.h"
#include "game/mobile/small_ad_components.h"
#include "game/mobile/splash_ad_event_listener.h"
#include "game/mobile/splash_screens.h"
#include "phone_layer_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/input/raw_input.h"
#include "platform/render/frame_capture.h"
#include "platform/render/immediate_gui.h"
#include "platform/render/video_player.h"
#include "platform/services/url_opener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/raw_image.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace {

// Drives the promotion widgets, the card and the small screens frame by frame, then reads back
// their public fields. The fixture puts the turn counters at zero, records opened URLs in place of
// opening them, and makes a canvas for the widgets to hang from. Most tests set a widget's fields
// first and run a frame afterwards, because a widget makes its first pick when it starts in that
// frame. Time passes by running frames, except where a loopback server answers from its own thread
// and the test has to wait in real time.
class HouseAdsTest : public PhoneLayerTest {
protected:
    void SetUp() override {
        PhoneLayerTest::SetUp();
        // These values are static and outlive a test. The titles and app ids expected below hold
        // only when every turn starts from 0.
        PromoImages::Reset();
        CrossPromoManager::seq_CrossPromo = 0;
        AdWidget::customWidetSequence = 0;
        VideoAdWidget::customWidetSequence = 0;
        UrlOpener::SetOpener([this](const std::string& url, std::string*) {
            opened.push_back(url);
            return true;
        });
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        // Goes first: the opener points into this fixture, and the next test in the process gets a
        // new one.
        UrlOpener::SetOpener(nullptr);
        PromoImages::Reset();
        PhoneLayerTest::TearDown();
    }
    // Three games in a fixed order, so turn 0 is A, 1 is B and 2 is C. The widget tells installed
    // games by the com.*.game id; the single letter is the title shown on the card.
    CrossPromoManager* Promos() {
        auto* promo = GameObject::Create("CrossPromoManager")->AddComponent<CrossPromoManager>();
        promo->crossPromos = {{"", "", "house_ads/towtrucks.png", "A", "", "com.a.game", ""},
                              {"", "", "house_ads/carwash.png", "B", "", "com.b.game", ""},
                              {"", "", "house_ads/dragnights.png", "C", "", "com.c.game", ""}};
        return promo;
    }
    // Works only while a card is up: CPObbject and the path below it are followed without a null
    // check.
    static std::string Title(CrossPromoManager* promo) {
        return promo->CPObbject->transform().Find("crossPromoObj/txt_Title")->gameObject()->GetComponent<Text>()->text;
    }
    // Rounds to the nearest whole frame at sixty to the second: 0.25 s gives 15.5, cut to 15
    // frames, and 1.1 s gives 66.
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    GameObject* canvas = nullptr;
    std::vector<std::string> opened;
};

TEST_F(HouseAdsTest, TheImageWidgetTakesTurnsWithTheCardAndPassesOverInstalledGames) {
    CrossPromoManager* promo = Promos();
    AndroidActivity::SetInstalledPackages({"com.b.game"});
    // The card takes turn 0 and leaves the shared counter at 1, so the widget's first look falls
    // on B.
    promo->ShowCrossPromo(false);
    EXPECT_EQ(Title(promo), "A");
    promo->DestroyCrossPromotion();

    AdWidget* widget = AdWidget::Build(&canvas->transform());
    Frames(1);  // starts, picks B: installed, so the first game not installed (A)
    EXPECT_EQ(widget->appId, "com.a.game");
    // The counter ends one past the game really picked: A is index 0, so it reads 1. Counting on
    // from the skipped B would have given 2, and the card below would show C.
    EXPECT_EQ(CrossPromoManager::seq_CrossPromo, 1);
    promo->ShowCrossPromo(false);
    EXPECT_EQ(Title(promo), "B") << "the card's own turn does not check the device";
    promo->DestroyCrossPromotion();

    // The rotation: the press area after 0.2 s, the picture and its button a second later, for a minute.
    EXPECT_FALSE(widget->clickableButton->gameObject()->activeSelf());
    Seconds(0.25);
    EXPECT_TRUE(widget->clickableButton->gameObject()->activeSelf());
    EXPECT_FALSE(widget->renderImage->activeSelf());
    Seconds(1.0);
    EXPECT_TRUE(widget->renderImage->activeSelf());
    ASSERT_TRUE(widget->picture);
    EXPECT_EQ(widget->renderImage->GetComponent<RawImage>()->texture, widget->picture);
    EXPECT_GT(HouseAds::ScreenRectOf(widget->renderImage).width, 0);

    widget->clickableButton->onClick.Invoke();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("id=com.a.game"), std::string::npos);

    // About 1.25 s of this rotation had already gone by, so a further 60 s lands just after the
    // minute ends and the next pick is made. The card's B moved the counter to 2, hence C.
    Seconds(60);
    EXPECT_EQ(widget->appId, "com.c.game") << "the next turn";

    // Every promoted game on the device: nothing to promote, the widget goes.
    AndroidActivity::SetInstalledPackages({"com.a.game", "com.b.game", "com.c.game"});
    // One whole rotation again, 0.2 s, 1 s and the minute, with a little over. The installed list
    // is looked at when the next game is picked, so C stays up until then.
    Seconds(61.5);
    EXPECT_EQ(FindObjectOfType<AdWidget>(), nullptr);
}

TEST_F(HouseAdsTest, WithNothingToPromoteTheWidgetsRemoveThemselvesInsteadOfDividingByNothing) {
    int seq = 3;
    // -1 means no game, whatever the turn was, so a caller has to test for it before using the
    // result as an index.
    EXPECT_EQ(HouseAds::PickNext(seq, {}), -1);
    AdWidget* custom = AdWidget::Build(&canvas->transform());
    // Both fields are set before the first frame, so the widget finds its own empty list when it
    // starts.
    custom->isCustomWidget = true;
    custom->customAds.clear();
    AdWidget::Build(&canvas->transform());  // the cards' widget, with no promotion manager
    VideoAdWidget::Build(&canvas->transform())->customAds.clear();
    Frames(2);
    EXPECT_TRUE(FindObjectsOfType<AdWidget>().empty());
    EXPECT_EQ(FindObjectOfType<VideoAdWidget>(), nullptr);
}

TEST_F(HouseAdsTest, TheVideoWidgetShowsEachClipWhileItPlaysThenTheNext) {
    VideoAdWidget* widget = VideoAdWidget::Build(&canvas->transform());
    Frames(1);
    ASSERT_EQ(widget->customAds.size(), 3u) << "the shipped clips";
    EXPECT_EQ(widget->appId, "com.torvane.towtrucks");
    ASSERT_TRUE(widget->videoplayer->isPlaying());
    EXPECT_FALSE(widget->videoArea->activeSelf());
    // The clip plays from the first frame, but its area stays hidden for about a second; 1.1 s is
    // just past that.
    Seconds(1.1);
    EXPECT_TRUE(widget->videoArea->activeSelf());
    EXPECT_TRUE(widget->adAread->activeSelf());
    ASSERT_TRUE(widget->videoplayer->currentFrame());
    EXPECT_EQ(widget->videoArea->GetComponent<RawImage>()->texture, widget->videoplayer->currentFrame());
    const auto firstFrame = widget->videoplayer->currentFrame();
    Seconds(0.5);
    EXPECT_NE(widget->videoplayer->currentFrame(), firstFrame) << "the clip moves on";
    // 2.6 s have now run in all. The first clip ended at about 2 s, so the second is some 0.6 s
    // in: its app id is set while its area is still hidden.
    Seconds(1.0);  // the 2 s clip has ended
    EXPECT_EQ(widget->appId, "com.torvane.carwash");
    EXPECT_FALSE(widget->videoArea->activeSelf());
    widget->clickableButton->onClick.Invoke();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("id=com.torvane.carwash"), std::string::npos);
}

TEST_F(HouseAdsTest, ADownloadedPictureIsRefusedUnlessItIsWithinItsBounds) {
    FrameImage small;
    small.width = small.height = 4;
    // 4 x 4 pixels of four bytes each make the 64.
    small.rgba.assign(64, 255);
    const auto file = folder_ / "small.png";
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(WritePngFile(small, file));
    std::string png = *Files::ReadAll(file);
    std::string huge = png;  // the same bytes, the header claiming 4000 x 4000
    // In a PNG the width is at bytes 16 to 19 and the height at 20 to 23, highest byte first. 00
    // 00 0f a0 is 15 * 256 + 160 = 4000.
    huge[16] = huge[20] = 0;
    huge[17] = huge[21] = 0;
    huge[18] = huge[22] = 0x0f;
    huge[19] = huge[23] = static_cast<char>(0xa0);

    struct Case {
        std::string body;
        bool shown;
    };
    // One picture within bounds, one with an oversized header on few bytes, and one body of
    // 614,400 bytes that is no picture at all.
    for (const Case& c : {Case{png, true}, Case{huge, false}, Case{std::string(600 * 1024, 'x'), false}}) {
        LoopbackServer server(200, c.body);
        PromoImages::Reset();
        // The wait below also ends on a log line naming PromoImages, so a line left from the case
        // before would end it too early.
        Log::ClearCapture();
        AdWidget* widget = AdWidget::Build(&canvas->transform());
        widget->isCustomWidget = true;
        widget->customAds = {{server.Url(), "com.a.game", ""}};
        Frames(1);
        // A hit shows just that the request arrived. The answer comes back later through frames,
        // so the wait goes on until there is a picture or a logged refusal, for at most ten
        // seconds of real time.
        ASSERT_TRUE(RunUntil([&] { return server.hits > 0 && (widget->picture || Log::Contains("PromoImages")); }));
        EXPECT_EQ(widget->picture != nullptr, c.shown) << c.body.size();
        if (!c.shown) {
            EXPECT_TRUE(Log::Contains("refused") || Log::Contains("did not come"));
        }
        // Removes this case's widget while its server is still up; the next case builds its own
        // pair.
        Destroy(widget->gameObject());
        Frames(1);
    }
}

TEST_F(HouseAdsTest, ARewardedCardCountsDownBeforeItCanBeClosedAndThenRewards) {
    CrossPromoManager* promo = Promos();
    GameObject::Create("AdController")->AddComponent<AdController>();
    int rewards = 0;
    // The handler holds a reference to a local counter, so the event must not be raised after this
    // body returns.
    AdController::gaveRewardMethod.Add(this, "count", [&] { ++rewards; });
    promo->ShowCrossPromo(true);
    auto* dialog = promo->CPObbject->GetComponent<CrossPromotionDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->rewardedTimer->text, "REWARD IN 5s");
    EXPECT_FALSE(dialog->btn_Cross->IsInteractable());
    EXPECT_FALSE(dialog->btn_cross_Menu->IsInteractable());
    EXPECT_FLOAT_EQ(dialog->crossImage->color.a, 0.5f);
    EXPECT_FALSE(dialog->closeText->activeSelf());
    // The timer reads 0 by now, yet the cross stays locked: the zero is shown for its own second,
    // and the card opens up by 6.2 s.
    Seconds(5.2);
    EXPECT_EQ(dialog->rewardedTimer->text, "REWARD IN 0s");
    EXPECT_FALSE(dialog->btn_Cross->IsInteractable());
    Seconds(1.0);
    EXPECT_TRUE(dialog->btn_Cross->IsInteractable());
    EXPECT_TRUE(dialog->closeText->activeSelf());
    EXPECT_FALSE(dialog->giftIcon->activeSelf());
    EXPECT_FLOAT_EQ(dialog->crossImage->color.a, 1.0f);
    dialog->btn_Cross->onClick.Invoke();
    EXPECT_EQ(promo->CPObbject, nullptr);
    EXPECT_EQ(rewards, 1);

    // A card that is not rewarded can be closed at once and shows no timer.
    promo->ShowCrossPromo(false);
    // Fetched again because the earlier pointer belonged to the card that was just closed.
    dialog = promo->CPObbject->GetComponent<CrossPromotionDialog>();
    EXPECT_TRUE(dialog->btn_Cross->IsInteractable());
    EXPECT_FALSE(dialog->rewardedTimer->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->background) << "the card's picture";
}

TEST_F(HouseAdsTest, TheTestPanelMirrorsTheLogAndItsButtonsReachTheLayer) {
    // The fixture leaves the platform at desktop, so it is switched before any part of the layer
    // is made.
    Application::SetPlatform("phone");
    AdConstants::isInternetAvaialble = true;
    AdConstants::SetReachabilityForTests(1);
    GameObject* go = GameObject::Create("AdController");
    go->AddComponent<AdController>();
    BannerAds* banners = go->AddComponent<BannerAds>();
    go->AddComponent<InappReviewManager>();
    Promos();
    GameObject::Create("PluginCallbacksTest")->AddComponent<PluginCallbacksTest>();
    TestingAds* panel = TestingAds::Build();
    Frames(1);
    Log::Info("a line for the panel");
    Frames(1);
    // Compared whole: each mirrored line comes after a line break and a ruler.
    EXPECT_EQ(panel->debugText->text, "\n======================================\na line for the panel");

    // Presses a button through its object's name. The name must be that of a child of the panel
    // with a Button on it, as nothing is checked on the way.
    auto press = [&](const char* name) { panel->transform().Find(name)->gameObject()->GetComponent<Button>()->onClick.Invoke(); };
    press("ShowBanner");
    EXPECT_NE(banners->view(AdController::BannerAdTypes::BANNER), nullptr);
    press("DestroyBanner");
    EXPECT_EQ(banners->view(AdController::BannerAdTypes::BANNER), nullptr);
    press("RateUs");
    EXPECT_NE(FindObjectOfType<NativeAndroidRateDialogListener>(), nullptr);
    // The rest runs at normal game speed, whatever the rating dialog did to it.
    Time::setTimeScale(1);
    press("CrossPromotion");
    EXPECT_NE(CrossPromoManager::instance->CPObbject, nullptr);

    panel->gameObject()->SetActive(false);
    Log::Info("not mirrored");
    Frames(1);
    EXPECT_EQ(panel->debugText->text.find("not mirrored"), std::string::npos);
}

TEST_F(HouseAdsTest, TheCloudSampleSavesAndLoadsBothWays) {
    UIBindings* screen = UIBindings::Build();
    Frames(1);
    for (bool json : {true, false}) {
        screen->saveViaJson = json;
        // Quotes and letters outside ASCII check that the JSON text is escaped on saving and read
        // back unchanged.
        screen->nameField->text = json ? "Ayşe \"quoted\"" : "Mehmet";
        screen->volumeSlider->setValue(0.7f);
        screen->lvl3Button->onClick.Invoke();
        screen->iCloudSaveButton->onClick.Invoke();
        // Every control is moved off its saved value, to an empty name, volume 0 and level 1, so
        // that a load doing nothing cannot pass.
        screen->nameField->text.clear();
        screen->volumeSlider->setValue(0);
        screen->lvl1Button->onClick.Invoke();
        screen->iCloudLoadButton->onClick.Invoke();
        EXPECT_EQ(screen->nameField->text, json ? "Ayşe \"quoted\"" : "Mehmet") << json;
        EXPECT_EQ(screen->levelPressed, 3) << json;
        EXPECT_FALSE(screen->lvl3Button->interactable);
        EXPECT_TRUE(screen->lvl1Button->interactable);
        EXPECT_FLOAT_EQ(screen->volumeSlider->value(), 0.7f) << json;
    }
    // Still the first pass's text: the second pass saves without JSON and leaves this key alone.
    // The volume is written as 0.7, without the long tail a float can show.
    EXPECT_EQ(ICloudPrefs::GetString(UIBindings::ICLOUD_KEY),
              R"({"name":"Ayşe \"quoted\"","isPurchased_500Coins":false,"LevelPlayed":3,"volume":0.7})");
    EXPECT_FALSE(screen->buy500CoinsButton->interactable) << "a JSON load leaves the coins bought, whatever was saved";

    screen->saveViaJson = true;
    Log::ClearCapture();
    ICloudPrefs::SetString(UIBindings::ICLOUD_KEY, "");
    screen->iCloudLoad();
    EXPECT_TRUE(Log::Contains("Nothing Saved with this Key"));
    // Well-formed JSON with a number where the name should be a string. The load must fail as a
    // whole and leave the field as it was.
    ICloudPrefs::SetString(UIBindings::ICLOUD_KEY, R"({"name": 5})");
    screen->nameField->text = "kept";
    screen->iCloudLoad();
    EXPECT_TRUE(Log::Contains("Data Failed to Load"));
    EXPECT_EQ(screen->nameField->text, "kept");
}

TEST_F(HouseAdsTest, TheCountdownOverlayCountsInGameTimeAndNotInTheTutorial) {
    GameObject* overlay = GameObject::Create("adCounter", &canvas->transform());
    InGameAd* ad = GameObject::Create("InGameAd")->AddComponent<InGameAd>();
    ad->adCounter = overlay;
    ad->numbering = overlay->AddComponent<Text>();
    overlay->SetActive(false);
    // The argument is the delay before counting. The readings then fall at 1.1, 1.6, 2.1, 2.65 and
    // 2.75 s of game time: 3, 2, 1, blank, hidden, with about half a second for each number.
    ad->Scenerio(1);
    Seconds(1.1);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(ad->numbering->text, "3");
    Seconds(0.5);
    EXPECT_EQ(ad->numbering->text, "2");
    // Frames go on running at scale 0, so 3 s of them would finish the count if it used real time.
    Time::setTimeScale(0);
    Seconds(3);
    EXPECT_EQ(ad->numbering->text, "2") << "game time stands still";
    Time::setTimeScale(1);
    Seconds(0.5);
    EXPECT_EQ(ad->numbering->text, "1");
    Seconds(0.55);
    EXPECT_EQ(ad->numbering->text, "");
    Seconds(0.1);
    EXPECT_FALSE(overlay->activeSelf());

    TimeSeams::IsTutorial = [] { return true; };
    ad->Scenerio(0.1f);
    Seconds(0.5);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(ad->counting());
}

TEST_F(HouseAdsTest, AFingerDraggedOverTheScreenTurnsTheObject) {
    GameObject* shown = GameObject::Create("Shown");
    shown->AddComponent<PlayerRotation>()->rotationSpeed = 6;
    // The left mouse button stands in for the finger. A frame runs between press and move, so the
    // press is taken in before the drag.
    RawInput::Feed({InputEvent::Kind::MouseButtonDown, "leftButton"});
    Frames(1);
    RawInput::Feed({InputEvent::Kind::MouseMove, "", 10, 0});
    Frames(1);
    const glm::vec3 forward = shown->transform().forward();
    EXPECT_GT(std::abs(forward.x), 0.01f) << "turned about its own y";
    RawInput::Feed({InputEvent::Kind::MouseButtonUp, "leftButton"});
    // The release is taken in before the second move, which is the same 10 as the first and would
    // turn the object again if the drag were still on.
    Frames(2);
    RawInput::Feed({InputEvent::Kind::MouseMove, "", 10, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(shown->transform().forward().x, forward.x) << "no finger, no turn";

    // Leaf and top carry the component and middle does not, so the search has to skip the start,
    // pass over middle and stop at top.
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<PlayerRotation>();
    GameObject* middle = GameObject::Create("Middle", &top->transform());
    GameObject* leaf = GameObject::Create("Leaf", &middle->transform());
    leaf->AddComponent<PlayerRotation>();
    EXPECT_EQ(ExtensionHelpers::GetFirstParentWithComponent<PlayerRotation>(leaf), top) << "itself left out";
    EXPECT_EQ(ExtensionHelpers::GetFirstParentWithComponent<PlayerRotation>(top), nullptr);
}

TEST_F(HouseAdsTest, OnlyThePhoneBuildHasTheSampleScenes) {
    SceneManager::ClearRegistrations();
    // Takes index 0 as the game's own scene does, so the samples should follow at 1 and 2.
    SceneManager::Register(0, "GameEntry", [] {});
    RegisterPhoneScenes();
    EXPECT_EQ(SceneManager::buildIndexByName("AdsTestScene"), -1);
    Application::SetPlatform("phone");
    RegisterPhoneScenes();
    EXPECT_EQ(SceneManager::buildIndexByName("AdsTestScene"), 1);
    EXPECT_EQ(SceneManager::buildIndexByName("CloudSaveSample"), 2);
    SceneManager::LoadScene(1);
    // Looked for with no frame in between: loading the scene builds its objects at once.
    EXPECT_NE(FindObjectOfType<TestingAds>(), nullptr);
    EXPECT_NE(FindObjectOfType<VideoAdWidget>(), nullptr);
    // Registrations are static, so these are cleared to keep the sample scenes out of later tests.
    SceneManager::ClearRegistrations();
}

}  // namespace
