/*
 * Creates, shows, hides and destroys one banner view for each of three kinds, and serves the ad
 * controller's banner seams. A show request either reuses the kind's view or builds one, attaches
 * its handlers and starts a load. The view's callbacks are queued to the main thread, where they
 * update the flags, log, report to analytics and raise the controller's events. Visible and
 * in-flight flags live on the controller, while views and their generation numbers live here. The
 * generation number ties a queued callback to the view it came from, so it must change whenever a
 * view is made or dropped.
 */
#include "game/mobile/banner_ads.h"

#include "game/mobile/ad_constants.h"
#include "game/mobile/ad_format_seams.h"
#include "game/mobile/banner_background.h"
#include "game/mobile/nq_analysis_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"

namespace {
using Kind = BannerAds::Kind;

struct KindTexts {
    const char* requesting;
    const char* loaded;
    const char* failed;
    const char* showing;
    const char* paid;
    const char* report;    // AdAnalysis
    const char* paidName;  // PaidAdAnalytics
};
const KindTexts& Texts(Kind kind) {
    // Indexed by the number of the kind, so the rows must stay in the order of the Kind values.
    static const KindTexts texts[] = {
        {"------ REQUESTING BANNER AD -------", "------ BANNER AD LOADED -------", "------ LOAD FAILED BANNER AD -------",
         "------ SHOWING BANNER AD -------", "------ PAID EVENT BannerAd -------", "BANNER", "BANNER"},
        {"------ REQUESTING ADAPTIVE BANNER AD -------", "------ ADAPTIVE BANNER AD LOADED -------",
         "------ LOAD FAILED ADAPTIVE BANNER AD -------", "------ SHOWING ADAPTIVE BANNER AD -------",
         "------ PAID EVENT Adaptive BannerAd -------", "ADAPTIVE_BANNER", "ADAPTIVE"},
        {"------ REQUESTING NATIVE BANNER AD -------", "------ NATIVE BANNER AD LOADED -------",
         "------ LOAD FAILED NATIVE BANNER AD -------", "------ SHOWING NATIVE BANNER AD -------",
         "------ PAID EVENT NATIVE BANNER -------", "NATIVE_BANNER", "NATIVE"},
    };
    return texts[static_cast<int>(kind)];
}

// NATIVE goes to NativeBannerShow, and request calls this for a reused view too, so listeners hear
// of a finished load and of a repeated show in the same way.
void RaiseSuccess(Kind kind) {
    if (kind == Kind::BANNER) AdController::BannerAdLoadingSuccessful();
    else if (kind == Kind::ADAPTIVE) AdController::AdaptiveBannerAdLoadingSuccessful();
    else AdController::NativeBannerShow();
}

void RaiseFailed(Kind kind) {
    if (kind == Kind::BANNER) AdController::BannerLoadingFailed();
    else if (kind == Kind::ADAPTIVE) AdController::AdaptiveBannerLoadingFailed();
    else AdController::NativeBannerLoadingFailed();
}

bool Permission(Kind kind) {
    if (kind == Kind::BANNER) return AdConstants::showBannerAd;
    if (kind == Kind::ADAPTIVE) return AdConstants::showAdaptiveBannerAd;
    return AdConstants::showNativeBannerAd;
}
}  // namespace

const char* BannerAds::KindName(Kind kind) { return Texts(kind).paidName; }

void BannerAds::Awake() {
    // A second component removes itself before touching the seams, which stay with the first.
    if (Instance && Instance != this) {
        Destroy(this);
        return;
    }
    Instance = this;
    // The handler looks Instance up at call time instead of capturing this, so the seam may
    // outlive the component: once OnDestroy has cleared Instance, a call does nothing.
    AdFormatSeams::ShowBannerAd = [](int kind) {
        if (BannerAds* b = Instance) b->ShowBannerAd(static_cast<Kind>(kind));
    };
    AdFormatSeams::HideBannerAd = [](int kind) {
        if (BannerAds* b = Instance) b->HideBannerAd(static_cast<Kind>(kind));
    };
    AdFormatSeams::DestroyBannerAd = [](int kind) {
        if (BannerAds* b = Instance) b->DestroyBannerAd(static_cast<Kind>(kind));
    };
    AdFormatSeams::HideBannersAtAppOpen = [] {
        if (BannerAds* b = Instance) b->HideBannersAtAppOpen();
    };
    AdFormatSeams::ShowBannersAtAppOpen = [] {
        if (BannerAds* b = Instance) b->ShowBannersAtAppOpen();
    };
}

