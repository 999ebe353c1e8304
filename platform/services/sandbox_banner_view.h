#pragma once
// A banner view of the mobile ads sandbox: a strip of the given size anchored at one of the SDK's
// positions (top 0, bottom 1, top-left 2, top-right 3, bottom-left 4, bottom-right 5, centre 6).
// Loading follows the unit of data/mobile/ads_sandbox.json named by the format ("BANNER",
// "ADAPTIVE", "NATIVE"); as with the real SDKs the callbacks come from a worker thread, and a
// loaded view shows itself at its position without a further Show. Creating, showing, hiding and
// destroying are main-thread calls; destroying waits for its workers, and no callback follows it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/ref.h"
#include "platform/services/mobile_ads_sandbox.h"

class GameObject;
class Image;

class SandboxBannerView {
public:
    // Sizes in device-independent units (160 per inch); a full-width size spans the screen.
    struct AdSize {
        int width = 320;
        int height = 50;
        bool fullWidth = false;
        static AdSize Banner() { return {320, 50, false}; }
        static AdSize SmartBanner() { return {0, 50, true}; }
        static AdSize MediumRectangle() { return {300, 250, false}; }
        static AdSize LandscapeAnchoredAdaptive() { return {0, 32, true}; }
        friend bool operator==(const AdSize&, const AdSize&) = default;
    };
    struct Callbacks {
        std::function<void()> onLoaded;
        std::function<void(int code, const std::string& message)> onLoadFailed;
        std::function<void(const AdValue&)> onPaid;
        std::function<void()> onImpression;
        std::function<void()> onClicked;
        std::function<void()> onOpened;
        std::function<void()> onClosed;
    };

    SandboxBannerView(std::string format, std::string unitId, AdSize size, int position);
    ~SandboxBannerView();
    SandboxBannerView(const SandboxBannerView&) = delete;
    SandboxBannerView& operator=(const SandboxBannerView&) = delete;

    // The handlers; set before LoadAd (a load already started keeps the ones it began with).
    void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    void LoadAd(uint64_t seed = 1);
    void Show();
    void Hide();

    bool loaded() const { return loaded_.load(); }
    bool visible() const { return visible_; }
    int position() const { return position_; }
    const AdSize& size() const { return size_; }
    float GetWidthInPixels() const;
    float GetHeightInPixels() const;
    ResponseInfo GetResponseInfo() const;
    std::string ResponseText() const;
    int loads() const { return loads_; }

private:
    void Later(std::function<void()> work);
    void displayLoaded();
    void place();

    std::string format_, unitId_;
    AdSize size_;
    int position_;
    Callbacks callbacks_;
    std::atomic<bool> loaded_{false};
    bool visible_ = true;  // a view shows once loaded unless hidden
    int loads_ = 0;
    Ref<GameObject> panel_;
    Ref<Image> strip_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};
