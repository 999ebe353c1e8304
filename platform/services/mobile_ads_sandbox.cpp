/*
 * Keeps the ads sandbox's state in one process-wide object: request configuration, settings read
 * lazily from JSON, start-up threads and the started flag. Initialize sleeps for the configured
 * latency on a new thread, raises the flag and then reports the adapters. Reset joins those
 * threads and clears the rest, so the next use reads the file again. The mutex guards all but the
 * flag, which is atomic.
 */
#include "platform/services/mobile_ads_sandbox.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace {

struct SandboxState {
    std::mutex mutex;
    MobileAdsSandbox::RequestConfiguration configuration;
    std::optional<MobileAdsSandbox::Settings> settings;
    std::vector<std::thread> workers;
    std::atomic<bool> initialized{false};
};

SandboxState& State() {
    // Allocated once and not freed, so threads still sleeping at process exit keep a valid state
    // and no joinable std::thread is destroyed, which would terminate the program.
    static SandboxState* state = new SandboxState;
    return *state;
}

struct AdapterRecord {
    std::string name;
    bool ready = false;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("ready", ready);
    }
};
struct SettingsRecord {
    double initLatencySeconds = 0.2;
    std::vector<AdapterRecord> adapters;
    std::vector<MobileAdsSandbox::Unit> units;
    template <class V>
    void Fields(V& v) {
        v("initLatencySeconds", initLatencySeconds);
        v("adapters", adapters);
        v("units", units);
    }
};

// Called with the state's mutex held, so it must not call the public functions that lock it.
MobileAdsSandbox::Settings ReadShipped() {
    MobileAdsSandbox::Settings s;
    const std::filesystem::path file = Application::contentPath() / "mobile" / "ads_sandbox.json";
    const std::optional<std::string> text = Files::ReadAll(file);
    std::string error;
    const std::optional<Json> json = text ? ParseJson(*text, &error) : std::nullopt;
    if (!json || !json->is_object()) {
        Log::Warning("Ads sandbox: " + file.string() + " cannot be used" + (error.empty() ? "" : " (" + error + ")") +
                     "; no ad will load");
        return s;
    }
    SettingsRecord record;
    FromJson(*json, record, file.string());
    // Keeps the start-up between 0 and 10 seconds: 25 in the file becomes 10, and -1 becomes 0.
    s.initLatencySeconds = std::clamp(record.initLatencySeconds, 0.0, 10.0);
    for (const AdapterRecord& a : record.adapters) s.adapters.push_back({a.name, a.ready});
    s.units = record.units;
    return s;
}

}  // namespace

std::string PrecisionName(AdValue::PrecisionType precision) {
    switch (precision) {
        case AdValue::PrecisionType::Estimated: return "Estimated";
        case AdValue::PrecisionType::PublisherProvided: return "PublisherProvided";
        case AdValue::PrecisionType::Precise: return "Precise";
        case AdValue::PrecisionType::Unknown: break;
    }
    return "Unknown";
}

void MobileAdsSandbox::SetRequestConfiguration(const RequestConfiguration& configuration) {
    SandboxState& s = State();
    std::lock_guard lock(s.mutex);
    s.configuration = configuration;
}

MobileAdsSandbox::RequestConfiguration MobileAdsSandbox::requestConfiguration() {
    SandboxState& s = State();
    std::lock_guard lock(s.mutex);
    return s.configuration;
}

const MobileAdsSandbox::Settings& MobileAdsSandbox::settings() {
    SandboxState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.settings) s.settings = ReadShipped();
    return *s.settings;
}

void MobileAdsSandbox::SetSettings(const Settings& settings) {
    SandboxState& s = State();
    std::lock_guard lock(s.mutex);
    s.settings = settings;
}

// The first unit wins when a format is repeated. The pointer looks into the stored settings and
// must not be kept past SetSettings or Reset.
const MobileAdsSandbox::Unit* MobileAdsSandbox::FindUnit(const std::string& format) {
    for (const Unit& u : settings().units)
        if (u.format == format) return &u;
    return nullptr;
}

void MobileAdsSandbox::Initialize(std::function<void(std::vector<AdapterStatus>)> onComplete) {
    // Copied before the lock below, because settings() takes the same non-recursive mutex. A later
    // SetSettings does not change a start-up already running.
    const Settings s = settings();
    SandboxState& state = State();
    std::lock_guard lock(state.mutex);
    state.workers.emplace_back([s, onComplete = std::move(onComplete)] {
        std::this_thread::sleep_for(std::chrono::duration<double>(s.initLatencySeconds));
        // Set before the callback, which therefore sees initialized() as true.
        State().initialized = true;
        if (onComplete) onComplete(s.adapters);
    });
}

bool MobileAdsSandbox::initialized() { return State().initialized.load(); }

void MobileAdsSandbox::Reset() {
    SandboxState& s = State();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(s.mutex);
        // The threads are moved out and joined without the lock, since a completion callback may
        // call functions that need it.
        workers.swap(s.workers);
        s.settings.reset();
        s.configuration = {};
    }
    for (std::thread& t : workers)
        if (t.joinable()) t.join();
    // Comes last, because a worker joined above sets it to true.
    s.initialized = false;
}
