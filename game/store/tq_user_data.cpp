/*
 * Carries the game's reports to the store client and the store's values back into userStats.
 * Events from the hub arrive in the Add, Set, BuyCar and SellCar methods, which do nothing to the
 * store until TryConnectSteam has set isConnectSteam. An accepted statistic is stored at once and
 * all statistics are read back. The leaderboard score is kept locally first and then uploaded,
 * with scoreVersion_ telling a late read that its answer is out of date. Store answers arrive
 * through callbacks, which Update keeps pumping while connected.
 */
#include "game/store/tq_user_data.h"

#include <cstdio>

#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_saver.h"
#include "game/frame/single_instance.h"
#include "game/frame/tq_helper.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/store_client.h"

namespace {
void Milestone(const std::string& line) { Log::Info(TQHelper::Color(TQHelper::Bold(line), "green")); }
std::string Name(SteamStatsID id) { return std::string(SteamStatsName(id)); }
constexpr const char* kBoardName = "playerRank";
constexpr int kStatCount = 20;
}  // namespace

void TQUserData::Awake() { ClaimSingleInstance(Instance, this); }

void TQUserData::OnDestroy() {
    // A duplicate that is being destroyed must not clear the pointer or shut down the store client
    // that the surviving instance uses.
    if (Instance != this) return;
    Instance = nullptr;
    StoreClient::Shutdown();
}

void TQUserData::OnEnable() {
    // A duplicate does not subscribe; otherwise one sold car would be counted twice.
    if (Instance != this) return;
    EventManager::SetAchievement.Add(this, [this](SteamAchievementID id) { SetAchievement(id); });
    EventManager::SetStats.Add(this, [this](SteamStatsID id, int value) { SetStats(id, value); });
    EventManager::AddStats.Add(this, [this](SteamStatsID id) { AddStats(id); });
    EventManager::AddStatsWithValue.Add(this, [this](SteamStatsID id, int amount) { AddStats(id, amount); });
    EventManager::OfficeEvents.BuyCar.Add(this, [this](Car* car) { BuyCar(car); });
    EventManager::OfficeEvents.SellCar.Add(this, [this](Car* car) { SellCar(car); });
}

void TQUserData::OnDisable() {
    EventManager::SetAchievement.Remove(this);
    EventManager::SetStats.Remove(this);
    EventManager::AddStats.Remove(this);
    EventManager::AddStatsWithValue.Remove(this);
    EventManager::OfficeEvents.BuyCar.Remove(this);
    EventManager::OfficeEvents.SellCar.Remove(this);
}

void TQUserData::Update() {
    if (isConnectSteam) StoreClient::RunCallbacks();
}

void TQUserData::TryConnectSteam() {
    if (isConnectSteam) return;
    // A failed start or an empty persona name leaves isConnectSteam false, so the next call tries
    // again from the beginning.
    if (!StoreClient::Init() || StoreClient::GetPersonaName().empty()) return;
    // Set before the reads below, because GetMySteamStats returns at once while it is false.
    isConnectSteam = true;
    userStats->steamName = StoreClient::GetPersonaName();
    UpdateMyAvatar();
    GetMySteamStats();
    Milestone("Connect Steam");
}

void TQUserData::GetMySteamStats() {
    if (!isConnectSteam) return;
    for (int i = 0; i < kStatCount; ++i) {
        const auto id = static_cast<SteamStatsID>(i);
        int value = 0;
        // A statistic the store cannot give keeps the value it had, and the loop goes on with the
        // next one.
        if (!StoreClient::GetStat(Name(id), value)) continue;
        // Field may give null for an id that has no place in the NameContainer, so the pointer is
        // tested before the write.
        if (int* field = userStats->Field(id)) *field = value;
        if (id == SteamStatsID::dataIsReady) dataIsReady = value;
    }
    GetMySteamScore();
}

void TQUserData::GetMySteamScore() {
    if (!isConnectSteam) return;
    // A deal booked while the read is on its way changed the score since: the answer is older than
    // what we hold, so it is not taken.
    const std::uint64_t asked = scoreVersion_;
    StoreClient::FindLeaderboard(kBoardName, [this, asked](bool found) {
        if (!found) return;
        // The range 0 to 0 around the user asks for the player's own row alone.
        StoreClient::DownloadEntriesAroundUser(kBoardName, 0, 0,
                                               [this, asked](bool ok, std::vector<StoreClient::LeaderboardEntry> rows) {
                                                   if (!ok || asked != scoreVersion_) return;
                                                   // No row means the player has no entry yet, which is
                                                   // shown as rank 0 and score 0.
                                                   const bool one = !rows.empty();
                                                   userStats->steamLeaderboardRank = one ? rows.front().globalRank : 0;
                                                   userStats->steamLeaderboardScore = one ? rows.front().score : 0;
                                               });
    });
}

