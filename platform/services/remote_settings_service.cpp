/*
 * Fetches remote values as a JSON object, from the web when an address is set and otherwise from
 * the shipped settings. FetchAsync picks WebFetch or SandboxFetch; both work on a thread of their
 * own and deliver one RemoteFetchResult through the main thread's queue. The caller has to keep
 * the returned Fetch until the answer comes, since destroying it cancels delivery and waits for
 * the worker. Settings are cached under a mutex until Reset.
 */
#include "platform/services/remote_settings_service.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/services/http_get.h"

namespace {

std::mutex g_mutex;
std::optional<RemoteSettingsService::Settings> g_settings;

// Runs with g_mutex held by settings(), so it must not call functions that lock it. A file that
// cannot be used yields default settings, which are cached like good ones.
RemoteSettingsService::Settings ReadShipped() {
    RemoteSettingsService::Settings s;
    const std::filesystem::path file = Application::contentPath() / "mobile" / "remote_settings.json";
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        Log::Warning("Remote settings: " + file.string() + " cannot be read; fetches will fail");
        return s;
    }
    std::string error;
    const std::optional<Json> json = ParseJson(*text, &error);
    if (!json || !json->is_object()) {
        Log::Warning("Remote settings: " + file.string() + " is not a JSON object (" + error + "); fetches will fail");
        return s;
    }
    FromJson(*json, s, file.string());
    // A value of another kind counts as no values: a list here becomes {}, and SandboxFetch then
    // reports a failure.
    if (!s.sandboxValues.is_object()) s.sandboxValues = Json::object();
    return s;
}

class WebFetch : public RemoteSettingsService::Fetch {
public:
    // The wrapper runs on the main thread, where HttpGet delivers, so the body is parsed there. A
    // body past HttpGet's default limit of 1048576 bytes arrives as a failure.
    WebFetch(const std::string& url, double timeout, std::function<void(const RemoteFetchResult&)> onDone)
        : get_(url, timeout, [onDone = std::move(onDone)](const HttpGetResult& r) {
              RemoteFetchResult result;
              if (!r.ok) {
                  result.status = RemoteFetchResult::Status::Failure;
                  result.reason = RemoteFetchResult::FailureReason::Error;
                  result.error = r.error;
              } else {
                  result = RemoteSettingsService::FromBody(r.body);
              }
              onDone(result);
          }) {}
    bool finished() const override { return get_.finished(); }

private:
    HttpGet get_;
};

// The sandbox answers on a worker thread too, so callers meet the same order of events.
class SandboxFetch : public RemoteSettingsService::Fetch {
public:
    SandboxFetch(Json values, std::function<void(const RemoteFetchResult&)> onDone)
        : state_(std::make_shared<State>()) {
        state_->onDone = std::move(onDone);
        worker_ = std::thread([state = state_, values = std::move(values)] {
            RemoteFetchResult result;
            if (values.empty()) {
                result.status = RemoteFetchResult::Status::Failure;
                result.reason = RemoteFetchResult::FailureReason::Error;
                result.error = "no remote-settings address is set and the sandbox has no values";
            } else {
                result.status = RemoteFetchResult::Status::Success;
                result.values = values;
            }
            // Raised before the result is queued, so finished() can be true while onDone has yet
            // to run.
            state->finished = true;
            // The queued task shares ownership of the state, so it can still read cancelled after
            // the fetch is gone.
            MainThreadQueue::Enqueue([state, result = std::move(result)] {
                if (state->cancelled || !state->onDone) return;
                // Copied, as onDone may destroy the fetch, which clears the stored callback while
                // it runs.
                auto onDone = state->onDone;
                onDone(result);
            });
        });
    }
    // Belongs on the main thread: cancelled and onDone carry no lock, and the queued task reads
    // them there.
    ~SandboxFetch() override {
        state_->cancelled = true;
        state_->onDone = nullptr;
        if (worker_.joinable()) worker_.join();
    }
    bool finished() const override { return state_->finished.load(); }

private:
    struct State {
        std::atomic<bool> finished{false};
        bool cancelled = false;
        std::function<void(const RemoteFetchResult&)> onDone;
    };
    std::shared_ptr<State> state_;
    std::thread worker_;
};

}  // namespace

const RemoteSettingsService::Settings& RemoteSettingsService::settings() {
    std::lock_guard lock(g_mutex);
    if (!g_settings) g_settings = ReadShipped();
    return *g_settings;
}

void RemoteSettingsService::SetSettings(const Settings& settings) {
    std::lock_guard lock(g_mutex);
    g_settings = settings;
}

void RemoteSettingsService::Reset() {
    std::lock_guard lock(g_mutex);
    g_settings.reset();
}

// An empty object is a success with no values. [1, 2] parses but fails as not an object, and
// broken text fails with the parser's reason.
RemoteFetchResult RemoteSettingsService::FromBody(const std::string& body) {
    RemoteFetchResult result;
    std::string error;
    const std::optional<Json> json = ParseJson(body, &error);
    if (!json || !json->is_object()) {
        result.status = RemoteFetchResult::Status::Failure;
        result.reason = RemoteFetchResult::FailureReason::Error;
        result.error = json ? "the answer is not a JSON object" : "the answer is not JSON: " + error;
        return result;
    }
    result.status = RemoteFetchResult::Status::Success;
    result.values = *json;
    return result;
}

std::unique_ptr<RemoteSettingsService::Fetch> RemoteSettingsService::FetchAsync(
    std::function<void(const RemoteFetchResult&)> onDone) {
    // A snapshot, so later SetSettings calls do not affect this fetch. A set address wins, and the
    // sandbox values are then ignored.
    const Settings s = settings();
    if (s.url.empty()) return std::make_unique<SandboxFetch>(s.sandboxValues, std::move(onDone));
    return std::make_unique<WebFetch>(s.url, s.timeoutSeconds, std::move(onDone));
}
