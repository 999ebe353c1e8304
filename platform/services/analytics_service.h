#pragma once
// The two analytics sinks as this machine has them: local stand-ins that write every event they
// are sent as one JSON line to <data>/Analytics/events.jsonl:
//     {"sink":"service","name":"Car_sell_successfully","parameters":{},"time":"2026-12-30T13:10:00Z"}
// "service" is the outside analytics service (typed parameters: text or a double), "engine" the
// engine's own analytics (a dictionary of named texts). Numbers are written without the locale.
// A send that cannot be written answers false, so the caller can keep what it meant to report.
//
// The service holds its events until collection is switched on (after its dependency check, as
// the real one does) and then writes them in order. Thread-safe; the dependency check answers on
// the main thread.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class AnalyticsService {
public:
    enum class DependencyStatus { Available, UnavailableOther };

    // False when the event could not be written (it is then not held either).
    static bool LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    // Runs on a worker thread; `onDone` is called on the main thread with the outcome.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool collectionEnabled();
    static std::size_t heldEvents();

    static std::filesystem::path FilePath();
    static void Reset();  // tests: waits for running dependency checks; collection off, nothing held
};

class EngineAnalytics {
public:
    static bool CustomEvent(const std::string& name, const std::map<std::string, std::string>& entries);
};