// Stores the change and then reads everything back, even if storing failed. The read also asks for
// the leaderboard score again.
void TQUserData::Upload(const char* what) {
    Milestone(what);
    if (StoreClient::StoreStats()) Milestone("Success Upload Stats!");
    GetMySteamStats();
}

void TQUserData::AddStats(SteamStatsID id) { AddStats(id, 1); }

// A refused change is logged and ends here, so nothing is stored or read back for it.
void TQUserData::AddStats(SteamStatsID id, int amount) {
    if (!isConnectSteam) return;
    if (!StoreClient::AddStat(Name(id), amount)) {
        Log::Warning("TQUserData: the store refused to add to " + Name(id));
        return;
    }
    Upload("Add Success");
}

void TQUserData::SetStats(SteamStatsID id, int value) {
    if (!isConnectSteam) return;
    if (!StoreClient::SetStat(Name(id), value)) {
        Log::Warning("TQUserData: the store refused to set " + Name(id));
        return;
    }
    Upload("Success Set Stats");
}

void TQUserData::SetAchievement(SteamAchievementID id) {
    if (!isConnectSteam) return;
    const std::string wanted(SteamAchievementName(id));
    // The name is looked up in the store's own list first, so an achievement the store does not
    // list is passed over quietly.
    for (int i = 0; i < StoreClient::GetNumAchievements(); ++i) {
        if (StoreClient::GetAchievementName(i) != wanted) continue;
        // Unlocking changes the client's copy; StoreStats is what sends it to the store.
        if (StoreClient::SetAchievement(wanted)) StoreClient::StoreStats();
        break;
    }
}

bool TQUserData::HasAchievement(SteamAchievementID id) {
    bool achieved = false;
    // A failed query counts as not unlocked, whatever the flag holds.
    return StoreClient::GetAchievement(std::string(SteamAchievementName(id)), achieved) && achieved;
}

// Lower levels earn more, and a sale earns more than a purchase: selling a level 1 car gives 40
// and buying it 25. Levels outside 1 to 4 give 0.
int TQUserData::DealScore(int carLevel, bool sale) {
    switch (carLevel) {
        case 1: return sale ? 40 : 25;
        case 2: return sale ? 20 : 15;
        case 3: return sale ? 10 : 7;
        case 4: return sale ? 5 : 3;
        default: return 0;
    }
}

void TQUserData::BuyCar(Car* car) {
    Log::Info("Buy a Car!");
    if (!isConnectSteam || !car) return;
    // Counting the deal also starts a score read. The score change that follows raises
    // scoreVersion_, so an answer that comes after it is dropped and cannot undo the points.
    AddStats(SteamStatsID::bought_car);
    AddScoreToLeaderboard(DealScore(static_cast<int>(car->carData.level), false));
}

void TQUserData::SellCar(Car* car) {
    Log::Info("Sell a Car");
    if (!isConnectSteam || !car) return;
    AddStats(SteamStatsID::sold_car);
    AddScoreToLeaderboard(DealScore(static_cast<int>(car->carData.level), true));
}

// Adds to the locally held score, so two quick deals add up without waiting for the store: 100
// with a level 1 sale is 140, and a level 2 purchase then makes it 155.
void TQUserData::AddScoreToLeaderboard(int score) { SetScoreToLeaderboard(userStats->steamLeaderboardScore + score); }

void TQUserData::SetScoreToLeaderboard(int score) {
    userStats->steamLeaderboardScore = score;
    // Raised even without a connection, so a score read that is still under way will not overwrite
    // this value.
    ++scoreVersion_;
    if (!isConnectSteam) return;
    // Uploads leave in the order they were made and the store answers them in that order, so the
    // last score sent is the one that stays.
    StoreClient::FindLeaderboard(kBoardName, [score](bool found) {
        // The upload is forced so that a lower score is taken too, as the 0 from ResetAllStats
        // needs.
        if (found) StoreClient::UploadScoreForced(kBoardName, score, nullptr);
    });
}

