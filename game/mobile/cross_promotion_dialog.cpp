/*
 * Builds the promotion card from widgets and fills it with one card's data. Create runs build()
 * once and then SetCrossPromotion, which places the panel, sets texts and listeners and, for a
 * rewarded card, starts RewardCountdown. Both close buttons lead to CrossPromoManager::CloseAd, so
 * the dialog never destroys itself. The banner listener added while filling is removed in
 * OnDisable.
 */
#include "game/mobile/cross_promotion_dialog.h"

#include "game/mobile/mobile_widgets.h"
#include "game/mobile/ad_constants.h"
#include "game/mobile/ad_controller.h"
#include "game/mobile/banner_ads.h"
#include "game/mobile/house_ad_widgets.h"
#include "game/mobile/promo_images.h"
#include "platform/core/game_object.h"
#include "platform/render/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/raw_image.h"
#include "platform/widgets/text.h"

CrossPromotionDialog* CrossPromotionDialog::Create(const CrossPromoCreater& card) {
    GameObject* root = GameObject::Create("NQCrossPromotions");
    root->AddComponent<Canvas>()->sortingOrder = 1000;
    CrossPromotionDialog* dialog = root->AddComponent<CrossPromotionDialog>();
    // build() must come first, because SetCrossPromotion uses the widgets it creates without
    // testing them for null.
    dialog->build();
    dialog->SetCrossPromotion(card);
    return dialog;
}

void CrossPromotionDialog::build() {
    Transform* root = &gameObject()->transform();
    crossPromoObj = GameObject::Create("crossPromoObj", root);
    Image* panel = crossPromoObj->AddComponent<Image>();
    panel->sizeDelta = glm::vec2(1000, 600);
    panel->color = Color(0.12f, 0.2f, 0.32f, 1);
    Transform* p = &crossPromoObj->transform();
    // An alias of the panel, as img_Icon below is of the picture; hiding or changing one changes
    // the other.
    crossPromoBG = crossPromoObj;
    img_BG = GameObject::Create("img_BG", p);
    RawImage* picture = img_BG->AddComponent<RawImage>();
    picture->sizeDelta = glm::vec2(320, 180);
    picture->anchoredPosition = glm::vec2(-300, 40);
    picture->raycastTarget = false;
    img_Icon = img_BG;
    txt_Title = MobileWidgets::Label(p, "txt_Title", "", 48, glm::vec2(170, 180), glm::vec2(560, 80));
    txt_Discription = MobileWidgets::Label(p, "txt_Discription", "", 28, glm::vec2(170, 40), glm::vec2(560, 160));
    btn_Get = MobileWidgets::ColouredButton(p, "btn_Get", "GET", glm::vec2(160, -190), glm::vec2(280, 90), Color(0.2f, 0.7f, 0.3f, 1), 32);
    btn_Cross = MobileWidgets::ColouredButton(p, "btn_Cross", "", glm::vec2(-160, -190), glm::vec2(280, 90), Color(0.55f, 0.55f, 0.6f, 1), 32);
    crossImage = btn_Cross->gameObject()->GetComponent<Image>();
    // The caption is an object of its own, and the button's own label stays empty, so the
    // countdown can hide the text while the button remains visible.
    closeText = MobileWidgets::Label(&btn_Cross->transform(), "closeText", "Close", 32, glm::vec2(0), glm::vec2(280, 90))->gameObject();
    btn_cross_Menu = MobileWidgets::ColouredButton(p, "btn_cross_Menu", "X", glm::vec2(460, 260), glm::vec2(60, 60), Color(0.35f, 0.35f, 0.4f, 1), 32);
    // This listener is added once, here; those of the other two buttons depend on the filling and
    // are set in SetCrossPromotion.
    btn_cross_Menu->onClick.AddListener([] {
        if (CrossPromoManager* m = CrossPromoManager::instance) m->CloseAd();
    });
    giftIcon = MobileWidgets::Label(p, "giftIcon", "GIFT", 28, glm::vec2(-420, 250), glm::vec2(120, 50))->gameObject();
    rewardedTimer = MobileWidgets::Label(p, "rewardedTimer", "", 32, glm::vec2(-160, -120), glm::vec2(300, 50));
}

void CrossPromotionDialog::OnDisable() {
    // The registered callback captures this, so it has to be removed before the dialog dies.
    // OnDestroy calls here again, and the flag turns that second call into a no-op.
    if (listening_) AdController::nativeBannerShowMethod.Remove(this, "HideNativeBanner");
    listening_ = false;
}

