/*
 * Keeps a player's statistics, achievements and score in memory and answers store requests from
 * them. Init must succeed first: it loads the settings and the saved data, and until then calls
 * fail or report empty values. Changes to statistics and achievements stay in memory until
 * StoreStats or a score upload writes the whole data set. Requests with a callback work out their
 * answer at once but queue its delivery, which happens when RunCallbacks is called. All of it
 * shares one state object without locks, so it must stay on one thread.
 */
#include "platform/services/store_client.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace {

// The one board that exists; requests for another name are answered as failed.
constexpr const char* kBoard = "playerRank";

// What the store keeps for the player.
struct StoreData {
    std::map<std::string, int> stats;
    std::vector<std::string> achievements;
    std::map<std::string, int> scores;  // board -> the player's score

    template <class V>
    void Fields(V& v) {
        v("stats", stats);
        v("achievements", achievements);
        v("scores", scores);
    }
};

// Empty optionals mean not read yet. That lets Init load each part once and keep it when the
// client is stopped and started again.
struct StoreState {
    std::optional<StoreClient::Settings> settings;
    std::optional<StoreData> data;
    bool running = false;
    std::deque<std::function<void()>> pending;
};

StoreState& State() {
    static StoreState state;
    return state;
}

// Guards the dereferences of settings and data below; KnowsStat, KnowsAchievement, Board and
// WriteData do not check for themselves.
bool Running() { return State().running && State().settings && State().data; }

bool KnowsStat(const std::string& name) {
    const auto& names = State().settings->stats;
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool KnowsAchievement(const std::string& name) {
    const auto& names = State().settings->achievements;
    return std::find(names.begin(), names.end(), name) != names.end();
}

StoreData ReadData() {
    StoreData data;
    const std::filesystem::path file = StoreClient::DataFile();
    if (!Files::Exists(file)) return data;
    // Stays as the reason when the file cannot be read at all; a parse failure is given the same
    // string to fill in.
    std::string error = "cannot read the file";
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text || !FromJsonText(*text, data, &error, file.string())) {
        // Kept aside rather than written over: the player's progress is in it.
        const auto aside = Files::MoveAside(file);
        Log::Error("StoreClient: " + file.string() + " is not usable (" + error + "); it is kept as " +
                   (aside ? aside->string() : std::string("it was")) + " and the store starts afresh");
        // A fresh object, not data, which a failed parse may have filled in part.
        return StoreData{};
    }
    return data;
}

bool WriteData() {
    if (!Files::WriteAll(StoreClient::DataFile(), ToJsonText(*State().data, 2))) {
        Log::Error("StoreClient: the store's data could not be written");
        return false;
    }
    return true;
}

void Later(std::function<void()> fn) { State().pending.push_back(std::move(fn)); }

// The board sorted best first (ties keep the player after those listed before it).
std::vector<StoreClient::LeaderboardEntry> Board() {
    std::vector<StoreClient::LeaderboardEntry> rows;
    const StoreState& s = State();
    std::uint64_t id = 1000;
    // The other players get ids from 1001 up in the order of the settings, well away from
    // kPlayerId, by which the player's own row is found.
    for (const StoreClient::BoardEntry& e : s.settings->leaderboard) rows.push_back({0, e.score, e.name, ++id});
    const auto mine = s.data->scores.find(kBoard);
    // Without an uploaded score the player has no row at all, rather than one with 0.
    if (mine != s.data->scores.end()) rows.push_back({0, mine->second, s.settings->playerName, StoreClient::kPlayerId});
    // Stability is what keeps ties in order: with others at 120 and 80 and the player also at 80,
    // the player comes third. Ranks are positions, so equal scores still get different ranks.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    for (size_t i = 0; i < rows.size(); ++i) rows[i].globalRank = static_cast<int>(i) + 1;
    return rows;
}

}  // namespace

std::filesystem::path StoreClient::DataFile() { return Application::persistentDataPath() / "StoreData.json"; }

StoreClient::Settings StoreClient::ReadSettings(const std::filesystem::path& file) {
    Settings settings;
    if (!Files::Exists(file)) return settings;
    std::string error = "cannot read the file";
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text || !FromJsonText(*text, settings, &error, file.string())) {
        Log::Error("StoreClient: " + file.string() + " is not usable (" + error +
                   "); the store counts as not connected");
        return Settings{};
    }
    return settings;
}