// One running saver is enough to hold back a reset.
bool TQUserData::GameIsSaving() {
    for (const GameSaver* saver : FindObjectsOfType<GameSaver>())
        if (saver->saveRunning()) return true;
    return false;
}

bool TQUserData::ResetAllStats(bool confirmed) {
    if (!confirmed) {
        Log::Warning("TQUserData: resetting every statistic needs to be confirmed; nothing was reset");
        return false;
    }
    if (GameIsSaving()) {
        Log::Warning("TQUserData: the game is being saved; the statistics were not reset");
        return false;
    }
    // If the store refuses, the local score is left as it was.
    if (!StoreClient::ResetAllStats(true)) return false;
    // Goes through the normal setter so that the board gets the 0 and reads already under way are
    // discarded.
    SetScoreToLeaderboard(0);
    StoreClient::StoreStats();
    GetMySteamStats();
    return true;
}

bool TQUserData::RemoveAllAchievement(bool confirmed) {
    if (!isConnectSteam) return false;
    return ResetAllStats(confirmed);
}

std::string TQUserData::GetSteamAuthTicket() {
    const std::vector<std::uint8_t> ticket = StoreClient::GetAuthTicket();
    std::string hex;
    for (std::uint8_t b : ticket) {
        // Two hex digits and the closing zero; a byte of 10 becomes 0A, so each byte takes exactly
        // two characters.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", b);
        hex += digits;
    }
    hTicket = hex;
    return hex;
}

// Turns 8-bit RGBA rows into floats from 0 to 1 and flips the picture top to bottom. A size that
// is not positive, or fewer than width * height * 4 bytes, gives an empty picture.
NameContainer_Picture TQUserData::Covert(int width, int height, const std::vector<std::uint8_t>& rgba) {
    NameContainer_Picture picture;
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c) {
                const size_t from = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c);
                // In a 2 by 2 picture the first pixel is read from index 0 and written to index 8,
                // the start of the last row.
                const size_t to = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c);
                picture.rgba[to] = static_cast<float>(rgba[from]) / 255.0f;
            }
    return picture;
}

void TQUserData::UpdateMyAvatar() {
    StoreClient::GetLargeAvatar(StoreClient::GetUserId(), [this](bool ok, StoreClient::Avatar avatar) {
        if (ok) userStats->steamAvatar = Covert(avatar.width, avatar.height, avatar.rgba);
    });
}

// Runs three requests in turn: find the board, read its top, read the player's row. Each path
// calls done once. A board that is not found gives an empty record without an error text.
void TQUserData::GetLeaderBoard(SteamLeaderboardID id, std::function<void(LeaderBoardInfo, std::string)> done) {
    const std::string board = id == SteamLeaderboardID::playerRank ? kBoardName : "";
    StoreClient::FindLeaderboard(board, [board, done](bool found) {
        if (!found) {
            Log::Info("Hiç veri yok!");
            done(LeaderBoardInfo{}, std::string());
            return;
        }
        StoreClient::DownloadTopEntries(board, 1, kTopEntries, [board, done](bool ok, std::vector<StoreClient::LeaderboardEntry> top) {
            if (!ok) {
                done(LeaderBoardInfo{}, "the top of the board could not be read");
                return;
            }
            LeaderBoardInfo info;
            for (const StoreClient::LeaderboardEntry& e : top) {
                // The other players get an empty avatar; only the player's own entry below is
                // given a picture.
                info.players.push_back({e.globalRank, e.score, e.name, {}});
                Log::Info(std::to_string(e.globalRank) + "-" + e.name + "-" + std::to_string(e.score));
            }
            StoreClient::DownloadEntriesAroundUser(board, 0, 0, [info, done](bool mineOk, std::vector<StoreClient::LeaderboardEntry> mine) mutable {
                if (!mineOk) {
                    // The top list that was already read is still handed over along with the
                    // error.
                    done(std::move(info), "the player's entry could not be read");
                    return;
                }
                if (!mine.empty()) {
                    const StoreClient::LeaderboardEntry& e = mine.front();
                    info.myInfo = {e.globalRank, e.score, e.name, NameContainer::Shared().steamAvatar};
                    Log::Info("MY DATA " + std::to_string(e.globalRank) + "-" + e.name + "-" + std::to_string(e.score));
                }
                done(std::move(info), std::string());
            });
        });
    });
}
