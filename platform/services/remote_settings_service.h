#pragma once
// The phone build's remote-settings service as this machine has it. Its address and time-out are a
// setting, <content>/mobile/remote_settings.json:
//     {"url": "http://...", "timeoutSeconds": 5, "sandboxValues": {"isSellCarRemote": true, ...}}
// A fetch GETs the address over libcurl on a worker thread and expects a JSON object of keys and
// values. With an empty "url" no server is asked and the sandbox's own values answer, as a
// service project set up with them would; that is the shipped setting, for this machine has no
// service. A fetch that cannot reach the address, times out, or gets something that is not a JSON
// object fails, and says why; the answer comes back on the main thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/json.h"

struct RemoteFetchResult {
    enum class Status { Success, Failure, Pending };
    enum class FailureReason { None, Error, Throttled };
    Status status = Status::Pending;
    FailureReason reason = FailureReason::None;
    Json values = Json::object();  // on success: the fetched keys
    std::string error;             // on failure: why
};

class RemoteSettingsService {
public:
    struct Settings {
        std::string url;
        double timeoutSeconds = 5;
        Json sandboxValues = Json::object();

        template <class V>
        void Fields(V& v) {
            v("url", url);
            v("timeoutSeconds", timeoutSeconds);
            v("sandboxValues", sandboxValues);
        }
    };

    // Read on first use from the content folder; a missing or broken file is logged and means
    // "no address" with no sandbox values, so every fetch fails.
    static const Settings& settings();
    static void SetSettings(const Settings& settings);  // tests
    static void Reset();

    // Turns a server's answer into a result (a JSON object, else a failure naming the problem).
    static RemoteFetchResult FromBody(const std::string& body);

    class Fetch;
    // Starts a fetch; `onDone` runs on the main thread unless the returned fetch is let go first.
    static std::unique_ptr<Fetch> FetchAsync(std::function<void(const RemoteFetchResult&)> onDone);
};

class RemoteSettingsService::Fetch {
public:
    virtual ~Fetch() = default;
    virtual bool finished() const = 0;
};