void BannerAds::OnDestroy() {
    *alive_ = false;
    // A duplicate destroyed from Awake also comes through here and must not clear the pointer to
    // the component that stays.
    if (Instance == this) Instance = nullptr;
}

BannerBgManager* BannerAds::backdrop() const { return gameObject()->GetComponent<BannerBgManager>(); }

int& BannerAds::position(Kind kind) {
    if (kind == Kind::BANNER) return banner_Position;
    if (kind == Kind::ADAPTIVE) return adaptiveBannerPosition;
    return nativebannerPosition;
}

bool& BannerAds::visibleFlag(Kind kind) {
    static bool none = false;
    AdController* ads = controller();
    // Without a controller the caller gets a stand-by bool, set back to false at each call, so a
    // write to it is lost and cannot show up in a later read.
    if (!ads) return none = false;
    if (kind == Kind::BANNER) return ads->isBannerAvailable;
    if (kind == Kind::ADAPTIVE) return ads->isAdaptiveAvailable;
    return ads->isNativeAvailable;
}

bool& BannerAds::inFlight(Kind kind) {
    static bool none = false;
    AdController* ads = controller();
    if (!ads) return none = false;
    if (kind == Kind::BANNER) return ads->isBannerAdBeingRequested;
    if (kind == Kind::ADAPTIVE) return ads->isAdaptiveBannerBeingRequested;
    return ads->isNativeBannerAdBeingRequested;
}

void BannerAds::ShowBannerAd(Kind kind) {
    if (!AdConstants::shouldDisplayAds()) return;
    if (AdConstants::GetInternetStatus()) request(kind);
    else visibleFlag(kind) = true;  // wanted; loaded by a later show that finds the internet
}

// Keeps the view, so the next show can bring it back without a new load; DestroyBannerAd is the
// one that drops it.
void BannerAds::HideBannerAd(Kind kind) {
    visibleFlag(kind) = false;
    if (SandboxBannerView* v = view(kind)) v->Hide();
    removeBackdrop(kind);
}

void BannerAds::DestroyBannerAd(Kind kind) {
    visibleFlag(kind) = false;
    views_[index(kind)].reset();
    // For example, a view made at generation 5 has its callbacks queued with 5; this step makes it
    // 6, and they are skipped when the queue reaches them.
    ++generation_[index(kind)];  // callbacks of the old view are dropped
    // A load in flight died with its view.
    inFlight(kind) = false;
    removeBackdrop(kind);
}

void BannerAds::ShowBannerAdwithPosition(Kind kind, int pos) {
    // A view takes its position in its constructor, so moving a banner means dropping the old view
    // and building another. The position is stored before ShowBannerAd, because request reads it.
    DestroyBannerAd(kind);
    position(kind) = pos;
    ShowBannerAd(kind);
}

void BannerAds::HideViewOnly(Kind kind) {
    if (SandboxBannerView* v = view(kind)) v->Hide();
}

// Leaves the visible flags set, as they are how ShowBannersAtAppOpen knows which kinds to bring
// back. A kind destroyed in between has its flag cleared and stays away.
void BannerAds::HideBannersAtAppOpen() {
    for (Kind kind : {Kind::BANNER, Kind::ADAPTIVE, Kind::NATIVE}) {
        if (!visibleFlag(kind)) continue;
        HideViewOnly(kind);
        removeBackdrop(kind);
    }
}

