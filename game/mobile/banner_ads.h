#pragma once
// The ad controller's three banner kinds: the standard banner, the adaptive banner and the
// medium rectangle ("native"), each a banner view of the ads SDK at its own position. Shown,
// hidden, destroyed and moved here; a hidden view is kept and shown again without a new load, a
// destroyed one loads anew. SDK callbacks reach the main thread through the MainThreadQueue, and
// a callback of a view that has since been destroyed is dropped.
//
// It sits on the ad controller's object and fills the controller's banner seams; the visible,
// in-flight and permission flags stay the controller's and AdConstants' own.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/mobile/ad_controller.h"
#include "platform/core/component.h"
#include "platform/services/sandbox_banner_view.h"

class BannerBgManager;

class BannerAds : public Component {
public:
    using Kind = AdController::BannerAdTypes;
    static inline BannerAds* Instance = nullptr;

    // SDK positions: top 0, bottom 1, top-left 2, top-right 3, bottom-left 4, bottom-right 5, centre 6.
    int banner_Position = 1;
    int adaptiveBannerPosition = 1;
    int nativebannerPosition = 4;
    SandboxBannerView::AdSize Banner_adSize = SandboxBannerView::AdSize::Banner();

    void ShowBannerAd(Kind kind);
    void HideBannerAd(Kind kind);
    void DestroyBannerAd(Kind kind);
    void ShowBannerAdwithPosition(Kind kind, int position);
    void RequestBannerAd() { request(Kind::BANNER); }
    void RequestAdaptiveBannerAd() { request(Kind::ADAPTIVE); }
    void RequestNativeBannerAd(float /*width*/ = 0, int /*position*/ = 0) { request(Kind::NATIVE); }
    bool IsBannerAdAvailable() const { return view(Kind::BANNER) != nullptr; }
    bool IsAdaptiveBannerAdAvailable() const { return view(Kind::ADAPTIVE) != nullptr; }
    bool IsNativeBannerAdAvailable() const { return view(Kind::NATIVE) != nullptr; }
    void HideViewOnly(Kind kind);
    // While the app-open ad is on screen: each kind meant to be visible has its view hidden and
    // its backdrop removed, then shown again with its backdrop at the default size. The visible
    // flags are left as they are, so the same banners come back.
    void HideBannersAtAppOpen();
    void ShowBannersAtAppOpen();

    SandboxBannerView* view(Kind kind) const { return views_[index(kind)].get(); }
    int& position(Kind kind);
    bool& visibleFlag(Kind kind);
    bool& inFlight(Kind kind);
    static const char* KindName(Kind kind);  // "BANNER", "ADAPTIVE", "NATIVE"

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static int index(Kind kind) { return static_cast<int>(kind); }
    void request(Kind kind);
    void listen(Kind kind);
    void sizeBackdrop(Kind kind);
    void removeBackdrop(Kind kind);
    void onLoaded(Kind kind);
    void onLoadFailed(Kind kind);
    void onShowing(Kind kind);
    void onPaid(Kind kind, const AdValue& value);
    AdController* controller() const { return AdController::Instance; }
    BannerBgManager* backdrop() const;

    std::array<std::unique_ptr<SandboxBannerView>, 3> views_;
    std::array<int, 3> generation_{};
    uint64_t seed_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
