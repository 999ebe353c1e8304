/*
 * Coordinates loading and saving of the whole game through coroutines that visit the saveable
 * managers one by one and share a single GameData record. Start looks the managers up, LoadGame
 * reads the record and builds the slot list, and Loading feeds each manager before placing the
 * player. Saving walks the same slots, lets each manager write its part into the record, and then
 * writes the file. The flags isLoading, isSaving, saveStarted_ and savePending_ decide whether a
 * request starts, joins or follows a save. The save panel doubles as a display for notices.
 */
#include "game/frame/game_saver.h"

#include <cmath>
#include <cstdio>

#include "game/frame/event_manager.h"
#include "game/frame/game_manager.h"
#include "game/business/bank_manager.h"
#include "game/business/bed.h"
#include "game/business/office.h"
#include "game/business/tax_manager.h"
#include "game/player/tutorial_manager.h"
#include "game/business/decoration_manager.h"
#include "game/player/player_inventory.h"
#include "game/frame/save_manager.h"
#include "game/frame/scene_loader.h"
#include "game/frame/skill_manager.h"
#include "game/frame/time_manager.h"
#include "game/frame/time_seams.h"
#include "game/frame/tq_helper.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/widgets/text.h"
#include "platform/physics/character_body.h"

namespace {

std::string Milestone(std::string_view text) { return TQHelper::Color(TQHelper::Bold(text), "green"); }

std::string PositionText(const glm::vec3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

// %g drops trailing zeros, so a timeout of 30 reads "30" and 0.5 reads "0.5".
std::string Seconds(float s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", s);
    return text;
}

}  // namespace

void GameSaver::OnEnable() {
    EventManager::GameSaver.Add(this, [this] { return this; });
}

void GameSaver::OnDisable() {
    EventManager::GameSaver.Remove(this);
    // Its routines have stopped: a save cut short must not block the next one.
    isSaving = false;
    saveStarted_ = false;
    noticeRoutine_ = 0;
    // The routine that would have put the indicator's own text back no longer runs, so it is
    // restored here.
    if (!savingText_.empty()) SetIndicatorText(savingText_);
    if (GameObject* panel = savePanel.get()) panel->SetActive(false);
}

void GameSaver::Start() {
    SetInputMode(TimeSeams::kInputSleep);
    // Has to come before LoadGame, which builds its slots from the references filled here.
    FetchManagers();
    LoadGame();
}

// A lookup without a provider answers null, which AddSaveable later logs and skips. The player is
// a reference held by the hub, not a lookup, so it is copied without Invoke.
void GameSaver::FetchManagers() {
    office = EventManager::OfficeEvents.Office.Invoke();
    gameManager = EventManager::GameManager.Invoke();
    taxManager = EventManager::TaxEvents.TaxManager.Invoke();
    bankManager = EventManager::BankManager.Invoke();
    playerInventory = EventManager::PlayerEvents.Inventory.Invoke();
    skillManager = EventManager::SkillEvents.SkillManager.Invoke();
    tutorialManager = EventManager::TutorialManager.Invoke();
    decorationManager = EventManager::DecorationManager.Invoke();
    timeManager = EventManager::TimeEvents.TimeManager.Invoke();
    player = EventManager::PlayerEvents.Player;
}

// Both pointers name the same manager: saveable is what gets called, while owner is a Ref that can
// be tested later to learn whether the manager still exists. The dataID argument serves only the
// error message; the slot stores the manager's own DataID().
void GameSaver::AddSaveable(ISaveable* saveable, Component* owner, const char* dataID) {
    if (!saveable) {
        // Its part of the record is written back as it was read, so nothing is lost.
        Log::Error(std::string("GS - no ") + dataID + " manager in this scene; its saved state is kept as it is");
        return;
    }
    saveables.push_back(saveable);
    slots_.push_back({saveable, Ref<Component>(owner), saveable->DataID()});
}

void GameSaver::LoadGame() {
    if (isLoading) return;
    isLoading = true;
    Log::Info("Loading Game");
    data = SaveManager::LoadSteamCloud();
    saveables.clear();
    slots_.clear();
    AddSaveable(gameManager.get(), gameManager.get(), "Game");
    AddSaveable(office.get(), office.get(), "Office");
    AddSaveable(taxManager.get(), taxManager.get(), "Tax");
    AddSaveable(bankManager.get(), bankManager.get(), "Bank");
    AddSaveable(playerInventory.get(), playerInventory.get(), "Inventory");
    AddSaveable(skillManager.get(), skillManager.get(), "Skills");
    AddSaveable(timeManager.get(), timeManager.get(), "Time");
    AddSaveable(decorationManager.get(), decorationManager.get(), "Decoration");
    AddSaveable(tutorialManager.get(), tutorialManager.get(), "Tutorial");
    // Id 0 means the routine did not start. Leaving isLoading set would then block every later
    // LoadGame and leave every save request waiting.
    if (StartCoroutine(Loading()) == 0) {
        Log::Error("GS - the saver is not active; the game was not loaded");
        isLoading = false;
    }
}

Routine GameSaver::Loading() {
    // Works on a copy of the slots, so a change to slots_ while the routine is suspended cannot
    // invalidate the loop.
    for (const Slot& slot : std::vector<Slot>(slots_)) {
        if (!slot.owner) {
            Log::Error("GS - " + slot.dataID + " is gone; its saved state is kept as it is");
            continue;
        }
        Log::Info("GS - Start Load " + slot.dataID);
        slot.saveable->Load(data);
        currentLoadName = slot.dataID;
        const double since = Time::realtimeAsDouble();
        // The owner is tested again after each busy wait because the manager may disappear
        // meanwhile. A manager busy for 0.25 s is polled at about 0, 0.1, 0.2 and 0.3 s, then gets
        // a further 0.3 s before the next one loads. Only the busy polling counts against
        // busyTimeout.
        while (slot.owner) {
            if (slot.saveable->IsWorkingData()) {
                if (Time::realtimeAsDouble() - since >= busyTimeout) {
                    Log::Error("GS - " + slot.dataID + " is still loading after " + Seconds(busyTimeout) +
                               " s; going on without it");
                    break;
                }
                co_await WaitForSeconds{0.1f};
                continue;
            }
            co_await WaitForSeconds{0.3f};
            Log::Info("GS - Completed Load " + slot.dataID);
            break;
        }
    }
    currentLoadName.clear();
    Log::Info("Load All Managers");

    // firstLogin becomes 1 in Saving, so a record that was never saved takes the new-game road;
    // isEditor forces that road whatever the record holds.
    isNewGame_ = isEditor || data.firstLogin == 0;
    Log::Info(std::string("Is New Game ? : ") + (isNewGame_ ? "True" : "False"));
    if (isNewGame_)
        NewGameRoad();
    else
        ContinueRoad();

    Log::Info("wait 3");
    co_await WaitForSeconds{3.0f};
    if (isNewGame_) {
        Log::Info("start tutorial");
        if (TutorialManager* tutorial = tutorialManager.get()) tutorial->StartNewGameTut();
    } else {
        Log::Info("init day");
        if (TimeManager* time = timeManager.get()) time->InitDay();
        Log::Info("wait 2");
    }
    co_await WaitForSeconds{2.0f};

    // Cleared only after both closing waits, so saves requested during them are held back. It must
    // also be false before the SaveGame call below, which would otherwise just queue the request
    // again.
    isLoading = false;
    if (SceneLoader::Instance) SceneLoader::Instance->CloseLoadingPanel();
    Log::Info(Milestone("START GAME!"));
    if (std::optional<std::string> notice = SaveManager::TakeNotice()) ShowNotice(Localization::Get(*notice));
    if (savePending_) {
        savePending_ = false;
        SaveGame();
    }
}

void GameSaver::NewGameRoad() {
    Log::Info("new game");
    Log::Info("set player pos");
    if (TutorialManager* tutorial = tutorialManager.get()) tutorial->InitTutorial();
    if (TimeManager* time = timeManager.get()) time->TutorialFirstDay();
    if (GameObject* start = playerTutorialSP.get()) {
        const glm::quat rotation = start->transform().rotation();
        PlacePlayer(start->transform().position(), &rotation);
    } else {
        Log::Error("GS - no tutorial start point; the player stays where the scene put them");
    }
}

void GameSaver::ContinueRoad() {
    Log::Info("set player pos");
    const glm::vec3 saved = data.playerPos;
    // InsideTown accepts everything when no bounds are set, so NaN and infinity have to be caught
    // here.
    const bool finite = std::isfinite(saved.x) && std::isfinite(saved.y) && std::isfinite(saved.z);
    // The squared length is compared, so 1e-10 means within 0.00001 units of the origin. (0, 0, 0)
    // goes to the bed, while (0, 0, 0.001) gives 0.000001 and goes on to the bounds check.
    if (finite && glm::dot(saved, saved) < 1e-10f) {
        Log::Info("player pos is zero");
        Log::Info("find bed");
        PlaceAtBed();
    } else if (!finite || !InsideTown(saved)) {
        Log::Error("GS - the saved player position " + PositionText(saved) +
                   " is outside the town; starting at the bed");
        PlaceAtBed();
    } else {
        Log::Info("player pos " + PositionText(saved));
        PlacePlayer(saved, nullptr);
    }
    SetInputMode(TimeSeams::kInputPlayer);
}

bool GameSaver::PlaceAtBed() {
    // A missing manager, bed or exit point all end in the same error, and the player is not moved.
    Bed* bed = gameManager ? gameManager->GetBed() : nullptr;
    GameObject* exit = bed ? bed->exitPoint.get() : nullptr;
    if (!exit) {
        Log::Error("GS - no bed exit point; the player stays where the scene put them");
        return false;
    }
    Log::Info(exit->name());
    const glm::quat rotation = exit->transform().rotation();
    PlacePlayer(exit->transform().position(), &rotation);
    return true;
}

void GameSaver::PlacePlayer(const glm::vec3& position, const glm::quat* rotation) {
    GameObject* go = player.get();
    if (!go) {
        Log::Error("GS - no player object to place");
        return;
    }
    // A null rotation keeps the direction the player already faces, as for a saved position, which
    // has no rotation stored with it.
    const glm::quat turn = rotation ? *rotation : go->transform().rotation();
    // A walking body is moved as a whole, so that it does not keep the speed it had.
    if (CharacterBody* body = go->GetComponent<CharacterBody>())
        body->Teleport(position, turn);
    else
        go->transform().SetPositionAndRotation(position, turn);
}

// The box includes its faces: a point exactly on townMin or townMax is inside.
bool GameSaver::InsideTown(const glm::vec3& p) const {
    if (!hasTownBounds) return true;
    return p.x >= townMin.x && p.y >= townMin.y && p.z >= townMin.z && p.x <= townMax.x && p.y <= townMax.y &&
           p.z <= townMax.z;
}

// Three requests in one frame give one save: the first starts the routine, and the others find
// isSaving set but saveStarted_ still false and return. Once saveStarted_ is set, the first new
// request sets savePending_ and further ones merge into it, so at most one follow-up save is
// waiting.
void GameSaver::SaveGame() {
    if (isLoading) {
        if (!savePending_) Log::Info("GS - the save waits until loading is done");
        savePending_ = true;
        return;
    }
    if (isSaving) {
        // Until the running save has read the managers it covers this request too.
        if (saveStarted_ && !savePending_) {
            Log::Info("GS - a save is running; this one follows it");
            savePending_ = true;
        }
        return;
    }
    isSaving = true;
    saveStarted_ = false;
    if (StartCoroutine(Saving()) == 0) {
        Log::Error("GS - the saver is not active; the game was not saved");
        isSaving = false;
    }
}

Routine GameSaver::Saving() {
    // Every request of this frame is answered by this one save.
    co_await WaitForEndOfFrame{};
    // One pass is one complete save. isSaving stays set across passes, so a follow-up runs in this
    // routine and never beside it.
    for (;;) {
        saveStarted_ = true;
        Log::Info(Milestone("Saving game!"));
        StopNotice();
        if (GameObject* panel = savePanel.get()) panel->SetActive(true);
        // Without a player object the position already in the record is kept.
        if (GameObject* go = player.get()) data.playerPos = go->transform().position();

        for (const Slot& slot : std::vector<Slot>(slots_)) {
            if (!slot.owner) continue;  // its part keeps what was loaded
            slot.saveable->Save(data);
            const double since = Time::realtimeAsDouble();
            // Save may leave work running after it returns, so the next manager, and in the end
            // the file write, wait until this one is idle, gone or timed out.
            while (slot.owner && slot.saveable->IsWorkingData()) {
                if (Time::realtimeAsDouble() - since >= busyTimeout) {
                    Log::Error("GS - " + slot.dataID + " is still saving after " + Seconds(busyTimeout) +
                               " s; going on without it");
                    break;
                }
                co_await WaitForSecondsRealtime{1.0f};
            }
        }

        data.saveDate = GameData::Today();
        // Makes the next load take the continue road.
        data.firstLogin = 1;
        const bool written = SaveManager::SaveSteamCloud(data);
        lastSaveWritten_ = written;
        // Requests arriving during this second still set savePending_ and are picked up by the
        // check below.
        co_await WaitForSecondsRealtime{1.0f};
        if (written)
            Log::Info(Milestone("Saving is done!"));
        else
            Log::Error("Saving failed: the save file could not be written; the previous save is unchanged");

        if (!savePending_) break;
        savePending_ = false;
        // Reset before waiting for the end of the frame, so requests made until then are covered
        // by the coming pass instead of queuing yet another.
        saveStarted_ = false;
        co_await WaitForEndOfFrame{};
    }
    isSaving = false;
    // With several passes, lastSaveWritten_ holds the result of the last one, and that alone
    // decides between the notice and hiding the panel.
    saveStarted_ = false;
    // "Saving..." must not just vanish when nothing was saved.
    if (!lastSaveWritten_)
        ShowNotice(Localization::Get("town_saveFailed"));
    else if (GameObject* panel = savePanel.get())
        panel->SetActive(false);
}

void GameSaver::RemoveData() { SaveManager::RemoveAllData(); }

bool GameSaver::SaveBeforeQuit() {
    if (isLoading) return false;
    Log::Info("GS - the game is closing; saving first");
    SaveGame();
    // If a save was already reading managers, the request is queued and this is still true. It is
    // false when the routine could not start, so the caller does not wait for nothing.
    return saveRunning();
}

void GameSaver::ShowNotice(const std::string& text) {
    Log::Info("GS - the player is told: " + text);
    // Ends an earlier notice first, whose timer would otherwise take the new text down too soon.
    StopNotice();
    SetIndicatorText(text);
    if (GameObject* panel = savePanel.get()) panel->SetActive(true);
    noticeRoutine_ = StartCoroutine(NoticeShown());
}

Routine GameSaver::NoticeShown() {
    co_await WaitForSecondsRealtime{kNoticeSeconds};
    // Cleared first, so that a later StopNotice does not try to stop a routine that has already
    // ended.
    noticeRoutine_ = 0;
    SetIndicatorText(savingText_);
    // A running save is using the panel, and Saving hides it when done.
    if (GameObject* panel = savePanel.get(); panel && !isSaving) panel->SetActive(false);
}

// Puts the label back but leaves the panel's visibility to the caller: Saving and ShowNotice both
// show it straight afterwards.
void GameSaver::StopNotice() {
    if (noticeRoutine_) StopCoroutine(noticeRoutine_);
    noticeRoutine_ = 0;
    if (!savingText_.empty()) SetIndicatorText(savingText_);
}

void GameSaver::SetIndicatorText(const std::string& text) {
    GameObject* panel = savePanel.get();
    Text* label = panel ? panel->GetComponentInChildren<Text>(true) : nullptr;
    if (!label) return;
    // Only the first replacement stores the label's own text. After "Saving...", notice A and
    // notice B, savingText_ is still "Saving..." and not notice A.
    if (savingText_.empty()) savingText_ = label->text;
    label->text = text;
}

void GameSaver::SetInputMode(int inputType) {
    TimeSeams::EnableInput(inputType);
}