void BannerAds::ShowBannersAtAppOpen() {
    BannerBgManager* bg = backdrop();
    for (Kind kind : {Kind::BANNER, Kind::ADAPTIVE, Kind::NATIVE}) {
        if (!visibleFlag(kind)) continue;
        // The flag can be set without a view, when a banner was asked for offline, hence the test.
        if (SandboxBannerView* v = view(kind)) v->Show();
        if (!bg) continue;
        if (kind == Kind::BANNER) bg->SetDefaultBannerSize();
        else if (kind == Kind::ADAPTIVE) bg->SetDefaultAdaptiveBannerSize();
        else bg->SetDefaultNativeSize();
    }
}

void BannerAds::sizeBackdrop(Kind kind) {
    BannerBgManager* bg = backdrop();
    SandboxBannerView* v = view(kind);
    if (!bg || !v) return;
    // The backdrop has its own copies of the positions, which are brought up to date before a size
    // is set.
    bg->banner_Position = banner_Position;
    bg->adaptiveBannerPosition = adaptiveBannerPosition;
    bg->nativebannerPosition = nativebannerPosition;
    if (kind == Kind::BANNER) bg->SetBannerSize(v->GetWidthInPixels(), v->GetHeightInPixels());
    else if (kind == Kind::ADAPTIVE) bg->SetAdaptivBannerSize(v->GetWidthInPixels(), v->GetHeightInPixels());
    else bg->SetNativeSize(v->GetWidthInPixels(), v->GetHeightInPixels());
}

void BannerAds::removeBackdrop(Kind kind) {
    BannerBgManager* bg = backdrop();
    if (!bg) return;
    if (kind == Kind::BANNER) bg->DestroyBannerBG();
    else if (kind == Kind::ADAPTIVE) bg->DestroyAdaptiveBannerBG();
    else bg->DestroyNativeG();
}

void BannerAds::request(Kind kind) {
    AdController* ads = controller();
    if (!ads) return;
    // BANNER and ADAPTIVE share one ad unit; only NATIVE has its own.
    const std::string& unit = kind == Kind::NATIVE ? ads->settings.ANDROID_NativeBanner : ads->settings.ANDROID_Banner;
    // The in-flight test keeps a second request from replacing a view whose load is still running.
    if (unit.empty() || inFlight(kind) || !Permission(kind)) return;
    ads->AdLog(Texts(kind).requesting);
    // A running load has returned above and a failed one has reset its view, so a view found here
    // is shown again without LoadAd. Success is raised as after a load.
    if (SandboxBannerView* v = view(kind)) {
        visibleFlag(kind) = true;
        if (kind == Kind::ADAPTIVE) {
            v->Show();
            sizeBackdrop(kind);
        } else {
            sizeBackdrop(kind);
            v->Show();
        }
        RaiseSuccess(kind);
        return;
    }
    // The starting values are those of NATIVE; the other two kinds overwrite them below.
    SandboxBannerView::AdSize size = SandboxBannerView::AdSize::MediumRectangle();
    const char* format = "NATIVE";
    if (kind == Kind::BANNER) {
        Banner_adSize = ads->settings.HasSmartbanner ? SandboxBannerView::AdSize::SmartBanner() : SandboxBannerView::AdSize::Banner();
        size = Banner_adSize;
        format = "BANNER";
    } else if (kind == Kind::ADAPTIVE) {
        size = SandboxBannerView::AdSize::LandscapeAnchoredAdaptive();
        format = "ADAPTIVE";
    }
    views_[index(kind)] = std::make_unique<SandboxBannerView>(format, unit, size, position(kind));
    // Raised before listen, which copies the number into the handlers; raised afterwards, it would
    // make them all look out of date.
    ++generation_[index(kind)];
    sizeBackdrop(kind);
    listen(kind);
    // Handlers are attached and the flag is set before the load starts, so that no result comes in
    // unheard and a further request is turned away. It is cleared by onLoaded, onLoadFailed,
    // onShowing or DestroyBannerAd.
    inFlight(kind) = true;
    views_[index(kind)]->LoadAd(seed_++);
}

