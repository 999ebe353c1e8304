#pragma once
// One ad of the mobile ads sandbox: loaded from a unit of data/mobile/ads_sandbox.json (its fill,
// latency and failure code decide the load), then shown as a full-screen panel in the window with
// a close button ("closeAdButton"). As with the real SDKs every callback comes from a worker
// thread; the caller hands it to the main thread. Showing and closing are main-thread calls.
//
// The ad is owned by its caller: destroying it waits for its workers and removes its panel, and
// no callback comes after that (a load still waiting out its latency is cut short).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/mobile_ads_sandbox.h"

class GameObject;

class SandboxAd {
public:
    struct Callbacks {
        std::function<void()> onLoaded;
        std::function<void(int code, const std::string& message)> onLoadFailed;
        std::function<void()> onOpened;
        std::function<void(int code, const std::string& message)> onShowFailed;
        std::function<void()> onClosed;
        std::function<void()> onReward;  // rewarded formats, when closed after the whole ad
        std::function<void(const AdValue&, const ResponseInfo&)> onPaid;
    };

    // Starts loading `format` ("INTERSTITIAL", "REWARDED", ...). A format the sandbox has no unit
    // of, or an empty unit id, fails to load.
    SandboxAd(std::string format, std::string unitId, Callbacks callbacks, uint64_t seed = 1);
    ~SandboxAd();
    SandboxAd(const SandboxAd&) = delete;
    SandboxAd& operator=(const SandboxAd&) = delete;

    bool loaded() const { return loaded_.load(); }
    bool showing() const { return panel_ != nullptr; }
    const std::string& format() const { return format_; }
    // Shows the loaded ad; an ad not loaded (or shown already) answers onShowFailed.
    void Show();
    // The panel's close button.
    void Close();

private:
    void Later(std::function<void()> work);
    // Sleeps on a worker; false when the ad was destroyed meanwhile.
    bool Wait(double seconds);

    std::string format_;
    Callbacks callbacks_;
    std::atomic<bool> loaded_{false};
    bool shown_ = false;
    GameObject* panel_ = nullptr;
    std::chrono::steady_clock::time_point shownAt_;
    std::mutex mutex_;
    std::mutex waitMutex_;
    std::condition_variable wake_;
    std::vector<std::thread> workers_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};
