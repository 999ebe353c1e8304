/*
 * Turns game and ad happenings into analytics events and sends them to the engine's analytics or
 * to the analytics service, for most events as analyticsType says. Service events go through Send,
 * which turns a failure into a false result, so callers can keep their state and try again.
 * Paid-ad revenue on the service route is summed per accumulator in Prefs and reported once the
 * sum reaches one cent. The sums are stored as decimal text but added as whole millionths, so
 * repeated saving and loading adds no rounding drift.
 */
#include "game/mobile/nq_analysis_manager.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "game/mobile/ad_controller.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/time.h"

namespace {
constexpr int64_t kMicrosPerUnit = 1000000;
constexpr int64_t kReportAtMicros = 10000;  // one cent of the currency

std::string StatusName(AnalyticsService::DependencyStatus status) {
    return status == AnalyticsService::DependencyStatus::Available ? "Available" : "UnavailableOther";
}
}  // namespace

// The latest manager to wake becomes Instance; an earlier one is not destroyed.
void NQAnalysisManager::Awake() {
    Instance = this;
    DontDestroyOnLoad(gameObject());
}

// Clears Instance only if it is still this object, so an older manager going away does not unset a
// newer one.
void NQAnalysisManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The check reports back through a callback. Collection is switched on whatever the status is, and
// an unavailable dependency is only logged.
void NQAnalysisManager::Start() {
    try {
        AnalyticsService::CheckAndFixDependenciesAsync([](AnalyticsService::DependencyStatus status) {
            AnalyticsService::SetAnalyticsCollectionEnabled(true);
            if (status != AnalyticsService::DependencyStatus::Available)
                Log::Error("Could not resolve all analytics dependencies: " + StatusName(status));
        });
    } catch (const std::exception& e) {
        Log::Error(std::string("The analytics dependency check could not start: ") + e.what());
    }
}

// Returns true only when the service accepted the event. A refusal and a standard exception both
// end as a warning and false, so analytics trouble does not reach the game code that called.
bool NQAnalysisManager::Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    try {
        if (AnalyticsService::LogEvent(name, parameters)) return true;
        Log::Warning("Analytics: the event " + name + " could not be written");
    } catch (const std::exception& e) {
        Log::Warning(std::string("Analytics: ") + e.what());
    }
    return false;
}

void NQAnalysisManager::CustomEvent(const std::string& eventName) {
    Log::Info(eventName);
    Send(eventName, {});
}

void NQAnalysisManager::AdAnalysis(const std::string& adKind) {
    switch (analyticsType) {
        case AnalyticsType::ENGINE: EngineAnalytics::CustomEvent("Ads_Analysis", {{Application::version(), adKind}}); break;
        case AnalyticsType::SERVICE: Send("Ads_Analysis", {{"Ads", adKind}}); break;
        case AnalyticsType::NONE: Log::Info("No analytics sent"); break;
        case AnalyticsType::SOCIAL: break;
    }
    // The version event rides along with the first ad event.
    if (isFirstTime) GameVersion();
}

void NQAnalysisManager::GameVersion() {
    // The flag is cleared only after a successful send, so a failed one is tried again at the next
    // AdAnalysis call.
    if (Send("Game_Version", {{"Version", "V_" + Application::version()}})) isFirstTime = false;
}

// Reads a decimal amount and returns it in millionths: " 0.0125 " gives 12500. Empty or blank
// text, trailing characters as in "0.5x", and infinite or out-of-range values give nullopt.
std::optional<int64_t> NQAnalysisManager::MicrosFromText(const std::string& text) {
    std::size_t b = text.find_first_not_of(" \t\r\n");
    std::size_t e = text.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return std::nullopt;
    std::string_view t(text.data() + b, e - b + 1);
    // from_chars does not accept a leading plus sign.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
    // 9.0e12 units are 9.0e18 millionths, just under the int64 limit of about 9.22e18, so the
    // rounding below cannot overflow.
    if (std::fabs(value) > 9.0e12) return std::nullopt;
    return static_cast<int64_t>(std::llround(value * kMicrosPerUnit));
}

