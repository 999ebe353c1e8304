/*
 * Finds out whether the internet works by running one Probe coroutine per configured site.
 * Network::IsAvailable answers from the flags in AdConstants when it can and otherwise calls
 * CheckConnection, which numbers the check and starts the probes. The probes share check_,
 * isCheckDecided and availableServers; the first success or the last failure goes to Decide, which
 * sets the flags and then calls back.
 */
#include "game/mobile/connection_manager.h"

#include <algorithm>
#include <optional>

#include "game/mobile/ad_constants.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace {
std::optional<WebsiteSettings> g_sites;

WebsiteSettings ReadShipped() {
    WebsiteSettings s;
    const std::filesystem::path file = Application::contentPath() / "mobile" / "website_settings.json";
    const std::optional<std::string> text = Files::ReadAll(file);
    const std::optional<Json> json = text ? ParseJson(*text) : std::nullopt;
    if (!json || !json->is_object()) {
        Log::Warning("WebsiteSettingsData: " + file.string() + " cannot be used; no site to ping");
        return s;
    }
    FromJson(*json, s, file.string());
    // Out-of-range values are pulled in, not refused: a time-out of 0 becomes 0.1 and one of 100
    // becomes 30.
    s.timeoutSeconds = std::clamp(s.timeoutSeconds, 0.1, 30.0);
    s.settleSeconds = std::clamp(s.settleSeconds, 0.0, 10.0);
    return s;
}
}  // namespace

const WebsiteSettings& WebsiteSettings::Load() {
    // A failed read is cached as well, so the list of sites stays empty until Reset or
    // SetForTests.
    if (!g_sites) g_sites = ReadShipped();
    return *g_sites;
}
void WebsiteSettings::SetForTests(const WebsiteSettings& settings) { g_sites = settings; }
void WebsiteSettings::Reset() { g_sites.reset(); }

ConnectionManager* ConnectionManager::Instance() {
    if (instance && !instance->isDestroying()) return instance;
    GameObject* go = GameObject::Create("ConnectionManager");
    DontDestroyOnLoad(go);  // a check running over a scene load still answers
    instance = go->AddComponent<ConnectionManager>();
    return instance;
}

void ConnectionManager::OnDestroy() {
    // Instance() may have registered a successor while this one was being destroyed, so only the
    // registered manager clears the pointer.
    if (instance == this) instance = nullptr;
    callback_ = nullptr;
}

void ConnectionManager::CheckConnection(Callback callback) {
    isCheckDecided = false;
    callback_ = std::move(callback);
    // Probes of an earlier check still hold the old number and stop when they compare it. The
    // earlier callback was replaced above and is not called.
    ++check_;
    std::erase_if(requests_, [](const std::shared_ptr<HttpGet>& r) { return r->finished(); });
    const WebsiteSettings& sites = WebsiteSettings::Load();
    availableServers = static_cast<int>(sites.websitesToPing.size());
    if (sites.websitesToPing.empty()) {
        Log::Info("=============== No site to check the internet at ===============");
        Decide(ConnectionResult::CannotReachWebsite);
        return;
    }
    for (const std::string& url : sites.websitesToPing) StartCoroutine(Probe(url, check_));
}

void ConnectionManager::Decide(ConnectionResult result) {
    isCheckDecided = true;
    AdConstants::isInternetBeingChecked = false;
    AdConstants::isInternetAvaialble = result == ConnectionResult::Working;
    // Moved out and cleared before the call, so a callback that starts a new check can store its
    // own without it being wiped afterwards.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback(result);
}

Routine ConnectionManager::Probe(std::string url, int check) {
    AdConstants::isInternetBeingChecked = true;
    Log::Info("=============== Checking Internet at " + url + " ===============");
    const WebsiteSettings& sites = WebsiteSettings::Load();
    // The cell is shared by the coroutine and the request's callback, so it lives as long as
    // either of them.
    auto answer = std::make_shared<std::optional<HttpGetResult>>();
    auto request = std::make_shared<HttpGet>(url, sites.timeoutSeconds, [answer](const HttpGetResult& r) { *answer = r; });
    requests_.push_back(request);
    // Polled by frames: g++ 12 destroys a WaitUntil temporary twice when its condition owns heap memory.
    while (!answer->has_value()) co_await NextFrame{};
    co_await WaitForSecondsRealtime{static_cast<float>(sites.settleSeconds)};
    if (check != check_ || isCheckDecided) co_return;  // decided already
    if (!(*answer)->ok) {
        Log::Info("=============== Failed Internet at " + url + " ===============");
        // With two sites, the first failure leaves 1 and decides nothing; the second leaves 0 and
        // decides.
        availableServers -= 1;
        if (availableServers <= 0) Decide(ConnectionResult::CannotReachWebsite);
        co_return;
    }
    Log::Info("=============== Working Internet at " + url + " ===============");
    Decide(ConnectionResult::Working);
}

void Network::IsAvailable(ConnectionManager::Callback callback) {
    // Tested before the running check, so a known connection answers Working even while probes are
    // out.
    if (AdConstants::isInternetAvaialble) {
        if (callback) callback(ConnectionResult::Working);
        return;
    }
    if (AdConstants::isInternetBeingChecked) {
        if (callback) callback(ConnectionResult::NetorkCardDisabled);
        return;
    }
    ConnectionManager::Instance()->CheckConnection(std::move(callback));
}
