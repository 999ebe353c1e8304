#pragma once
// The guided first day of a new game: a list of steps (clear the trash, repair the sign, take the
// bus, buy a car, put it up for sale, open the office, wait for and sell to a customer, sleep).
// The manager shows the running step's title and text with its progress, prepares the town for
// each step (walls, colliders, waypoints, the clock), counts the completions the rest of the game
// reports through EventManager::InteractTutorialItem, and moves on. Its one saved trace is
// GameData::isTutorialDone, which any save sets.

#include <string>
#include <string_view>
#include <vector>

#include "game/frame/i_saveable.h"
#include "game/player/tutorial_id.h"
#include "platform/core/component.h"
#include "platform/core/localization.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/seam.h"

class AudioSource;
class Collider;
class CustomerManager;
class GameObject;
class Office;
class Tablet_PostPanel;
class Text;
class Transform;
class VerticalLayoutGroup;
class WaypointManager;

struct TutorialManager_TutorialItem {
    using TutorialID = TutorialManager_TutorialID;

    TutorialID id = TutorialID::None;
    std::string title;  // from the localisation
    std::string desc;
    int totalCount = 1;
    int currentCount = 0;
    bool showCount = true;

    bool IsDoneTutorial() const { return currentCount >= totalCount; }
};

// Calls into the phone layer, filled at boot (the desktop answers them with nothing).
struct TutorialSeams {
    // Starts the store's review flow; false when the build has no review manager.
    static inline Seam<bool()> ShowRateMenu{"TutorialSeams::ShowRateMenu"};

    static void Reset() { ShowRateMenu.Reset(); }
};

class TutorialManager : public Component, public SavedManager<"Tutorial"> {
public:
    using TutorialID = TutorialManager_TutorialID;
    using TutorialItem = TutorialManager_TutorialItem;

    static constexpr float kWakeUpSeconds = 10;
    static constexpr float kCustomerSeconds = 10;
    static constexpr float kEndingSeconds = 40;
    static constexpr float kLayoutRebuildSeconds = 0.2f;
    static constexpr float kTutorialVisitHour = 7;

    // Developer switch (--skip-tutorial, and the headless scene tests): a new game starts with the
    // tutorial done, the day running and every door and collider as in a continued game.
    static inline bool skipTutorial = false;

    bool isTutorial = false;
    int tutorialIndex = -1;
    std::vector<TutorialItem> tutorials;  // in the order they are played
    Ref<GameObject> tutorialPanel;
    Ref<Text> tutorialTitleText;
    Ref<Text> tutorialText;
    Ref<Office> office;
    Ref<GameObject> bedPos;  // waypoint targets
    Ref<GameObject> officePos;
    Ref<GameObject> busStationPos;
    Ref<WaypointManager> wayPointManager;
    Ref<AudioSource> source;
    Ref<GameObject> tutorialWakeUp;
    Ref<GameObject> tutColliders;
    Ref<Collider> doorCollider;
    Ref<Collider> computer;
    Ref<GameObject> dontSellButton;
    Ref<GameObject> blackMarketMan;
    bool isEditor = false;
    Ref<Tablet_PostPanel> tabletPanel;
    Ref<VerticalLayoutGroup> verticalLayoutGroup;
    // Who brings the first customers.
    Ref<CustomerManager> customerManager;

    // ISaveable
    void Save(GameData& gameData) override;
    void Load(GameData& gameData) override;

    // The new-game road of the game saver.
    void InitTutorial();
    void StartNewGameTut();
    void StartTutorial();

    void InteractTutorialItem(TutorialID id);
    void UpdateText();
    void UpdateTutorialPanel();
    void NextTutorial();

    // Fills the clock's and the sale's question whether the tutorial runs.
    static void LinkSeams();

    // The running step, or null while none runs.
    const TutorialItem* Current() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckTutorial();
    void SetupTutorial();
    void DoneTutorials();
    void EndOfStep(TutorialID id);
    void SetWaypoint(GameObject* target, int waypointId);
    void SpawnTutorialCustomers();
    void StartDayWithoutTutorial();
    void ListenToLanguage();
    Routine WakeUp();
    Routine SpawnCustomer();
    Routine Ending();
    Routine UpdateAgain();

    Localization::ListenerId languageListener_{};
    bool listening_ = false;
};
