/*
 * Decides whether an interstitial may be offered after a sale or a sleep, from remote switches and
 * local cool-downs. A polling routine fetches the settings, OnFetchComplete copies a successful
 * answer into the fields, and Offer reads them when the game reports a sale or a sleep. The remote
 * switches start as false, so nothing is offered until a fetch has turned one on. The two
 * occasions share the code but keep separate switches, delays and ready flags.
 */
#include "game/mobile/remote_config.h"

#include <algorithm>

#include "game/mobile/ad_controller.h"
#include "platform/core/log.h"

namespace {
// Writes `out` on each path: a missing key or a wrong type turns the switch off instead of keeping
// its earlier value.
bool ReadBool(const Json& values, const char* key, bool& out) {
    if (!values.contains(key)) {
        Log::Info(std::string(key) + " Key Doen't exists");
        out = false;
        return false;
    }
    const Json& v = values.at(key);
    if (!v.is_boolean()) {
        Log::Warning(std::string("Remote settings: ") + key + " is not true or false; it reads as false");
        out = false;
        return false;
    }
    out = v.get<bool>();
    Log::Info(std::string(key) + "_" + (out ? "True" : "False"));
    return true;
}

void ReadDelay(const Json& values, const char* key, int& out) {
    constexpr int kMissing = 30;
    if (!values.contains(key)) {
        Log::Info(std::string(key) + " Key Doen't exists");
        out = kMissing;
        return;
    }
    const Json& v = values.at(key);
    if (!v.is_number_integer()) {
        Log::Warning(std::string("Remote settings: ") + key + " is not a whole number; it reads as 30");
        out = kMissing;
        return;
    }
    // An unsigned value is capped before the cast, because one too large for long long would turn
    // negative and then clamp to 0 instead of 3600.
    const long long n = v.is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(v.get<unsigned long long>(), RemoteConfig::kMaxDelay))
                                               : v.get<long long>();
    // 45 stays 45, and -5 becomes 0.
    out = static_cast<int>(std::clamp<long long>(n, RemoteConfig::kMinDelay, RemoteConfig::kMaxDelay));
    if (out != n) Log::Warning(std::string("Remote settings: ") + key + " " + std::to_string(n) + " is clamped to " + std::to_string(out));
    Log::Info(std::string(key) + "_" + std::to_string(out));
}
}  // namespace

void RemoteConfig::Awake() {
    if (!instance) instance = this;
}

void RemoteConfig::OnDestroy() {
    if (instance == this) instance = nullptr;
    // The fetch's completion holds a bare `this`, so the fetch is let go together with the
    // component.
    fetch_.reset();
}

void RemoteConfig::OnEnable() { StartCoroutine(PollLoop()); }

void RemoteConfig::Start() {
    isCarSellAd = true;
    isSleepAd = true;
    if (AdController* ads = AdController::Instance) ads->HideBannerAd(AdController::BannerAdTypes::BANNER);
}

Routine RemoteConfig::PollLoop() {
    for (;;) {
        // The wait comes first, so the first fetch starts one interval after enabling, and the
        // `continue` below leads back to this wait rather than spinning.
        co_await WaitForSeconds{kPollSeconds};
        if (fetch_ && !fetch_->finished()) continue;  // the last one has not answered yet
        try {
            fetch_ = RemoteSettingsService::FetchAsync([this](const RemoteFetchResult& r) { OnFetchComplete(r); });
        } catch (const std::exception& e) {
            // A throw leaves the loop running; the next interval tries again.
            Log::Warning(std::string("Remote settings: the fetch could not start: ") + e.what());
        }
    }
}

// Only Success touches the settings; after a failure or a pending answer the previous switches and
// delays stay in force. The catch keeps an exception raised while reading values from reaching the
// service that called.
void RemoteConfig::OnFetchComplete(const RemoteFetchResult& result) {
    ++fetches;
    try {
        switch (result.status) {
            case RemoteFetchResult::Status::Success:
                Log::Info("Fetch completed successfully!");
                lastValues = result.values;
                Log::Info("Remote data loaded and ready");
                ReadKeys(result.values);
                break;
            case RemoteFetchResult::Status::Failure:
                Log::Info("Fetch encountered an error.");
                if (result.reason == RemoteFetchResult::FailureReason::Throttled) Log::Info("Fetch throttled until later");
                else if (result.reason == RemoteFetchResult::FailureReason::Error)
                    Log::Info("Fetch failed for unknown reason" + (result.error.empty() ? "" : ": " + result.error));
                break;
            case RemoteFetchResult::Status::Pending: Log::Info("Latest Fetch call still pending."); break;
        }
    } catch (const std::exception& e) {
        Log::Warning(std::string("Remote settings: ") + e.what());
    }
}

void RemoteConfig::ReadKeys(const Json& values) {
    ReadBool(values, "isSellCarRemote", isSellCarRemote);
    ReadDelay(values, "sellCarAdsDelay", sellCarAdsDelay);
    ReadBool(values, "isSleepRemote", isSleepRemote);
    ReadDelay(values, "sleepAdsDelay", sleepAdsDelay);
}

void RemoteConfig::Offer(bool remote, bool& ready, int delay) {
    if (!remote || !ready) {
        Log::Info("================== Ads Disable ==================");
        return;
    }
    // Used up before the ad controller is asked, even if there is none. With a delay of 30, a sale
    // at second 0 is offered, one at second 12 is turned away, and the flag is back at second 30.
    ready = false;
    bool* flag = &ready;
    // The delay is clamped again because the fields are public and can be set without ReadDelay. A
    // fetch that changes the delay during a cool-down affects the next one, not this timer. The
    // pointer is to a member, so the timer must not outlive the component.
    Invoke([flag] { *flag = true; }, static_cast<float>(std::clamp(delay, kMinDelay, kMaxDelay)));
    // ChangeState takes no argument, so the state has to be set before the call.
    AdConstants::currentState = AdConstants::States::OnGameOver;
    if (AdController* ads = AdController::Instance) ads->ChangeState();
}

void RemoteConfig::SellCarInterstitialAd() { Offer(isSellCarRemote, isCarSellAd, sellCarAdsDelay); }
void RemoteConfig::SleepInterstitialAd() { Offer(isSleepRemote, isSleepAd, sleepAdsDelay); }
