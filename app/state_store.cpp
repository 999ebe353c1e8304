// `state` keys of the desktop store: connected or not, the statistics as the store keeps them, the
// achievements unlocked and the leaderboard score.
#include "app/state_snapshot.h"
#include "game/store/name_container.h"
#include "game/store/steam_achievement_id.h"
#include "game/store/steam_stats_id.h"
#include "game/store/tq_user_data.h"
#include "platform/services/store_client.h"

void StateSnapshot::addStoreContributors() {
    using Json = StateSnapshot::Json;
    Add("store", [] {
        const TQUserData* store = TQUserData::Instance;
        // Unlike most keys this answers an object, not null, when there is no connection; the
        // other fields are then absent.
        if (!store || !store->isConnectSteam) return Json{{"connected", false}};
        Json stats = Json::object();
        for (std::string_view name : kSteamStatsNames) {
            int value = 0;
            // A statistic the store fails to give is left out, so a missing name differs from a
            // stored 0.
            if (StoreClient::GetStat(std::string(name), value)) stats[std::string(name)] = value;
        }
        Json achievements = Json::array();
        // The index serves as both enum value and name position, so kSteamAchievementNames must
        // keep the order of SteamAchievementID: i = 2 asks about the id with value 2 and reports
        // the third name.
        for (size_t i = 0; i < kSteamAchievementNames.size(); ++i)
            if (TQUserData::HasAchievement(static_cast<SteamAchievementID>(i)))
                achievements.push_back(std::string(kSteamAchievementNames[i]));
        // Score and rank come from the shared container, not from a store query made here.
        const NameContainer& names = NameContainer::Shared();
        return Json{{"connected", true},
                    {"stats", stats},
                    {"achievements", achievements},
                    {"score", names.steamLeaderboardScore},
                    {"rank", names.steamLeaderboardRank}};
    });
}