bool StoreClient::Init() {
    StoreState& s = State();
    if (!s.settings) {
        const std::filesystem::path own = Application::persistentDataPath() / "StoreSettings.json";
        // The player's own file replaces the shipped one entirely; the two are not merged, and
        // fields it leaves out do not come from the shipped file.
        s.settings = ReadSettings(Files::Exists(own) ? own : Application::contentPath() / "services" / "store.json");
    }
    s.running = s.settings->connected;
    if (!s.running) {
        Log::Info("StoreClient: no store is running; not connected");
        return false;
    }
    // Data already in memory is kept, so changes not yet written survive a Shutdown followed by
    // Init.
    if (!s.data) s.data = ReadData();
    return true;
}

bool StoreClient::IsRunning() { return State().running; }

std::string StoreClient::GetPersonaName() {
    const StoreState& s = State();
    return s.running && s.settings ? s.settings->playerName : std::string();
}

std::uint64_t StoreClient::GetUserId() { return Running() ? kPlayerId : 0; }

bool StoreClient::GetStat(const std::string& name, int& value) {
    if (!Running() || !KnowsStat(name)) return false;
    const auto& stats = State().data->stats;
    const auto it = stats.find(name);
    // A statistic the store knows but the player has never set reads as 0 and still counts as
    // success.
    value = it == stats.end() ? 0 : it->second;
    return true;
}

bool StoreClient::SetStat(const std::string& name, int value) {
    // Unknown names are refused here, so a misspelt statistic never enters the saved data.
    if (!Running() || !KnowsStat(name)) return false;
    State().data->stats[name] = value;
    return true;
}

bool StoreClient::AddStat(const std::string& name, int amount) {
    int value = 0;
    if (!GetStat(name, value)) return false;
    // A counter stops at the top rather than wrapping round to a negative number.
    const long long sum = static_cast<long long>(value) + amount;
    State().data->stats[name] = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    return true;
}

bool StoreClient::StoreStats() {
    if (!Running()) return false;
    StoreData& d = *State().data;
    for (const AchievementRule& rule : State().settings->achievementRules) {
        const auto it = d.stats.find(rule.stat);
        // A rule needs a stored value, so a statistic never set does not meet even a threshold of
        // 0. With atLeast 1, a stored 1 unlocks. The name must be in the settings' list and not
        // already earned, which prevents duplicates.
        if (it != d.stats.end() && it->second >= rule.atLeast && KnowsAchievement(rule.name) &&
            std::find(d.achievements.begin(), d.achievements.end(), rule.name) == d.achievements.end())
            d.achievements.push_back(rule.name);
    }
    return WriteData();
}

bool StoreClient::ResetAllStats(bool achievementsToo) {
    if (!Running()) return false;
    // Scores stay, and the file keeps the old values until the next write. With achievementsToo
    // false, earned achievements remain although the statistics behind them are gone.
    State().data->stats.clear();
    if (achievementsToo) State().data->achievements.clear();
    return true;
}

int StoreClient::GetNumAchievements() { return Running() ? static_cast<int>(State().settings->achievements.size()) : 0; }

std::string StoreClient::GetAchievementName(int index) {
    if (!Running() || index < 0 || index >= GetNumAchievements()) return {};
    return State().settings->achievements[static_cast<size_t>(index)];
}

bool StoreClient::GetAchievement(const std::string& name, bool& achieved) {
    if (!Running() || !KnowsAchievement(name)) return false;
    const auto& got = State().data->achievements;
    achieved = std::find(got.begin(), got.end(), name) != got.end();
    return true;
}

bool StoreClient::SetAchievement(const std::string& name) {
    bool achieved = false;
    if (!GetAchievement(name, achieved)) return false;
    // Added only when missing, so a repeated call succeeds without a second entry. As with
    // SetStat, nothing is written yet.
    if (!achieved) State().data->achievements.push_back(name);
    return true;
}

void StoreClient::FindLeaderboard(const std::string& name, std::function<void(bool)> done) {
    const bool found = Running() && name == kBoard;
    // The answer is fixed when the request is made; stopping and restarting before delivery does
    // not change it, though Shutdown drops it.
    Later([done = std::move(done), found] { done(found); });
}

void StoreClient::DownloadTopEntries(const std::string& board, int first, int last,
                                     std::function<void(bool, std::vector<LeaderboardEntry>)> done) {
    std::vector<LeaderboardEntry> rows;
    const bool ok = Running() && board == kBoard;
    if (ok)
        for (const LeaderboardEntry& e : Board())
            if (e.globalRank >= first && e.globalRank <= last) rows.push_back(e);
    // The lambda is mutable so that it can move the rows out, which is fine because each queued
    // answer runs once.
    Later([done = std::move(done), ok, rows = std::move(rows)]() mutable { done(ok, std::move(rows)); });
}

