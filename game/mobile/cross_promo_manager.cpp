#include "game/mobile/cross_promo_manager.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "game/mobile/ad_constants.h"
#include "game/mobile/ad_controller.h"
#include "game/mobile/ad_format_seams.h"
#include "game/mobile/nq_analysis_manager.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/services/url_opener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void CrossPromoManager::Awake() {
    if (instance && instance != this) {
        Destroy(this);
        return;
    }
    instance = this;
    if (crossPromos.empty()) crossPromos = LoadShippedCards();
    AdFormatSeams::ShowCrossPromoDialog = [](bool rewarded) {
        if (CrossPromoManager* m = instance) m->ShowCrossPromo(rewarded);
    };
}

void CrossPromoManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::vector<CrossPromoCreater> CrossPromoManager::LoadShippedCards() {
    std::vector<CrossPromoCreater> cards;
    const std::optional<std::string> text = Files::ReadAll(Application::contentPath() / "mobile" / "cross_promos.json");
    if (!text) return cards;
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_array()) {
        Log::Error("CrossPromoManager: cross_promos.json is not a list of cards; no cards");
        return cards;
    }
    for (const nlohmann::json& c : doc) {
        if (!c.is_object()) continue;
        CrossPromoCreater card;
        card.game_Title = c.value("game_Title", "");
        card.game_Discription = c.value("game_Discription", "");
        card.bundle_Id = c.value("bundle_Id", "");
        card.ios_GameID = c.value("ios_GameID", "");
        cards.push_back(card);
    }
    return cards;
}

bool CrossPromoManager::IsPackageId(const std::string& id) {
    if (id.empty() || id.size() > 150 || id.front() == '.' || id.back() == '.') return false;
    for (char ch : id)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '.')) return false;
    return id.find("..") == std::string::npos;
}

bool CrossPromoManager::OpenStorePage(const std::string& packageId) {
    if (!IsPackageId(packageId)) {
        Log::Warning("CrossPromoManager: not a package id, no store page opened: " + packageId);
        return false;
    }
    UrlOpener::Open("https://play.google.com/store/apps/details?id=" + packageId);
    return true;
}

void CrossPromoManager::ShowCrossPromo(bool rewarded) {
    if (CPObbject || crossPromos.empty()) return;  // one dialog at a time; no card, no dialog
    if (NQAnalysisManager* analytics = NQAnalysisManager::Instance)
        analytics->AdAnalysis(rewarded ? "CP_REWARD" : "CP_INTERSTITIAL");
    if (seq_CrossPromo < 0 || seq_CrossPromo >= static_cast<int>(crossPromos.size())) seq_CrossPromo = 0;
    CrossPromoCreater card = crossPromos[seq_CrossPromo];
    card.isRewarded = rewarded;
    isRewarded = rewarded;
    seq_CrossPromo = (seq_CrossPromo + 1) % static_cast<int>(crossPromos.size());

    GameObject* root = GameObject::Create("NQCrossPromotions");
    root->AddComponent<Canvas>()->sortingOrder = 1000;
    Image* back = GameObject::Create("crossPromoObj", &root->transform())->AddComponent<Image>();
    back->sizeDelta = glm::vec2(1000, 600);
    back->color = Color(0.12f, 0.2f, 0.32f, 1);
    Text* title = GameObject::Create("txt_Title", &root->transform())->AddComponent<Text>();
    title->text = card.game_Title;
    title->fontSize = 48;
    title->alignment = Text::Align::Center;
    title->sizeDelta = glm::vec2(900, 80);
    title->anchoredPosition = glm::vec2(0, 180);
    Text* about = GameObject::Create("txt_Discription", &root->transform())->AddComponent<Text>();
    about->text = card.game_Discription;
    about->fontSize = 28;
    about->alignment = Text::Align::Center;
    about->sizeDelta = glm::vec2(900, 160);
    about->anchoredPosition = glm::vec2(0, 40);
    auto button = [&](const char* name, const char* caption, glm::vec2 at, Color colour) {
        GameObject* go = GameObject::Create(name, &root->transform());
        Button* b = go->AddComponent<Button>();
        b->anchoredPosition = at;
        b->sizeDelta = glm::vec2(280, 90);
        go->AddComponent<Image>()->color = colour;
        Text* t = GameObject::Create("Text", &go->transform())->AddComponent<Text>();
        t->text = caption;
        t->fontSize = 32;
        t->alignment = Text::Align::Center;
        t->sizeDelta = glm::vec2(280, 90);
        return b;
    };
    const std::string id = card.bundle_Id;
    button("btn_Get", "GET", glm::vec2(160, -190), Color(0.2f, 0.7f, 0.3f, 1))->onClick.AddListener([id] { OpenStorePage(id); });
    button("btn_Cross", "Close", glm::vec2(-160, -190), Color(0.55f, 0.55f, 0.6f, 1))->onClick.AddListener([this] { CloseAd(); });
    CPObbject = root;
    AdConstants::IsAdWasShowing = true;
}

void CrossPromoManager::DestroyCrossPromotion() {
    if (CPObbject) Destroy(CPObbject);
    CPObbject = nullptr;
}

void CrossPromoManager::CloseAd() {
    DestroyCrossPromotion();
    AdController* ads = AdController::Instance;
    if (!ads) return;
    if (isRewarded) AdController::GaveReward();
    else if (ads->cur_AdType == AdController::AdType::STATIC) AdController::StaticAdClosed();
    else if (ads->cur_AdType == AdController::AdType::INTERSTITIAL) AdController::VideoAdClosed();
}
