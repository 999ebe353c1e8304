#pragma once
// TestingAds: the ad layer's test panel. Its buttons show, hide and destroy each banner kind,
// load and show each full-screen format, check the internet, and put up the rating dialog and a
// promotion card; every line the log gets is mirrored into its debug text. Each button acts only
// while the ad controller exists.

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "game/mobile/ad_controller.h"
#include "platform/core/component.h"

class Text;
class Transform;

class TestingAds : public Component {
public:
    Text* debugText = nullptr;
    glm::vec2 textSize{0.0f};

    // The panel with its buttons under a canvas of its own.
    static TestingAds* Build();

    void ShowBanner(AdController::BannerAdTypes kind);
    void HideBanner(AdController::BannerAdTypes kind);
    void DestroyBanner(AdController::BannerAdTypes kind);
    void LoadAd(AdController::AdType type);
    void ShowAd(AdController::AdType type);
    void CheckInternet();
    void RateUs();
    void CrossPromotion();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    bool mirroring_ = false;
    std::uint64_t seen_ = 0;
};
