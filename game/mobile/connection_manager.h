#pragma once
// Whether the internet can be reached: the configured sites are requested side by side; the first
// that answers without error decides that it works, and when every one has failed no site can be
// reached. The result goes to a callback and into AdConstants' two internet flags.
//
// The sites, the time-out of one request and the wait after an answer are a setting,
// <content>/mobile/website_settings.json. An empty list answers "cannot reach" at once; a call
// while a check runs answers NetorkCardDisabled at once and asks nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/http_get.h"

enum class ConnectionResult { Working = 0, NetorkCardDisabled = 1, CannotReachWebsite = 2 };

struct WebsiteSettings {
    std::vector<std::string> websitesToPing;
    double timeoutSeconds = 7;
    double settleSeconds = 2;  // real seconds waited after a request ends before it counts

    template <class V>
    void Fields(V& v) {
        v("websitesToPing", websitesToPing);
        v("timeoutSeconds", timeoutSeconds);
        v("settleSeconds", settleSeconds);
    }
    // The data asset "WebsiteSettingsData"; read once, a missing or broken file is logged and
    // leaves no sites.
    static const WebsiteSettings& Load();
    static void SetForTests(const WebsiteSettings& settings);
    static void Reset();
};

class ConnectionManager : public Component {
public:
    using Callback = std::function<void(ConnectionResult)>;

    static inline ConnectionManager* instance = nullptr;
    // The current check has been decided (by a working site, or when the last one failed); a
    // decided check ignores the sites that answer later.
    bool isCheckDecided = false;
    int availableServers = 0;          // sites of the current check not failed yet

    // The live manager; made (on an object kept across scenes) when there is none.
    static ConnectionManager* Instance();
    void CheckConnection(Callback callback);

protected:
    void OnDestroy() override;

private:
    Routine Probe(std::string url, int check);
    void Decide(ConnectionResult result);

    Callback callback_;
    int check_ = 0;  // which check the running probes belong to
    std::vector<std::shared_ptr<HttpGet>> requests_;
};

struct Network {
    static void IsAvailable(ConnectionManager::Callback callback);
};
