/*
 * Builds a canvas with a grid of buttons and a text, and ties the buttons to the methods of one
 * TestingAds component. Banner and show buttons go through AdController and so meet its gates,
 * while loads go straight to FullScreenAds and promotions to CrossPromoManager. Outcomes come back
 * by way of the log: Update looks for lines written since its last look and puts the newest into
 * the text. The button actions keep a raw pointer to the panel, which sits on the root object that
 * also parents the buttons.
 */
#include "game/mobile/ad_test_panel.h"

#include <vector>

#include "game/mobile/mobile_widgets.h"
#include "game/mobile/ad_constants.h"
#include "game/mobile/connection_manager.h"
#include "game/mobile/cross_promo_manager.h"
#include "game/mobile/full_screen_ads.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {
using Kind = AdController::BannerAdTypes;
using Type = AdController::AdType;

// A button of the panel's column, placed from its top-left corner.
Button* AddButton(Transform* parent, const std::string& name, const std::string& caption, glm::vec2 at) {
    Button* b = MobileWidgets::ColouredButton(parent, name, caption, at, glm::vec2(300, 64), Color(0.22f, 0.3f, 0.45f, 1), 24);
    // Anchor and pivot share the parent's top-left corner, so the offsets in at count right and
    // down from there, with y negative.
    b->anchorMin = b->anchorMax = b->pivot = glm::vec2(0, 1);
    return b;
}
}  // namespace

TestingAds* TestingAds::Build() {
    GameObject* root = GameObject::Create("TestingAds");
    root->AddComponent<Canvas>()->sortingOrder = 10;
    Transform* canvas = &root->transform();
    TestingAds* panel = root->AddComponent<TestingAds>();
    struct Row {
        std::string name, caption;
        std::function<void()> action;
    };
    std::vector<Row> rows;
    const std::pair<Kind, const char*> kinds[] = {{Kind::BANNER, "Banner"}, {Kind::ADAPTIVE, "Adaptive"}, {Kind::NATIVE, "Native"}};
    for (const auto& [kind, word] : kinds) {
        // The actions outlive this loop, so they capture a copy of the value; a structured binding
        // itself cannot be captured before C++20.
        const Kind k = kind;
        rows.push_back({std::string("Show") + word, std::string("Show ") + word, [panel, k] { panel->ShowBanner(k); }});
        rows.push_back({std::string("Hide") + word, std::string("Hide ") + word, [panel, k] { panel->HideBanner(k); }});
        rows.push_back({std::string("Destroy") + word, std::string("Destroy ") + word, [panel, k] { panel->DestroyBanner(k); }});
    }
    const std::pair<Type, const char*> types[] = {{Type::STATIC, "Static"},
                                                  {Type::INTERSTITIAL, "Interstitial"},
                                                  {Type::REWARDED, "Rewarded"},
                                                  {Type::REWARDED_INTERSTITIAL, "RewardedInterstitial"}};
    for (const auto& [type, word] : types) {
        const Type t = type;
        rows.push_back({std::string("Load") + word, std::string("Load ") + word, [panel, t] { panel->LoadAd(t); }});
        rows.push_back({std::string("ShowAd") + word, std::string("Show ") + word, [panel, t] { panel->ShowAd(t); }});
    }
    rows.push_back({"CheckInternet", "Check internet", [panel] { panel->CheckInternet(); }});
    rows.push_back({"RateUs", "Rate us", [panel] { panel->RateUs(); }});
    rows.push_back({"CrossPromotion", "Cross promotion", [panel] { panel->CrossPromotion(); }});
    for (size_t i = 0; i < rows.size(); ++i) {
        // Twelve rows to a column, 320 apart across and 76 down, which leaves gaps of 20 and 12
        // around the 300 by 64 buttons. Row 13 gets 13 / 12 = 1 and 13 % 12 = 1, so it lands at
        // (344, -100). The remainder becomes a float before it is subtracted, since i is unsigned.
        const glm::vec2 at(24 + static_cast<float>(i / 12) * 320, -24 - static_cast<float>(i % 12) * 76);
        AddButton(canvas, rows[i].name, rows[i].caption, at)->onClick.AddListener(rows[i].action);
    }
    Text* debug = GameObject::Create("debugText", canvas)->AddComponent<Text>();
    debug->anchorMin = debug->anchorMax = debug->pivot = glm::vec2(1, 1);
    debug->anchoredPosition = glm::vec2(-24, -24);
    debug->sizeDelta = glm::vec2(820, 900);
    debug->fontSize = 22;
    panel->debugText = debug;
    return panel;
}

