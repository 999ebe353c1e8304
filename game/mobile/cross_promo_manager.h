#pragma once
// The game's own promotion of other games: cards (data/mobile/cross_promos.json) shown as a
// full-screen dialog in place of an ad that is not available, one at a time, in turn. The "Get"
// button opens the store page of the card's package id, which must look like a package id
// (letters, digits, underscores, dots) before it becomes an https address; it never reaches a shell.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

class GameObject;

struct CrossPromoCreater {
    std::string sprite_Icon, sprite_BG, sprite_Promo;  // pictures under data/mobile/
    std::string game_Title, game_Discription;
    std::string bundle_Id, ios_GameID;
    bool isRewarded = false;
};

class CrossPromoManager : public Component {
public:
    static inline CrossPromoManager* instance = nullptr;
    static inline int seq_CrossPromo = 0;
    std::vector<CrossPromoCreater> crossPromos;
    GameObject* CPObbject = nullptr;
    bool isRewarded = false;

    void ShowCrossPromo(bool rewarded);
    void ShowCrossPromotion(bool rewarded) { ShowCrossPromo(rewarded); }
    void DestroyCrossPromotion();
    // Appends every shipped card (data/mobile/cross_promos.json); nothing in the game calls it.
    void FetchCrossPromos();
    // The close button: a rewarded dialog grants the reward; otherwise the closed format is told.
    void CloseAd();
    const std::vector<CrossPromoCreater>& GetCrossPromotions() const { return crossPromos; }

    static bool IsPackageId(const std::string& id);
    // The store page of a checked package id; false (logged) for anything else.
    static bool OpenStorePage(const std::string& packageId);
    static std::vector<CrossPromoCreater> LoadShippedCards();

protected:
    void Awake() override;
    void OnDestroy() override;
};
