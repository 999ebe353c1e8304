/*
 * Accepts the ad widgets' event calls through one singleton type and discards them. The methods
 * have empty bodies, keep no state and return nothing, so they can be called in any order and any
 * number of times.
 */
#pragma once
// The analytics facade the ad layer's widgets were written against. Its hooks are kept so their
// callers build, and do nothing: the game reports through NQAnalysisManager.

#include <string>

#include "game/mobile/generic_singleton.h"

class AnalyticsManager : public GenericSingletonClass<AnalyticsManager> {
public:
    // Values count up from 0 in the written order, so DOUBLE_COINS is 7; an entry put in the
    // middle would shift the numbers of those after it.
    enum class rewardedstate { FREE_COINS = 0, EXTRA_LIFE, POWER_INCREASE, HEALTH_INCREASE, UNLOCK_LEVEL, NO_VIDEO, UNLOCK_PLAYER, DOUBLE_COINS };
    enum class levelState { LEVEL_STARTED = 0, LEVEL_ENDED, HIGH_LEVEL_STARTED, HIGH_LEVEL_ENDED, OTHER_MODES };

    bool TimeSpentAnalytics = true;

    void MoreGamesQuit() {}
    void MoreGamesCancel() {}
    void MoreGamesMore() {}
    void PrivacyPolicyConsentYes() {}
    void PrivacyPolicyConsentNo() {}
    void PrivacyPolicyDocumentReading() {}
    // The body is empty, but the caller still evaluates its arguments: passing a string literal
    // builds a temporary std::string for the call.
    void HouseAdsNameEvent(const std::string&) {}
    void HouseAds_SpecificGameEvent_Click(const std::string&, const std::string&) {}
    void otherads(int) {}
    void adsServed(const std::string&) {}
    void currentVersion() {}
    void GameStartStatus() {}
    void InternetConnection(bool) {}
    void characterUnlock(int) {}
    void characterDeath(int, int) {}
    void GameQuit() {}
    void GamePause() {}
    void miniEvents(const std::string&, const std::string&) {}
    void userTimeSpent() {}
    // The parameters have no names because nothing reads them; their types and order are what
    // callers compile against.
    void rewarded_watch(rewardedstate, int, int) {}
    void LevelStatus(levelState, int) {}
    void rateus() {}
    void moregames() {}
    void AdsLoadStatus(const std::string&) {}
    void InHouseLoadStatus(const std::string&) {}
    void languageSelect(const std::string&) {}
    void inAppPurchaseAnalytics(const std::string&, bool) {}
    void AutoFire(const std::string&, bool) {}
    void MatchesWon() {}
    void MatchesLoss() {}
    void NeverAskAgainForRemoveAds() {}
    void crossPromotionAnalysis(const std::string&) {}
};