std::string NQAnalysisManager::TextFromMicros(int64_t micros) {
    const bool negative = micros < 0;
    // Negating the smallest int64 would overflow, so one is added before the sign change and given
    // back in unsigned arithmetic.
    const uint64_t m = negative ? static_cast<uint64_t>(-(micros + 1)) + 1 : static_cast<uint64_t>(micros);
    std::string fraction = std::to_string(m % kMicrosPerUnit);
    // Pads to six digits so the places keep their value: 10000 becomes "010000", is trimmed to
    // "01" and gives "0.01". For 2000000 nothing is left of the fraction, and the text is "2".
    fraction.insert(0, 6 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = (negative ? "-" : "") + std::to_string(m / kMicrosPerUnit);
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

// Does nothing unless an AdController exists and allows paid events. The engine route reports each
// impression at once; the service route adds it to the stored sum and sends that sum when it is
// large enough.
void NQAnalysisManager::PaidAdAnalytics(const std::string& accumulator, const ResponseInfo& response, const AdValue& value,
                                        int) {
    const AdController* ads = AdController::Instance;
    if (!ads || !ads->sendAdPaidEvents) return;
    const std::string precision = PrecisionName(value.precision);
    switch (analyticsType) {
        case AnalyticsType::ENGINE:
            EngineAnalytics::CustomEvent("paid_ad_impressions", {{"valueMicros", std::to_string(value.valueMicros)},
                                                                 {"currency", value.currencyCode},
                                                                 {"precision", precision},
                                                                 {"network", response.mediationAdapterClassName}});
            return;
        case AnalyticsType::NONE: Log::Info("No analytics sent"); return;
        case AnalyticsType::SOCIAL: return;
        case AnalyticsType::SERVICE: break;
    }
    Log::Info("currentImpressionRevenue    " + TextFromMicros(value.valueMicros));
    const std::string stored = getAdValue(accumulator);
    std::optional<int64_t> previous = MicrosFromText(stored);
    // An accumulator never used before reads as "0", so this branch is for stored text that cannot
    // be parsed.
    if (!previous) {
        Log::Warning("Analytics: the stored paid-ad sum of " + accumulator + " ('" + stored + "') is no number; it starts again at 0");
        previous = 0;
    }
    Log::Info("previousTroasCache    " + TextFromMicros(*previous));
    const int64_t current = *previous + value.valueMicros;
    Log::Info("currentTroasCache    " + TextFromMicros(current));
    // A stored 0.004 plus an impression of 7000 millionths makes 11000, which is sent as 0.011 and
    // resets the sum. With 5000 instead, the total of 9000 is below the limit and is stored as
    // "0.009".
    if (current >= kReportAtMicros &&
        Send("paid_ad_impressions_new", {{"value", static_cast<double>(current) / kMicrosPerUnit},
                                         {"currency", value.currencyCode},
                                         {"precision", precision},
                                         {"network", response.mediationAdapterClassName}})) {
        // Reset only after Send has succeeded, so revenue that was not reported stays in the sum.
        setAdValue(accumulator, "0");
        return;
    }
    // Below one cent, or the send failed: the whole sum waits for the next impression.
    setAdValue(accumulator, TextFromMicros(current));
}

void NQAnalysisManager::DeviceSettings(const std::string& profile) {
    switch (analyticsType) {
        case AnalyticsType::ENGINE: EngineAnalytics::CustomEvent("Device_Settings", {{"Type", profile}}); break;
        case AnalyticsType::SERVICE: Send("Device_Settings", {{"Device_Type", profile}}); break;
        case AnalyticsType::NONE: Log::Info("No analytics sent"); break;
        case AnalyticsType::SOCIAL: break;
    }
}

// Goes to the service whatever analyticsType says.
void NQAnalysisManager::checkGraphicMemory(const std::string& deviceModel, const std::string& graphicsMemory) {
    Send("Graphic_Memory", {{"Device_Info_Memory", deviceModel + "_" + graphicsMemory}});
}

void NQAnalysisManager::miniEvents(const std::string& kind) {
    switch (analyticsType) {
        case AnalyticsType::ENGINE: EngineAnalytics::CustomEvent("Mini_Events", {{"Events", kind}}); break;
        case AnalyticsType::SERVICE: Send("Mini_Events", {{"Events", kind}}); break;
        case AnalyticsType::NONE: Log::Info("No analytics sent"); break;
        case AnalyticsType::SOCIAL: break;
    }
}

// This and CrossPromoAds go to the engine's analytics whatever analyticsType says, with the
// application version as the parameter's key.
void NQAnalysisManager::AdStates(const std::string& adKind) {
    EngineAnalytics::CustomEvent("Ads_States", {{Application::version(), adKind}});
}

void NQAnalysisManager::CrossPromoAds(const std::string& adKind, const std::string& status) {
    EngineAnalytics::CustomEvent("CrossPromotions", {{Application::version(), adKind + "_" + status}});
}

// The two routes name things differently, hence two names. Completing level "3" is the event
// "level_complete" with level_index 3 for the engine, and the event "Levels" with Completed 3 for
// the service.
void NQAnalysisManager::Level(const char* engineName, const char* serviceName, const std::string& level) {
    switch (analyticsType) {
        case AnalyticsType::ENGINE: AddEngineEvent(engineName, {{"level_index", level}}); break;
        case AnalyticsType::SERVICE: Send("Levels", {{serviceName, level}}); break;
        case AnalyticsType::NONE: Log::Info("No analytics sent"); break;
        case AnalyticsType::SOCIAL: break;
    }
}

void NQAnalysisManager::LevelStartAnalysis(const std::string& level) { Level("level_start", "Started", level); }
void NQAnalysisManager::LevelCompleteAnalysis(const std::string& level) { Level("level_complete", "Completed", level); }
void NQAnalysisManager::LevelWinAnalysis(const std::string& level) { Level("level_Win", "Win", level); }
void NQAnalysisManager::LevelLoseAnalysis(const std::string& level) { Level("level_Lose", "Lose", level); }

void NQAnalysisManager::AddEngineEvent(const std::string& eventName, const std::map<std::string, std::string>& entries) {
    EngineAnalytics::CustomEvent(eventName, entries);
}

// Hiding freezes scaled time, and showing sets the scale to 1 whatever it was before.
void NQAnalysisManager::OnHideGame(bool shown) { Time::setTimeScale(shown ? 1.0f : 0.0f); }

// Each accumulator has its own key, which must stay the same here and in setAdValue. The default
// "0" parses as an empty sum, so a first impression logs no warning.
std::string NQAnalysisManager::getAdValue(const std::string& accumulator) const {
    return Prefs::GetString("tROAS" + accumulator, "0");
}

void NQAnalysisManager::setAdValue(const std::string& accumulator, const std::string& value) {
    Prefs::SetString("tROAS" + accumulator, value);
}
