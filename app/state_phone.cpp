// `state` keys of the phone build's own pieces: the banners, the promotion card and the house-ad
// widgets, the session milestones and the rating prompt. Each is null while its piece is not
// there (always on desktop).
#include "app/state_snapshot.h"
#include "game/mobile/ad_constants.h"
#include "game/mobile/banner_ads.h"
#include "game/mobile/banner_background.h"
#include "game/mobile/cross_promo_manager.h"
#include "game/mobile/cross_promotion_dialog.h"
#include "game/mobile/house_ad_widgets.h"
#include "game/mobile/milestones.h"
#include "game/mobile/review_prompt.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/prefs.h"
#include "platform/widgets/text.h"

void StateSnapshot::addPhoneContributors() {
    using Json = StateSnapshot::Json;
    // The lambdas capture nothing and look their piece up again at each Take, so a banner manager
    // created or gone between two snapshots is reported as it stands at that moment.
    Add("banners", [] {
        BannerAds* banners = BannerAds::Instance;
        if (!banners) return Json(nullptr);
        Json out = Json::object();
        using Kind = BannerAds::Kind;
        for (Kind kind : {Kind::BANNER, Kind::ADAPTIVE, Kind::NATIVE}) {
            const SandboxBannerView* view = banners->view(kind);
            // The wish and the result are kept apart: a banner asked for whose view is missing or
            // not loaded reads wanted true, loaded false, onScreen false. The view pointer is
            // tested first because a format may have no view.
            out[BannerAds::KindName(kind)] = Json{{"wanted", banners->visibleFlag(kind)},
                                                  {"loaded", view && view->loaded()},
                                                  {"onScreen", view && view->loaded() && view->visible()},
                                                  {"position", banners->position(kind)}};
        }
        const BannerBgManager* bg = banners->gameObject()->GetComponent<BannerBgManager>();
        // True only if the component exists, its flag is set and both sizes are above zero; a size
        // of 320 by 0 still gives false.
        out["backdrop"] = bg && bg->showBannerBackground && bg->bannerWidht > 0 && bg->bannerHeight > 0;
        return out;
    });
    Add("promoCard", [] {
        CrossPromoManager* promos = CrossPromoManager::instance;
        if (!promos) return Json(nullptr);
        // Null both without a card object and when that object carries no dialog, so "open" is
        // false in either case.
        const CrossPromotionDialog* dialog = promos->CPObbject ? promos->CPObbject->GetComponent<CrossPromotionDialog>() : nullptr;
        Json out{{"open", dialog != nullptr}, {"next", CrossPromoManager::seq_CrossPromo}, {"cards", promos->crossPromos.size()}};
        // These keys exist only while the card is open, so a reader must check "open" before
        // asking for them.
        if (dialog) {
            out["title"] = dialog->txt_Title ? dialog->txt_Title->text : std::string();
            out["package"] = dialog->bundleId;
            out["rewarded"] = dialog->isRewarded;
            out["countingDown"] = dialog->countingDown();
        }
        return out;
    });
    Add("houseAds", [] {
        const auto images = FindObjectsOfType<AdWidget>();
        const auto videos = FindObjectsOfType<VideoAdWidget>();
        // Null needs both lists empty. With one image widget and no video, the answer is an object
        // whose "video" is null. Of several widgets only the first found is reported.
        if (images.empty() && videos.empty()) return Json(nullptr);
        return Json{{"image", images.empty() ? Json(nullptr) : Json(images.front()->appId)},
                    {"video", videos.empty() ? Json(nullptr) : Json(videos.front()->appId)}};
    });
    Add("milestones", [] {
        const NQSessionTimeManager* manager = FindObjectOfType<NQSessionTimeManager>();
        if (!manager) return Json(nullptr);
        // Names follow the order of sessionThresholds, which need not be the order in which they
        // were done.
        Json sent = Json::array();
        for (const auto& m : manager->sessionThresholds)
            if (m.isDone) sent.push_back(NQSessionTimeManager::EventName(m.thresholdsState));
        return Json{{"sent", sent}, {"ticking", manager->startSession}};
    });
    Add("review", [] {
        // Either the manager or an open dialog is enough for an answer, hence the separate null
        // checks on both below.
        if (!InappReviewManager::Instance && !FindObjectOfType<NativeAndroidRateDialogListener>()) return Json(nullptr);
        const NativeAndroidRateDialogListener* dialog = FindObjectOfType<NativeAndroidRateDialogListener>();
        // Reads 1 when the key was never stored, so 1 alone doesn't show that anything was saved.
        Json out{{"rateKey", Prefs::GetInt(AdConstants::kRateKey, 1)},
                 {"dialogOpen", dialog != nullptr},
                 {"storeFlows", InappReviewManager::Instance ? InappReviewManager::Instance->flowsLaunched : 0}};
        if (dialog) {
            out["star"] = dialog->index;
            out["finalPanel"] = dialog->finalPanel && dialog->finalPanel->activeSelf();
        }
        return out;
    });
}
