#pragma once
// The mobile ads SDK as this machine has it: a sandbox that serves ad units from
// <content>/mobile/ads_sandbox.json (its mediation adapters, its start-up latency, and per format
// the fill, latency, failure code and paid value of a load). Like the real SDKs it calls back on a
// worker thread: every callback must be handed to the main thread before it touches game state.
//
// The request configuration's test device ids are kept as given; the caller decides when there
// are any (only test builds name them).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The paid value of one impression, as the SDK reports it.
struct AdValue {
    enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    int64_t valueMicros = 0;
    std::string currencyCode;
    PrecisionType precision = PrecisionType::Unknown;
};
// Which mediation adapter served an ad.
struct ResponseInfo {
    std::string mediationAdapterClassName;
};
std::string PrecisionName(AdValue::PrecisionType precision);

class MobileAdsSandbox {
public:
    enum class ChildDirectedTreatment { Unspecified, True, False };
    struct RequestConfiguration {
        ChildDirectedTreatment tagForChildDirectedTreatment = ChildDirectedTreatment::Unspecified;
        std::vector<std::string> testDeviceIds;
    };
    struct AdapterStatus {
        std::string name;
        bool ready = false;
    };
    // One format's behaviour in the sandbox.
    struct Unit {
        std::string format;     // "BANNER", "INTERSTITIAL", ...
        double fill = 1;        // chance that a load is served, 0..1
        double latencySeconds = 0.2;
        int failureCode = 3;    // the error code of an unfilled load ("no fill")
        int64_t paidMicros = 0; // the paid value of one impression
        std::string currency = "USD";
        std::string precision = "ESTIMATED";
        std::string adapterClassName = "SandboxAdapter";
        // Rewarded formats: the reward is earned only when the ad stayed open this long (0: any
        // close earns it), and reported this long after the close instead of just before it (0).
        double rewardAfterSeconds = 0;
        double rewardDelaySeconds = 0;

        template <class V>
        void Fields(V& v) {
            v("format", format);
            v("fill", fill);
            v("latencySeconds", latencySeconds);
            v("failureCode", failureCode);
            v("paidMicros", paidMicros);
            v("currency", currency);
            v("precision", precision);
            v("adapterClassName", adapterClassName);
            v("rewardAfterSeconds", rewardAfterSeconds);
            v("rewardDelaySeconds", rewardDelaySeconds);
        }
    };
    struct Settings {
        double initLatencySeconds = 0.2;
        std::vector<AdapterStatus> adapters;
        std::vector<Unit> units;
    };

    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static RequestConfiguration requestConfiguration();

    // Starts the SDK; `onComplete` is called once, on a worker thread, with the adapters' states.
    static void Initialize(std::function<void(std::vector<AdapterStatus>)> onComplete);
    static bool initialized();

    // The sandbox's settings, read on first use; a missing or broken file is logged and leaves no
    // adapters and no units (every load then fails).
    static const Settings& settings();
    static void SetSettings(const Settings& settings);  // tests
    static const Unit* FindUnit(const std::string& format);
    // Waits for running workers and forgets the start-up (tests, the end of a run).
    static void Reset();
};
