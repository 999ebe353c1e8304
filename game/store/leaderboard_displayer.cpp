/*
 * Fills the leaderboard's rows and the profile page from store data, and reads a few facts of the
 * machine. Enabling the board runs RefeshData, which puts up the waiting sign and asks the store;
 * the answer goes to UpdateSlots, which swaps the signs and hands each player to a row. A rank's
 * class picks both the class name, kept by the board, and the text colour, kept by the row. The
 * profile takes its name and counts from NameContainer::Shared as they stand when Refresh runs.
 */
#include "game/store/leaderboard_displayer.h"

#include <sys/sysinfo.h>
#include <thread>

#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {
void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}
}  // namespace

void LeaderBoardSlot::InitMe(int rank, const std::string& className, const std::string& name, const std::string& score,
                             const NameContainer_Picture* picture) {
    if (Text* t = indexText.get()) t->text = "#" + std::to_string(rank);
    if (Text* t = classText.get()) {
        t->text = className;
        // The colours run in the same order as the board's class names, so both use class minus
        // one: rank 15 is class 4, index 3.
        t->color = levels[static_cast<size_t>(TQ_LeaderboardDisplayer::ClassOf(rank) - 1)];
    }
    if (Text* t = playerNameText.get()) t->text = name;
    if (Text* t = pointText.get()) t->text = score;
    // The window draws no pictures yet: the bar takes the avatar's middle colour.
    if (Image* bar = avatarBar.get(); bar && picture && !picture->empty()) {
        // Index of the middle pixel's first float, at four floats a pixel. A picture 4 wide and 2
        // high gives (1 * 4 + 2) * 4 = 24, so floats 24 to 27 of its 32 are read.
        const size_t mid = (static_cast<size_t>(picture->height / 2) * static_cast<size_t>(picture->width) +
                            static_cast<size_t>(picture->width / 2)) * 4;
        bar->color = Color(picture->rgba[mid], picture->rgba[mid + 1], picture->rgba[mid + 2], picture->rgba[mid + 3]);
    }
}

// Every rank gets a class from 1 to 5, zero and negative ones falling through to 5, so class minus
// one always fits the five-entry arrays.
int TQ_LeaderboardDisplayer::ClassOf(int rank) {
    if (rank == 1) return 1;
    if (rank == 2 || rank == 3) return 2;
    if (rank >= 4 && rank <= 10) return 3;
    if (rank >= 11 && rank <= 20) return 4;
    return 5;
}

std::string TQ_LeaderboardDisplayer::GetMyClass(int rank) const { return levels[static_cast<size_t>(ClassOf(rank) - 1)]; }

void TQ_LeaderboardDisplayer::RefeshData() {
    // Read again on each refresh, and before any path to UpdateSlots, because GetMyClass takes the
    // names from here.
    for (int i = 0; i < 5; ++i) levels[static_cast<size_t>(i)] = Localization::Get("ui_leaderboard_level" + std::to_string(i + 1));
    Show(waitingData, true);
    Show(slotParent, false);
    Show(refeshBttn, false);
    Show(errorData, false);
    if (LeaderBoardSlot* mine = mySlot.get()) mine->gameObject()->SetActive(false);
    TQUserData* store = TQUserData::Instance;
    if (!store || !store->isConnectSteam) {
        // An empty list with an error takes the same path as a failed request: the waiting sign
        // goes, the button returns and the message shows.
        UpdateSlots(LeaderBoardInfo{}, Localization::Get("ui_leaderboard_notConnected"));
        return;
    }
    // The answer may come after this component is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    const Ref<TQ_LeaderboardDisplayer> self(this);
    store->GetLeaderBoard(id, [self](LeaderBoardInfo info, std::string error) {
        if (TQ_LeaderboardDisplayer* d = self.get()) d->UpdateSlots(info, error);
    });
}

