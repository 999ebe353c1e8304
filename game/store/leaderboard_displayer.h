#pragma once
// The leaderboard screen: the best players of the store's board with their rank classes, the
// player's own row, a waiting sign while the store answers and a no-data sign (with the error, when
// the request failed) so the screen never hangs. And the player's store profile.

#include <array>
#include <string>
#include <vector>

#include "game/store/steam_achievement_id.h"
#include "game/store/tq_user_data.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Button;
class Image;
class Text;

class LeaderBoardSlot : public Component {
public:
    Ref<Text> indexText, classText, playerNameText, pointText;
    Ref<Image> avatarBar;
    std::array<Color, 5> levels{Color(1, 0.84f, 0), Color(0.8f, 0.8f, 0.85f), Color(0.8f, 0.5f, 0.2f),
                                Color(0.4f, 0.7f, 1), Color(0.75f, 0.75f, 0.75f)};

    void InitMe(int rank, const std::string& className, const std::string& name, const std::string& score,
                const NameContainer_Picture* picture);
    void Init(int rank, const std::string& className, const std::string& name, const std::string& score) {
        InitMe(rank, className, name, score, nullptr);
    }
};

class TQ_LeaderboardDisplayer : public Component {
public:
    SteamLeaderboardID id = SteamLeaderboardID::playerRank;
    std::vector<Ref<LeaderBoardSlot>> slots;
    Ref<LeaderBoardSlot> mySlot;
    Ref<GameObject> slotParent, refeshBttn, waitingData, errorData;
    Ref<Text> errorText;
    std::array<std::string, 5> levels;  // the class names

    // 1 for rank 1, 2 for 2-3, 3 for 4-10, 4 for 11-20, else 5.
    static int ClassOf(int rank);
    std::string GetMyClass(int rank) const;
    void RefeshData();
    void UpdateSlots(const LeaderBoardInfo& info, const std::string& error = {});

protected:
    void OnEnable() override { RefeshData(); }
};

class GetSteamProfile : public Component {
public:
    Ref<Image> picture;
    Ref<Text> nameText, statsText, achievementsText;

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

// A few facts of the machine, for support questions.
class FindUserPCData : public Component {
public:
    int graphicsMemorySize = 0;  // MB; 0 when unknown
    int graphicsShaderLevel = 0;
    int processorCount = 0;
    int systemMemorySize = 0;  // MB

    void Find();

protected:
    void Start() override { Find(); }
};