void BannerAds::listen(Kind kind) {
    SandboxBannerView* v = view(kind);
    const int generation = generation_[index(kind)];
    // Every handler runs on the main thread, and only while this view is still the kind's view.
    auto main = [this, kind, generation, alive = alive_](std::function<void()> work) {
        MainThreadQueue::Enqueue([this, kind, generation, alive, work = std::move(work)] {
            // The order of the tests matters: alive is a shared flag that outlasts the component,
            // and only while it is true may the members behind this be read. The last test lets
            // the queued work use view(kind) without checking it again.
            if (*alive && generation_[index(kind)] == generation && view(kind)) work();
        });
    };
    SandboxBannerView::Callbacks c;
    c.onLoaded = [this, kind, main] {
        main([this, kind] {
            Log::Info("Banner view loaded an ad with response : " + view(kind)->ResponseText());
            onLoaded(kind);
        });
    };
    c.onLoadFailed = [this, kind, main](int code, const std::string& message) {
        // Captures message by value: the callback only receives a reference, and the work runs
        // later from the queue.
        main([this, kind, code, message] {
            Log::Error("Banner view failed to load an ad with error : " + message + " (code " + std::to_string(code) + ")");
            onLoadFailed(kind);
        });
    };
    // Read once, when the handlers are attached, so changing the setting affects views built
    // afterwards and not the present one.
    if (controller() && controller()->sendAdPaidEvents)
        c.onPaid = [this, kind, main](const AdValue& value) {
            main([this, kind, value] {
                Log::Info("Banner view paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
                onPaid(kind, value);
            });
        };
    c.onImpression = [main] { main([] { Log::Info("Banner view recorded an impression."); }); };
    c.onClicked = [main] { main([] { Log::Info("Banner view was clicked."); }); };
    c.onOpened = [this, kind, main] {
        main([this, kind] {
            Log::Info("Banner view full screen content opened.");
            onShowing(kind);
        });
    };
    c.onClosed = [main] { main([] { Log::Info("Banner view full screen content closed."); }); };
    v->SetCallbacks(std::move(c));
}

void BannerAds::onLoaded(Kind kind) {
    AdController* ads = controller();
    // Only BANNER counts as visible from the load on; the other kinds leave their flag alone here.
    if (kind == Kind::BANNER) visibleFlag(kind) = true;
    if (ads) ads->AdLog(Texts(kind).loaded);
    if (NQAnalysisManager* analytics = NQAnalysisManager::Instance) analytics->AdAnalysis(Texts(kind).report);
    // Cleared before the event is raised, so a listener that asks for this kind again is not
    // turned away by request.
    inFlight(kind) = false;
    RaiseSuccess(kind);
}

void BannerAds::onLoadFailed(Kind kind) {
    visibleFlag(kind) = false;
    if (AdController* ads = controller()) ads->AdLog(Texts(kind).failed);
    inFlight(kind) = false;
    // The failed view is dropped and the generation moved on before listeners hear of it, so one
    // that retries at once gets a fresh view and late callbacks of the old one are ignored.
    views_[index(kind)].reset();
    ++generation_[index(kind)];
    RaiseFailed(kind);
}

void BannerAds::onShowing(Kind kind) {
    visibleFlag(kind) = true;
    if (AdController* ads = controller()) ads->AdLog(Texts(kind).showing);
    inFlight(kind) = false;
    // BANNER and ADAPTIVE are reported again on opening, under the name used at load; NATIVE is
    // reported at load only.
    if (kind != Kind::NATIVE)
        if (NQAnalysisManager* analytics = NQAnalysisManager::Instance) analytics->AdAnalysis(Texts(kind).report);
}

// Uses the view without a null test, relying on listen having checked it just before this runs.
void BannerAds::onPaid(Kind kind, const AdValue& value) {
    visibleFlag(kind) = true;
    Log::Info(Texts(kind).paid);
    if (NQAnalysisManager* analytics = NQAnalysisManager::Instance)
        analytics->PaidAdAnalytics(Texts(kind).paidName, view(kind)->GetResponseInfo(), value);
}
