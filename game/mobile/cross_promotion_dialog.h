#pragma once
// The full-screen promotion card shown in place of an ad that is not available. A card that
// stands in for a rewarded ad counts down "REWARD IN 5s" ... "0s" before it can be closed, and
// closing it grants the reward. Unless the medium-rectangle banner sits beside the card (landscape,
// at a bottom corner), that banner is hidden now and whenever it appears while the card is open.

#include <memory>
#include <string>

#include "game/mobile/cross_promo_manager.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/render/immediate_gui.h"

class Button;
class Image;
class Text;

class CrossPromotionDialog : public Component {
public:
    GameObject* crossPromoBG = nullptr;
    GameObject* img_BG = nullptr;
    GameObject* img_Icon = nullptr;
    Text* txt_Title = nullptr;
    Text* txt_Discription = nullptr;
    Button* btn_Get = nullptr;
    Button* btn_Cross = nullptr;
    Button* btn_cross_Menu = nullptr;
    Image* crossImage = nullptr;
    GameObject* closeText = nullptr;
    GameObject* giftIcon = nullptr;
    Text* rewardedTimer = nullptr;
    bool isRewarded = false;
    GameObject* crossPromoObj = nullptr;
    std::string bundleId, appID;
    std::shared_ptr<const PixelImage> background;

    // The dialog's object tree under `parent` (a canvas of its own when null), filled from `card`.
    static CrossPromotionDialog* Create(const CrossPromoCreater& card);
    void SetCrossPromotion(const CrossPromoCreater& card);
    bool countingDown() const { return countingDown_; }

protected:
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    Routine RewardCountdown();
    void hideNativeBanner();
    void build();
    bool countingDown_ = false;
    bool listening_ = false;
};
