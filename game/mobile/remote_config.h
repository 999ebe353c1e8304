#pragma once
// The remote switches and cool-downs of the interstitials after a car sale and after a night's
// sleep, polled from the remote-settings service every 10 seconds of game time. Placed in the
// town of the phone build; the first one that wakes serves.

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/json.h"
#include "platform/services/remote_settings_service.h"

class RemoteConfig : public Component {
public:
    static inline RemoteConfig* instance = nullptr;

    bool isSellCarRemote = false;
    bool isSleepRemote = false;
    bool isCarSellAd = false;  // the sale cool-down is over
    bool isSleepAd = false;    // the sleep cool-down is over
    int sellCarAdsDelay = 0;   // seconds
    int sleepAdsDelay = 30;    // seconds
    Json lastValues = Json::object();
    int fetches = 0;  // completed fetches, successful or not

    // Cool-downs outside this range (seconds) are clamped into it.
    static constexpr int kMinDelay = 0;
    static constexpr int kMaxDelay = 3600;
    static constexpr float kPollSeconds = 10;

    void SellCarInterstitialAd();
    void SleepInterstitialAd();
    // A fetch's completion; public so tests can hand one in.
    void OnFetchComplete(const RemoteFetchResult& result);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine PollLoop();
    void ReadKeys(const Json& values);
    void Offer(bool remote, bool& ready, int delay);

    std::unique_ptr<RemoteSettingsService::Fetch> fetch_;
};