void CrossPromotionDialog::hideNativeBanner() {
    BannerAds* banners = BannerAds::Instance;
    if (banners && banners->IsNativeBannerAdAvailable()) banners->HideBannerAd(AdController::BannerAdTypes::NATIVE);
}

void CrossPromotionDialog::SetCrossPromotion(const CrossPromoCreater& card) {
    // A square screen counts as landscape.
    const bool landscape = Screen::width() >= Screen::height();
    // Without a BannerAds the value is -1, which matches neither corner and leads to the centred
    // layout.
    const int nativeAt = BannerAds::Instance ? BannerAds::Instance->nativebannerPosition : -1;
    Image* panel = crossPromoObj->GetComponent<Image>();
    if (landscape && nativeAt == 4) {  // the card stands right of a bottom-left medium rectangle
        panel->anchorMin = panel->anchorMax = panel->pivot = glm::vec2(1, 0.5f);
        panel->anchoredPosition = glm::vec2(-60, 0);
    } else if (landscape && nativeAt == 5) {
        // The mirror case: anchor and pivot sit at the middle of the left edge, and 60 is the
        // margin to it.
        panel->anchorMin = panel->anchorMax = panel->pivot = glm::vec2(0, 0.5f);
        panel->anchoredPosition = glm::vec2(60, 0);
    } else {
        hideNativeBanner();
        // The flag keeps a second filling from registering the listener twice.
        if (!listening_) AdController::nativeBannerShowMethod.Add(this, "HideNativeBanner", [this] { hideNativeBanner(); });
        listening_ = true;
        panel->anchorMin = panel->anchorMax = panel->pivot = glm::vec2(0.5f);
        panel->anchoredPosition = glm::vec2(0);
    }
    crossPromoObj->SetActive(true);
    AdConstants::IsAdWasShowing = true;

    // The wide picture is preferred and the promo picture is the fallback; sprite_Icon is not
    // drawn by this dialog.
    background = PromoImages::Shipped(card.sprite_BG.empty() ? card.sprite_Promo : card.sprite_BG);
    img_BG->GetComponent<RawImage>()->texture = background;
    txt_Title->text = card.game_Title;
    txt_Discription->text = card.game_Discription;
    bundleId = card.bundle_Id;
    appID = card.ios_GameID;
    isRewarded = card.isRewarded;
    // The listener gets its own copy of the id and does not depend on the dialog's member.
    const std::string id = bundleId;
    // Old listeners are dropped first, because filling the dialog again would otherwise open the
    // earlier card's page too.
    btn_Get->onClick.RemoveAllListeners();
    btn_Get->onClick.AddListener([id] { CrossPromoManager::OpenStorePage(id); });
    btn_Cross->onClick.RemoveAllListeners();
    btn_Cross->onClick.AddListener([] {
        if (CrossPromoManager* m = CrossPromoManager::instance) m->CloseAd();
    });
    if (isRewarded) {
        // The countdown sets the visibility and the button states itself, so the lines for a plain
        // card are skipped.
        StartCoroutine(RewardCountdown());
        return;
    }
    rewardedTimer->gameObject()->SetActive(false);
    btn_cross_Menu->interactable = true;
    giftIcon->SetActive(false);
    btn_Cross->interactable = true;
    btn_Cross->gameObject()->SetActive(true);
    closeText->SetActive(true);
}

Routine CrossPromotionDialog::RewardCountdown() {
    countingDown_ = true;
    rewardedTimer->gameObject()->SetActive(true);
    giftIcon->SetActive(true);
    closeText->SetActive(false);
    // Locking both buttons is what makes the player wait: CloseAd grants the reward without asking
    // whether the countdown has ended.
    btn_cross_Menu->interactable = false;
    btn_Cross->interactable = false;
    crossImage->color.a = 0.5f;
    // Counts 5, 4, 3, 2, 1, 0 with a second after each, so the buttons unlock after about six
    // seconds. Real time is used, so the game's time scale does not stretch the wait.
    for (int n = 5; n >= 0; --n) {
        rewardedTimer->text = "REWARD IN " + std::to_string(n) + "s";
        co_await WaitForSecondsRealtime{1};
    }
    rewardedTimer->gameObject()->SetActive(false);
    giftIcon->SetActive(false);
    closeText->SetActive(true);
    btn_Cross->gameObject()->SetActive(true);
    btn_Cross->interactable = true;
    btn_cross_Menu->interactable = true;
    crossImage->color.a = 1;
    countingDown_ = false;
}
