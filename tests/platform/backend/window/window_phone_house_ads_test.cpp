// The phone build's house ads in the window: the image and video widgets in the town's corner
// with their pictures, the rewarded promotion card counting down, the ad test panel and the
// cloud-save sample screen.
#include <gtest/gtest.h>

#include <cmath>

#include "game/mobile/ad_test_panel.h"
#include "game/mobile/cloud_save_sample.h"
#include "game/mobile/cross_promo_manager.h"
#include "game/mobile/cross_promotion_dialog.h"
#include "game/mobile/house_ad_widgets.h"
#include "platform/core/engine.h"
#include "platform/render/video_player.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "window_town_fixture.h"

namespace {

// Puts the house ads on the running town and checks them by the colours of their pictures and by
// the text they show. Screen rects come from the widgets themselves, so the samples follow the
// layout instead of fixed positions. The second test draws the test panel and then the cloud
// sample, one after the other on the same screen.
class WindowPhoneHouseAdsTest : public WindowTownTest {
protected:
    void SetUp() override {
        Application::SetPlatform("phone");
        WindowTownTest::SetUp();
        // Both counters are static and would carry on from an earlier test in the same process.
        // From zero, the pictures expected below do not depend on the order of the tests.
        CrossPromoManager::seq_CrossPromo = 0;
        VideoAdWidget::customWidetSequence = 0;
    }
    void TearDown() override {
        WindowTownTest::TearDown();
        Application::SetPlatform("desktop");
    }
    // The colour a little inside the top-left corner of a drawn picture's rect.
    static Color Inside(const ScreenImage& image, const ImmediateGui::Rect& r) {
        // A tenth of the way in, to stay clear of the edge: a rect at x 1000 and 200 wide is read
        // at x 1020.
        return image.Pixel(static_cast<int>(r.x + r.width * 0.1f), static_cast<int>(r.y + r.height * 0.1f));
    }
    static bool Near(Color c, float r, float g, float b) {
        // Each channel may be off by just under 0.08, about 20 steps of 255.
        return std::abs(c.r - r) < 0.08f && std::abs(c.g - g) < 0.08f && std::abs(c.b - b) < 0.08f;
    }
};

TEST_F(WindowPhoneHouseAdsTest, TheHouseAdsShowTheirPicturesInTheCornerAndTheRewardedCardCountsDown) {
    GameObject::Create("CrossPromoManager")->AddComponent<CrossPromoManager>();  // the shipped cards
    GameObject* corner = GameObject::Create("HouseAds");
    corner->AddComponent<Canvas>()->sortingOrder = 20;
    AdWidget* image = AdWidget::Build(&corner->transform());
    VideoAdWidget* video = VideoAdWidget::Build(&corner->transform());
    // Time for the widgets to get their pictures and for the clip to start before the shot is
    // taken.
    Engine::Get().RunSeconds(1.5);
    const ScreenImage shot = Shot(3);
    Keep(shot, "house_ad_widgets");
    const ImmediateGui::Rect picture = HouseAds::ScreenRectOf(image->renderImage);
    const ImmediateGui::Rect clip = HouseAds::ScreenRectOf(video->videoArea);
    // An empty rect would make the samples below read a pixel that has nothing to do with the
    // widget, so the test stops here.
    ASSERT_GT(picture.width, 0);
    ASSERT_GT(clip.width, 0);
    // On a screen 1280 wide the right edge must lie beyond 1152. The rect's y runs from the top,
    // so a larger y is lower down.
    EXPECT_GT(picture.x + picture.width, shot.width * 0.9f) << "in the bottom-right corner";
    EXPECT_GT(picture.y, shot.height * 0.5f);
    EXPECT_TRUE(Near(Inside(shot, picture), 240 / 255.0f, 170 / 255.0f, 40 / 255.0f)) << "the tow-truck picture's sky";
    EXPECT_TRUE(Near(Inside(shot, clip), 240 / 255.0f, 170 / 255.0f, 40 / 255.0f)) << "the clip's frame";
    const int frame = video->videoplayer->frame();
    Engine::Get().RunSeconds(0.6);
    // Any other frame number will do, not just a higher one, so a clip that has looped back to its
    // start passes too.
    EXPECT_NE(video->videoplayer->frame(), frame) << "the clip moves on";

    CrossPromoManager::instance->ShowCrossPromo(true);
    const ScreenImage card = Shot(3);
    Keep(card, "rewarded_promotion_card");
    auto* dialog = CrossPromoManager::instance->CPObbject->GetComponent<CrossPromotionDialog>();
    // Three frames after the card opens the countdown must still show its first number.
    EXPECT_EQ(dialog->rewardedTimer->text, "REWARD IN 5s");
    const ImmediateGui::Rect cardPicture = HouseAds::ScreenRectOf(dialog->img_BG);
    ASSERT_GT(cardPicture.width, 0);
    // This sky has the same green as the tow-truck's, 170, so red and blue tell the two pictures
    // apart.
    EXPECT_TRUE(Near(Inside(card, cardPicture), 70 / 255.0f, 170 / 255.0f, 230 / 255.0f)) << "the car-wash card's sky";
}

TEST_F(WindowPhoneHouseAdsTest, TheAdTestPanelAndTheCloudSampleAreDrawn) {
    TestingAds* panel = TestingAds::Build();
    Shot(2);
    // Logged once the panel has been up for two frames; the four frames after it give the text
    // time to arrive.
    Log::Info("a line for the panel");
    const ScreenImage shot = Shot(4);
    Keep(shot, "ad_test_panel");
    EXPECT_NE(panel->debugText->text.find("a line for the panel"), std::string::npos);
    const Color button = shot.Pixel(40, 40);
    EXPECT_GT(button.b, button.r + 0.1f) << "the first button's blue";
    // The panel is removed so that it does not cover the sample screen drawn next.
    Destroy(panel->gameObject());

    UIBindings* sample = UIBindings::Build();
    sample->nameField->text = "Ayşe";
    const ScreenImage screen = Shot(4);
    Keep(screen, "cloud_save_sample");
    const ImmediateGui::Rect field = HouseAds::ScreenRectOf(sample->nameField->gameObject());
    ASSERT_GT(field.width, 0);
    // Read near the right end at mid height, past the short name, so that the field's background
    // is measured and not a letter: a field at x 100 and 300 wide is read at x 370.
    const Color light = screen.Pixel(static_cast<int>(field.x + field.width * 0.9f), static_cast<int>(field.y + field.height * 0.5f));
    EXPECT_GT((light.r + light.g + light.b) / 3, 0.8f) << "the light name field";
}

}  // namespace