void TQ_LeaderboardDisplayer::UpdateSlots(const LeaderBoardInfo& info, const std::string& error) {
    Show(waitingData, false);
    // The refresh button always comes back, so a failed read can be tried again.
    Show(refeshBttn, true);
    // An error that comes with players shows the sign and still fills the rows below; an empty
    // list without an error gets the no-data text.
    if (info.players.empty() || !error.empty()) {
        Show(errorData, true);
        if (Text* t = errorText.get()) t->text = error.empty() ? Localization::Get("ui_leaderboard_noData") : error;
    }
    // The row parent and the player's own row stay hidden here, as RefeshData left them.
    if (info.players.empty()) return;
    Show(slotParent, true);
    for (size_t i = 0; i < slots.size(); ++i) {
        LeaderBoardSlot* slot = slots[i].get();
        if (!slot) continue;
        // Rows beyond the list are switched off, and players beyond the rows are dropped: with 10
        // rows and 7 players, the last 3 rows go dark.
        const bool has = i < info.players.size();
        slot->gameObject()->SetActive(has);
        if (!has) continue;
        const LeaderBoardPlayer& p = info.players[i];
        slot->InitMe(p.rank, GetMyClass(p.rank), p.playerName, TQHelper::GetFormat(static_cast<float>(p.score)), &p.playerAvatar);
    }
    if (LeaderBoardSlot* mine = mySlot.get()) {
        // A rank of 0 or less counts as not on the board, so the own row is hidden.
        const bool found = info.myInfo.rank > 0;
        mine->gameObject()->SetActive(found);
        if (found)
            mine->InitMe(info.myInfo.rank, GetMyClass(info.myInfo.rank), info.myInfo.playerName,
                         TQHelper::GetFormat(static_cast<float>(info.myInfo.score)), &info.myInfo.playerAvatar);
    }
}

void GetSteamProfile::Refresh() {
    const NameContainer& names = NameContainer::Shared();
    if (Text* t = nameText.get()) t->text = names.steamName.empty() ? Localization::Get("ui_profile_notConnected") : names.steamName;
    if (Image* p = picture.get(); p && !names.steamAvatar.empty()) {
        const auto& px = names.steamAvatar.rgba;
        // Takes the first pixel, which lies in the bottom row, and forces full opacity whatever
        // the avatar's alpha.
        p->color = Color(px[0], px[1], px[2], 1);
    }
    if (Text* t = statsText.get()) {
        t->text = Localization::Get("ui_profile_sold") + " " + std::to_string(names.soldCarCount) + "\n" +
                  Localization::Get("ui_profile_bought") + " " + std::to_string(names.boughtCarCount) + "\n" +
                  Localization::Get("ui_profile_repaired") + " " + std::to_string(names.repairCarCount) + "\n" +
                  Localization::Get("ui_profile_races") + " " + std::to_string(names.dragRaceTotalRace) + "\n" +
                  Localization::Get("ui_profile_score") + " " + std::to_string(names.steamLeaderboardScore);
    }
    if (Text* t = achievementsText.get()) {
        int unlocked = 0;
        std::string names_;
        for (size_t i = 0; i < kSteamAchievementNames.size(); ++i) {
            // The index doubles as the achievement's id, so kSteamAchievementNames must keep the
            // order of the enum's values.
            const auto id = static_cast<SteamAchievementID>(i);
            if (!TQUserData::HasAchievement(id)) continue;
            ++unlocked;
            // Only the first eight names are listed, but all are counted: 12 unlocked shows 12 in
            // the total and eight names.
            if (unlocked <= 8) names_ += (names_.empty() ? "" : ", ") + Localization::Get("achievement_" + std::string(kSteamAchievementNames[i]));
        }
        t->text = Localization::Get("ui_profile_achievements") + " " + std::to_string(unlocked) + "/" +
                  std::to_string(kSteamAchievementNames.size()) + (names_.empty() ? "" : "\n" + names_);
    }
}

void FindUserPCData::Find() {
    processorCount = static_cast<int>(std::thread::hardware_concurrency());
    struct sysinfo info {};
    // totalram counts blocks of mem_unit bytes; it is widened to 64 bits before multiplying so
    // that the byte count fits. 2097152 blocks of 4096 bytes give 8192 MB. If the call fails, the
    // old value stays.
    if (sysinfo(&info) == 0)
        systemMemorySize = static_cast<int>(static_cast<unsigned long long>(info.totalram) * info.mem_unit / (1024 * 1024));
    // The graphics driver is asked by the window when there is one; headless it stays unknown.
    graphicsMemorySize = 0;
    graphicsShaderLevel = 0;
}
