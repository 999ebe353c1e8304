#pragma once
// Loads the saved game when the town starts and saves it on request. The saveable managers are
// called one at a time in a fixed order; the saver waits while one reports it is busy. After
// loading it takes the new-game road (tutorial start point, first day) or the continue road (the
// saved position, or the bed when there is none; the day resumes).
//
// Saves never overlap and never run while loading: a request while one runs is kept and run once
// it ends, a request while loading runs when loading is done, and the requests of one frame make
// one save (it starts at the end of the frame). A manager still busy after busyTimeout seconds is
// logged as an error and the saver goes on with the next one.
//
// The saving indicator also tells the player what went wrong: a save that could not be written
// ("the game was not saved"), and after loading, a save that could not be read (the game went on
// from the backup, or anew).

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/frame/game_data.h"
#include "game/frame/i_saveable.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class GameManager;
class SkillManager;
class TimeManager;
class Office;
class TaxManager;
class BankManager;
class PlayerInventory;
class DecorationManager;
class TutorialManager;

class GameSaver : public Component {
public:
    GameData data;
    Ref<GameObject> player;
    Ref<Office> office;
    Ref<GameManager> gameManager;
    Ref<TaxManager> taxManager;
    Ref<BankManager> bankManager;
    Ref<PlayerInventory> playerInventory;
    Ref<SkillManager> skillManager;
    Ref<TutorialManager> tutorialManager;
    Ref<DecorationManager> decorationManager;
    Ref<TimeManager> timeManager;
    std::vector<ISaveable*> saveables;  // in loading and saving order
    bool isLoading = false;
    bool isSaving = false;
    bool isEditor = false;  // design-time: always the new-game road
    std::string currentLoadName;
    Ref<GameObject> savePanel;
    Ref<GameObject> playerTutorialSP;

    // Set by the scene builder from the town's data.
    float busyTimeout = 30;  // real seconds
    // A saved position outside this box (a damaged save, a changed town) counts as no position.
    bool hasTownBounds = false;
    glm::vec3 townMin{0.0f};
    glm::vec3 townMax{0.0f};

    void SaveGame();
    void LoadGame();
    void RemoveData();
    // The game is closing during play: saves as the autosave would, but also while the player
    // drives or sits (the last walking position is stored, as for a race). True when a save is
    // under way that the caller waits for (saveRunning()); false while loading (nothing new yet).
    bool SaveBeforeQuit();
    bool saveRunning() const { return isSaving || savePending_; }
    // The last save that ended wrote its file.
    bool lastSaveWritten() const { return lastSaveWritten_; }

    // Real seconds a notice stays on the saving indicator.
    static constexpr float kNoticeSeconds = 6;

    // A save was asked for and waits for the current save or for loading to end.
    bool savePending() const { return savePending_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    struct Slot {
        ISaveable* saveable = nullptr;
        Ref<Component> owner;
        std::string dataID;
    };

    Routine Loading();
    Routine Saving();
    void FetchManagers();
    void AddSaveable(ISaveable* saveable, Component* owner, const char* dataID);
    void NewGameRoad();
    void ContinueRoad();
    bool PlaceAtBed();
    void PlacePlayer(const glm::vec3& position, const glm::quat* rotation);
    bool InsideTown(const glm::vec3& position) const;
    static void SetInputMode(int inputType);
    void ShowNotice(const std::string& text);
    Routine NoticeShown();
    void StopNotice();
    void SetIndicatorText(const std::string& text);

    std::vector<Slot> slots_;
    bool savePending_ = false;
    bool saveStarted_ = false;  // the running save has read the managers: a new request needs another
    bool isNewGame_ = false;
    bool lastSaveWritten_ = true;
    RoutineId noticeRoutine_ = 0;
    std::string savingText_;  // the indicator's own text, taken before a notice replaces it
};