void StoreClient::DownloadEntriesAroundUser(const std::string& board, int before, int after,
                                            std::function<void(bool, std::vector<LeaderboardEntry>)> done) {
    std::vector<LeaderboardEntry> rows;
    const bool ok = Running() && board == kBoard;
    if (ok) {
        const std::vector<LeaderboardEntry> all = Board();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].userId != kPlayerId) continue;
            // Unsigned subtraction would wrap below zero, so the start is held at 0, and negative
            // counts are taken as 0. With five rows, the player at index 3, before 1 and after 5,
            // lo is 2 and hi is 4, giving three rows.
            const size_t lo = i >= static_cast<size_t>(std::max(before, 0)) ? i - static_cast<size_t>(std::max(before, 0)) : 0;
            const size_t hi = std::min(all.size() - 1, i + static_cast<size_t>(std::max(after, 0)));
            // The +1 turns the inclusive hi into the exclusive end that assign expects. If the
            // player has no score this line is never reached, and the answer is a success with no
            // rows.
            rows.assign(all.begin() + static_cast<long>(lo), all.begin() + static_cast<long>(hi) + 1);
        }
    }
    Later([done = std::move(done), ok, rows = std::move(rows)]() mutable { done(ok, std::move(rows)); });
}

void StoreClient::UploadScoreForced(const std::string& board, int score, std::function<void(bool)> done) {
    const bool ok = Running() && board == kBoard;
    if (ok) {
        // Replaces the old score even when that was higher. The write that follows also saves any
        // statistics and achievements still only in memory.
        State().data->scores[board] = score;
        WriteData();
    }
    Later([done = std::move(done), ok] {
        // An empty callback is accepted here, for callers that do not need the answer.
        if (done) done(ok);
    });
}

void StoreClient::GetLargeAvatar(std::uint64_t userId, std::function<void(bool, Avatar)> done) {
    Avatar avatar;
    const bool ok = Running() && userId != 0;
    if (ok) {
        // A plain picture coloured after the user's id: the store's avatars are not on this machine.
        avatar.width = avatar.height = 8;
        avatar.rgba.resize(8 * 8 * 4);
        for (size_t i = 0; i < avatar.rgba.size(); i += 4) {
            avatar.rgba[i] = static_cast<std::uint8_t>(userId * 37);
            // Adding the byte offset, 0 to 252 in steps of 4, makes green change from pixel to
            // pixel, while red and blue stay constant for a user. The casts keep the low 8 bits.
            avatar.rgba[i + 1] = static_cast<std::uint8_t>(userId * 91 + i);
            avatar.rgba[i + 2] = static_cast<std::uint8_t>(userId * 13);
            avatar.rgba[i + 3] = 255;
        }
    }
    Later([done = std::move(done), ok, avatar = std::move(avatar)]() mutable { done(ok, std::move(avatar)); });
}

std::vector<std::uint8_t> StoreClient::GetAuthTicket() {
    if (!Running()) return {};
    std::vector<std::uint8_t> ticket(16);
    // The seed is constant, so every call gives the same 16 bytes. The multiplication wraps at 64
    // bits, and each byte is the top one of the new state.
    std::uint64_t x = kPlayerId;
    for (std::uint8_t& b : ticket) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        b = static_cast<std::uint8_t>(x >> 56);
    }
    return ticket;
}

void StoreClient::RunCallbacks() {
    // Answers made while answering wait for the next call, as a store's would.
    std::deque<std::function<void()>> now;
    // Swapping empties the shared queue before anything runs, so a callback can add requests
    // without disturbing this loop. Shutdown called from a callback clears only later requests;
    // the batch taken here still finishes.
    now.swap(State().pending);
    for (std::function<void()>& fn : now) fn();
}

int StoreClient::PendingCallbacks() { return static_cast<int>(State().pending.size()); }

void StoreClient::Shutdown() {
    State().running = false;
    // Dropped callbacks are never called, not even with a failure. Nothing is written either, so
    // call StoreStats first to keep recent changes on disk.
    State().pending.clear();
}

void StoreClient::SetSettings(const Settings& settings) {
    // Init sees a setting already present and does not read the files. Loaded data stays in place;
    // Reset is what clears it.
    State().settings = settings;
    State().running = false;
}

void StoreClient::Reset() { State() = StoreState{}; }
