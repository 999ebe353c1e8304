/*
 * Writes analytics events as lines of JSON to one file, from two sinks. Service events wait in
 * memory until collection is enabled and are then written in order; engine events go straight to
 * the file. One mutex guards the shared state and is held through each write, so lines from
 * different threads do not mix. Dependency checks run on their own threads and report through the
 * main thread queue, and Reset waits for them to finish.
 */
#include "platform/services/analytics_service.h"

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/main_thread_queue.h"

namespace {

struct SinkState {
    std::mutex mutex;
    bool collecting = false;
    std::vector<std::string> held;  // lines of the service waiting for collection
    int checking = 0;                // dependency checks still on their threads
    std::condition_variable checked;
};

SinkState& State() {
    // Never freed, so a detached check can still use the mutex while statics are destroyed at
    // exit.
    static SinkState* state = new SinkState;
    return *state;
}

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

std::string Line(const char* sink, const std::string& name, Json parameters) {
    Json line = Json::object();
    line["sink"] = sink;
    line["name"] = name;
    line["parameters"] = std::move(parameters);
    // Stamped when the event is logged, so a held line keeps its own time however late it is
    // written.
    line["time"] = UtcNow();
    return Dump(line);
}

// Caller holds the mutex.
bool Append(const std::vector<std::string>& lines) {
    const std::filesystem::path file = AnalyticsService::FilePath();
    if (!Files::CreateFolder(file.parent_path())) return false;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return false;
    for (const std::string& l : lines) out << l << '\n';
    // Flushed before the stream is tested, so that a failed write of buffered text shows in the
    // result.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

std::filesystem::path AnalyticsService::FilePath() {
    return Application::persistentDataPath() / "Analytics" / "events.jsonl";
}

bool AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Json params = Json::object();
    for (const AnalyticsParameter& p : parameters) {
        if (const std::string* text = std::get_if<std::string>(&p.value)) params[p.name] = *text;
        else params[p.name] = std::get<double>(p.value);
    }
    std::string line = Line("service", name, std::move(params));
    SinkState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.collecting) {
        s.held.push_back(std::move(line));
        // True here means the event was accepted into memory; nothing is on disk yet.
        return true;
    }
    return Append({line});
}

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    // The folder is read here: the data path belongs to the main thread.
    const std::filesystem::path folder = FilePath().parent_path();
    SinkState& s = State();
    {
        std::lock_guard lock(s.mutex);
        // Counted before the thread starts, or a Reset in between would see no check running and
        // not wait.
        ++s.checking;
    }
    std::thread([onDone = std::move(onDone), folder, &s] {
        // The stand-in needs nothing but a writable data folder.
        const bool ok = Files::CreateFolder(folder) && Files::CanWriteIn(folder);
        const DependencyStatus status = ok ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
        // Queued before the count goes down, so once Reset's wait ends the callbacks of finished
        // checks are already in the queue.
        MainThreadQueue::Enqueue([onDone, status] {
            if (onDone) onDone(status);
        });
        std::lock_guard lock(s.mutex);
        --s.checking;
        s.checked.notify_all();
    }).detach();
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    SinkState& s = State();
    std::lock_guard lock(s.mutex);
    s.collecting = enabled;
    // The held lines are dropped only after a successful write; otherwise they stay for the next
    // call that enables collection.
    if (enabled && !s.held.empty() && Append(s.held)) s.held.clear();
}

bool AnalyticsService::collectionEnabled() {
    SinkState& s = State();
    std::lock_guard lock(s.mutex);
    return s.collecting;
}

std::size_t AnalyticsService::heldEvents() {
    SinkState& s = State();
    std::lock_guard lock(s.mutex);
    return s.held.size();
}

void AnalyticsService::Reset() {
    SinkState& s = State();
    // The wait needs a lock it can release, since a check must take the mutex to count itself
    // down.
    std::unique_lock lock(s.mutex);
    // A check still probing the old data folder would race whoever removes that folder next.
    s.checked.wait(lock, [&s] { return s.checking == 0; });
    s.collecting = false;
    s.held.clear();
}

bool EngineAnalytics::CustomEvent(const std::string& name, const std::map<std::string, std::string>& entries) {
    Json params = Json::object();
    for (const auto& [k, v] : entries) params[k] = v;
    const std::string line = Line("engine", name, std::move(params));
    SinkState& s = State();
    std::lock_guard lock(s.mutex);
    // The collecting flag is not consulted here, and a failed write returns false without keeping
    // the line.
    return Append({line});
}