void TestingAds::OnEnable() {
    if (debugText) textSize = debugText->sizeDelta;
    mirroring_ = true;
    // Starts from the present end of the log, so lines written while the panel was disabled are
    // not mirrored.
    seen_ = Log::Written();
}

void TestingAds::OnDisable() { mirroring_ = false; }

void TestingAds::Start() {
    // ShowAppOpenSplash returns quietly when no unexpired ad is held, so starting the panel
    // without one is harmless.
    if (AdController::Instance && FullScreenAds::Instance) FullScreenAds::Instance->ShowAppOpenSplash();
}

void TestingAds::Update() {
    if (!mirroring_ || !debugText) return;
    const std::vector<Log::Entry> lines = Log::Since(seen_);
    seen_ = Log::Written();
    // Replaces the text instead of adding to it: of five lines logged since the last frame only
    // the fifth is seen. A frame without new lines leaves the text as it was.
    if (!lines.empty()) debugText->text = "\n======================================\n" + lines.back().text;
}

void TestingAds::ShowBanner(Kind kind) {
    if (AdController* ads = AdController::Instance) ads->ShowBannerAd(kind);
}

void TestingAds::HideBanner(Kind kind) {
    if (AdController* ads = AdController::Instance) ads->HideBannerAd(kind);
}

void TestingAds::DestroyBanner(Kind kind) {
    if (AdController* ads = AdController::Instance) ads->DestroyBannerAd(kind);
}

void TestingAds::LoadAd(Type type) {
    FullScreenAds* full = FullScreenAds::Instance;
    if (!AdController::Instance || !full) return;
    // Only REWARDED has this check; the other formats pass their request on to FullScreenAds even
    // when an ad is held.
    if (type == Type::REWARDED && full->IsRewardedAdAvailable()) return;  // one is waiting already
    full->LoadAd(type);
}

void TestingAds::ShowAd(Type type) {
    AdController* ads = AdController::Instance;
    if (!ads) return;
    using S = AdConstants::States;
    // Requests go through the game state, so a press takes the same road as a real ad moment. The
    // state stays changed after the call. The last branch takes whatever is not named above it, so
    // an OPEN_AD passed here would be treated as a rewarded interstitial.
    AdConstants::currentState = type == Type::STATIC         ? S::OnPause
                                : type == Type::INTERSTITIAL ? S::OnGameOver
                                : type == Type::REWARDED     ? S::OnRewarded
                                                             : S::OnRewardedInterstitial;
    ads->ChangeState();
}

void TestingAds::CheckInternet() {
    if (!AdController::Instance) return;
    // The answer arrives in a callback that captures nothing, so it does not depend on the panel
    // still existing. The panel shows it only by mirroring the log line.
    Network::IsAvailable([](ConnectionResult result) {
        Log::Info(result == ConnectionResult::Working ? "========== Internet Available =========="
                                                      : "========== Internet Not Available ==========");
    });
}

void TestingAds::RateUs() {
    if (AdController::Instance) AdController::PromptRateMenu(true);
}

void TestingAds::CrossPromotion() {
    if (!AdController::Instance) return;
    // Asks the manager directly, so the controller's showCrossPromotions switch and its decision
    // text play no part.
    if (CrossPromoManager* promos = CrossPromoManager::instance) promos->ShowCrossPromo(false);
}
