/*
 * Shows one promotion card at a time and, when it is closed, reports to AdController as the
 * missing ad would have. Awake installs the hook in AdFormatSeams through which a dialog can be
 * requested, and ShowCrossPromo takes the next card and remembers in isRewarded which kind was
 * asked for. CloseAd reads that flag to choose the report. CPObbject is the open dialog and blocks
 * a second one until DestroyCrossPromotion clears it.
 */
#include "game/mobile/cross_promo_manager.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "game/mobile/ad_constants.h"
#include "game/mobile/ad_controller.h"
#include "game/mobile/ad_format_seams.h"
#include "game/mobile/cross_promotion_dialog.h"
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
    // Cards that are already set are kept; the file only fills an empty list.
    if (crossPromos.empty()) crossPromos = LoadShippedCards();
    // The hook looks up the instance at each call and captures nothing, so it does nothing once
    // the manager is gone.
    AdFormatSeams::ShowCrossPromoDialog = [](bool rewarded) {
        if (CrossPromoManager* m = instance) m->ShowCrossPromo(rewarded);
    };
}

void CrossPromoManager::OnDestroy() {
    // A duplicate that Awake destroyed also ends here and must not unregister the first manager.
    if (instance == this) instance = nullptr;
}

std::vector<CrossPromoCreater> CrossPromoManager::LoadShippedCards() {
    std::vector<CrossPromoCreater> cards;
    const std::optional<std::string> text = Files::ReadAll(Application::contentPath() / "mobile" / "cross_promos.json");
    if (!text) return cards;
    // With exceptions off, malformed text gives a discarded value, which is no array and so takes
    // the error path below.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_array()) {
        Log::Error("CrossPromoManager: cross_promos.json is not a list of cards; no cards");
        return cards;
    }
    for (const nlohmann::json& c : doc) {
        if (!c.is_object()) continue;
        CrossPromoCreater card;
        card.game_Title = c.value("game_Title", "");
        card.sprite_Promo = c.value("sprite_Promo", "");
        card.sprite_BG = c.value("sprite_BG", "");
        card.sprite_Icon = c.value("sprite_Icon", "");
        card.game_Discription = c.value("game_Discription", "");
        card.bundle_Id = c.value("bundle_Id", "");
        card.ios_GameID = c.value("ios_GameID", "");
        cards.push_back(card);
    }
    return cards;
}

// Accepts 1 to 150 characters with no dot at either end and no two in a row: "com.studio.game"
// passes, "com..game" and ".game" do not. The cast is needed because isalnum is undefined for
// negative char values.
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
    // The id is joined to the address unescaped, which works because the check above leaves only
    // characters that need no escaping.
    UrlOpener::Open("https://play.google.com/store/apps/details?id=" + packageId);
    return true;
}

void CrossPromoManager::ShowCrossPromo(bool rewarded) {
    if (CPObbject || crossPromos.empty()) return;  // one dialog at a time; no card, no dialog
    if (NQAnalysisManager* analytics = NQAnalysisManager::Instance)
        analytics->AdAnalysis(rewarded ? "CP_REWARD" : "CP_INTERSTITIAL");
    // The index is static and outlives a manager, so it may not fit the present list. With three
    // cards the turn runs 0, 1, 2, 0.
    if (seq_CrossPromo < 0 || seq_CrossPromo >= static_cast<int>(crossPromos.size())) seq_CrossPromo = 0;
    // A copy, so marking it as rewarded leaves the card in the list unchanged.
    CrossPromoCreater card = crossPromos[seq_CrossPromo];
    card.isRewarded = rewarded;
    isRewarded = rewarded;
    seq_CrossPromo = (seq_CrossPromo + 1) % static_cast<int>(crossPromos.size());

    CPObbject = CrossPromotionDialog::Create(card)->gameObject();
    AdConstants::IsAdWasShowing = true;
}

void CrossPromoManager::FetchCrossPromos() {
    // Nothing is compared with the cards already held, so a call after Awake has loaded the same
    // file doubles each of them.
    for (CrossPromoCreater& card : LoadShippedCards()) crossPromos.push_back(std::move(card));
}

void CrossPromoManager::DestroyCrossPromotion() {
    if (CPObbject) Destroy(CPObbject);
    CPObbject = nullptr;
}

void CrossPromoManager::CloseAd() {
    // The dialog goes first, so it closes even without an AdController, and whoever is told next
    // can already open another.
    DestroyCrossPromotion();
    AdController* ads = AdController::Instance;
    if (!ads) return;
    if (isRewarded) AdController::GaveReward();
    else if (ads->cur_AdType == AdController::AdType::STATIC) AdController::StaticAdClosed();
    else if (ads->cur_AdType == AdController::AdType::INTERSTITIAL) AdController::VideoAdClosed();
}
