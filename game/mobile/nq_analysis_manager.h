#pragma once
// The one entry through which the game and the ad layer report analytics events, to the engine's
// analytics (a name with a dictionary) or the outside service (a name with typed parameters).
// The manager that woke last serves; callers skip the report while there is none.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/services/analytics_service.h"
#include "platform/services/mobile_ads_sandbox.h"

class NQAnalysisManager : public Component {
public:
    enum class AnalyticsType { ENGINE = 0, SERVICE = 1, SOCIAL = 2, NONE = 3 };

    static inline NQAnalysisManager* Instance = nullptr;
    bool isFirstTime = true;
    AnalyticsType analyticsType = AnalyticsType::ENGINE;

    void CustomEvent(const std::string& eventName);
    void AdAnalysis(const std::string& adKind);
    void GameVersion();
    void PaidAdAnalytics(const std::string& accumulator, const ResponseInfo& response, const AdValue& value, int type = 0);
    void DeviceSettings(const std::string& profile);
    void checkGraphicMemory(const std::string& deviceModel, const std::string& graphicsMemory);
    void miniEvents(const std::string& kind);
    void AdStates(const std::string& adKind);
    void CrossPromoAds(const std::string& adKind, const std::string& status);
    void LevelStartAnalysis(const std::string& level);
    void LevelCompleteAnalysis(const std::string& level);
    void LevelWinAnalysis(const std::string& level);
    void LevelLoseAnalysis(const std::string& level);
    void AddEngineEvent(const std::string& eventName, const std::map<std::string, std::string>& entries);
    void OnHideGame(bool shown);
    std::string getAdValue(const std::string& accumulator) const;
    void setAdValue(const std::string& accumulator, const std::string& value);

    // The stored sum's text <-> whole micros, without the locale: "0.0045" <-> 4500. nullopt for
    // a text that is no number.
    static std::optional<int64_t> MicrosFromText(const std::string& text);
    static std::string TextFromMicros(int64_t micros);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    void Level(const char* engineName, const char* serviceName, const std::string& level);
};
