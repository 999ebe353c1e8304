/*
 * Runs the guided first day as a list of steps with one current index. Load decides whether the
 * tutorial is on, InitTutorial prepares the scene, and StartNewGameTut leads through the wake-up
 * wait to the first step; later stages rely on what the earlier ones set. Game code reports
 * progress through the InteractTutorialItem event, and a step whose count is full goes through
 * NextTutorial, which ends it and sets up the following one. Past the last step DoneTutorials
 * clears isTutorial, after which reports are ignored.
 */
#include "game/player/tutorial_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_data.h"
#include "game/frame/time_manager.h"
#include "game/frame/time_seams.h"
#include "game/frame/tq_helper.h"
#include "game/player/input_manager.h"
#include "game/player/player_inventory.h"
#include "game/player/waypoint_manager.h"
#include "game/trading/customer_manager.h"
#include "game/trading/tablet_post_panel.h"
#include "game/ui/waypoint_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/text.h"

namespace {

using TutorialID = TutorialManager_TutorialID;

// Indexed by the enum's value, so the order must match it: value 4 is BuyCar, and so is kNames[4].
// A new step needs its name at the same place.
constexpr std::array<std::string_view, 11> kNames = {"None",   "CollectTrash", "UpdateSign", "TravelTo",
                                                     "BuyCar", "ToSell",       "OpenOffice", "Customer",
                                                     "OnSell", "Sleep",        "END"};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// Accepts null, so callers can pass the result of a Ref's get() without checking it.
void Show(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

std::string_view TutorialIDName(TutorialManager_TutorialID id) {
    const int i = static_cast<int>(id);
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(i)] : std::string_view();
}

TutorialManager_TutorialID TutorialIDFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TutorialManager_TutorialID>(i);
    return TutorialManager_TutorialID::None;
}

void TutorialManager::LinkSeams() {
    // Captures nothing and asks for the manager on each call, so it holds no pointer that could
    // outlive one. With no manager the answer is false.
    TimeSeams::IsTutorial = [] {
        const TutorialManager* tutorial = EventManager::TutorialManager.Invoke();
        return tutorial && tutorial->isTutorial;
    };
}

void TutorialManager::OnEnable() {
    EventManager::TutorialManager.Add(this, [this] { return this; });
    EventManager::InteractTutorialItem.Add(this, [this](TutorialID id) { InteractTutorialItem(id); });
}

void TutorialManager::OnDisable() {
    EventManager::TutorialManager.Remove(this);
    EventManager::InteractTutorialItem.Remove(this);
}

void TutorialManager::OnDestroy() {
    // The listener captures `this`, so it has to go before the object does. The flag skips the
    // removal when no listener was added.
    if (listening_) Localization::RemoveLanguageChangedListener(languageListener_);
    listening_ = false;
}

// ---- save and load ----

void TutorialManager::Load(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("loading tutorial");
    // InitTutorial returns at once while this is set, so clearing it here lets the new-game setup
    // run.
    isEditor = false;
    isTutorial = gameData.isTutorialDone == 0 && !skipTutorial;
    if (isTutorial) {
        ListenToLanguage();
        // Looked up only when not already set. Inactive children are included because the panel
        // may be hidden at this point.
        if (!verticalLayoutGroup)
            if (GameObject* panel = tutorialPanel.get())
                verticalLayoutGroup = panel->GetComponentInChildren<VerticalLayoutGroup>(/*includeInactive=*/true);
    }
    Log::Info("loading tutorial is done");
}

// Any save, even one in the middle of the tutorial, counts it as done for the next load.
void TutorialManager::Save(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("saving tut");
    gameData.isTutorialDone = 1;
    Log::Info("saving tut is done");
}

void TutorialManager::ListenToLanguage() {
    // A second Load would otherwise add a second listener and overwrite the id of the first, which
    // could then no longer be removed.
    if (listening_) return;
    languageListener_ = Localization::AddLanguageChangedListener([this] { UpdateText(); });
    listening_ = true;
}

// ---- the new-game road ----

void TutorialManager::InitTutorial() {
    if (isEditor) return;
    if (!isTutorial) {
        Log::Info("Tutorial: skipped; the new game starts with it done");
        return;
    }
    if (Tablet_PostPanel* post = tabletPanel.get()) post->isTutorial = true;
    // What is locked here is released by later steps: the desk by UpdateSign, the door by
    // OpenOffice, the colliders by TravelTo and the black market man by END. A list without one of
    // these steps leaves its object as set here.
    if (Collider* door = doorCollider.get()) door->setEnabled(false);
    if (Collider* desk = computer.get()) desk->setEnabled(false);
    Show(blackMarketMan.get(), false);
    Show(tutColliders.get(), true);
    // Kept for the CollectTrash step, which counts the children of this office's restoreObjs;
    // without an office its total would be 0.
    office = EventManager::OfficeEvents.Office.Invoke();
    if (Office* o = office.get()) Show(o->restoreObjs.get(), true);
    // Putting the car up for sale is done on the tablet, and the dealer who sells it stays away
    // until the end: a first day without one could never get past that step.
    if (PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke(); inventory && inventory->tabletCount <= 0) {
        inventory->AddTablet();
        inventory->UpdateMenuLocks();
    }
}

void TutorialManager::StartNewGameTut() {
    if (!isTutorial) {
        StartDayWithoutTutorial();
        return;
    }
    Show(tutorialWakeUp.get(), true);
    // A result of 0 is taken to mean that the routine did not start; the tutorial then begins at
    // once instead of never.
    if (StartCoroutine(WakeUp()) == 0) StartTutorial();
}

Routine TutorialManager::WakeUp() {
    co_await WaitForSeconds{kWakeUpSeconds};
    StartTutorial();
}

// Without the guided day the first day starts the way the sleep panel's next-day button starts one.
void TutorialManager::StartDayWithoutTutorial() {
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke()) {
        time->LockTime(false);
        time->ClickStartDay();
    } else {
        Log::Error("Tutorial: there is no time manager; the clock does not start");
    }
    // Reached even without a time manager, so the player gets control in either case.
    if (InputManager* input = InputManager::Instance) input->EnableInput(InputManager_InputType::Player);
}

void TutorialManager::StartTutorial() {
    Show(tutorialWakeUp.get(), false);
    if (InputManager* input = InputManager::Instance) input->EnableInput(InputManager_InputType::Player);
    // Fills in the titles and descriptions before NextTutorial shows the first step's panel.
    UpdateText();
    NextTutorial();
}

// ---- steps ----

void TutorialManager::UpdateText() {
    for (TutorialItem& item : tutorials) {
        // The localization keys use the lower-case step name: CollectTrash gives
        // "tut_collecttrash" and "tut_desc_collecttrash".
        const std::string name = Lower(TutorialIDName(item.id));
        item.title = Localization::Get("tut_" + name);
        item.desc = Localization::Get("tut_desc_" + name);
    }
    // A language change during a step redraws its panel at once; with no current step this does
    // nothing.
    UpdateTutorialPanel();
}

const TutorialManager::TutorialItem* TutorialManager::Current() const {
    // Null before the first step, after the last one and whenever the tutorial is off, so callers
    // can use it as the test for a step in progress.
    if (!isTutorial || tutorialIndex < 0 || tutorialIndex >= static_cast<int>(tutorials.size())) return nullptr;
    return &tutorials[static_cast<size_t>(tutorialIndex)];
}

void TutorialManager::NextTutorial() {
    Show(tutorialPanel.get(), false);
    if (AudioSource* sound = source.get()) sound->Play();
    // Must come before the increment, while the index still names the step being left. On the
    // first call, with the index at -1, there is no such step and the increment lands on 0.
    if (const TutorialItem* ended = Current()) EndOfStep(ended->id);
    ++tutorialIndex;
    CheckTutorial();
}

// What leaving a step sets off, by the step's id (the list's order is the scene's to choose).
void TutorialManager::EndOfStep(TutorialID id) {
    switch (id) {
        case TutorialID::OnSell:
            Log::Info("==================== Rate Us =========================");
            if (TutorialSeams::ShowRateMenu) TutorialSeams::ShowRateMenu();
            break;
        case TutorialID::CollectTrash: TimeSeams::AnalyticsEvent("Garbage_cleared"); break;
        case TutorialID::UpdateSign: TimeSeams::AnalyticsEvent("Office_unlocked"); break;
        default: break;
    }
}

void TutorialManager::CheckTutorial() {
    if (tutorialIndex >= static_cast<int>(tutorials.size()))
        DoneTutorials();
    else
        SetupTutorial();
}

void TutorialManager::DoneTutorials() {
    // Clearing this makes Current return null and InteractTutorialItem ignore reports, and the
    // IsTutorial seam now answers false.
    isTutorial = false;
    Show(tutorialPanel.get(), false);
    if (WaypointManager* waypoints = wayPointManager.get()) waypoints->CloseTarget();
    Log::Info(TQHelper::Color(TQHelper::Bold("Tutorial is done"), "green"));
}

void TutorialManager::SetWaypoint(GameObject* target, int waypointId) {
    WaypointManager* waypoints = wayPointManager.get();
    if (!waypoints) return;
    if (!target) {
        Log::Warning("Tutorial: no waypoint target for this step");
        return;
    }
    waypoints->SetTarget(&target->transform(), static_cast<WaypointPanel_WaypointID>(waypointId));
}

void TutorialManager::SetupTutorial() {
    // Closes the previous step's waypoint first, since many steps set none and would otherwise
    // keep showing the old one.
    if (WaypointManager* waypoints = wayPointManager.get()) waypoints->CloseTarget();
    TutorialItem& item = tutorials[static_cast<size_t>(tutorialIndex)];
    Log::Info("Tutorial: step " + std::string(TutorialIDName(item.id)));
    switch (item.id) {
        case TutorialID::CollectTrash: {
            GameObject* trash = office ? office->restoreObjs.get() : nullptr;
            // One report is needed per child: five pieces of trash give a total of 5.
            item.totalCount = trash ? trash->transform().childCount() : 0;
            EventManager::TimeEvents.SetTime.Invoke(7.0f);
            // The matching unlock is in the Sleep case, which also moves the clock on to 20.
            EventManager::TimeEvents.LockTime.Invoke(true);
            break;
        }
        case TutorialID::UpdateSign:
            if (Collider* desk = computer.get()) desk->setEnabled(true);
            break;
        case TutorialID::TravelTo:
            Show(tutColliders.get(), false);
            SetWaypoint(busStationPos.get(), static_cast<int>(WaypointPanel_WaypointID::TravelPoint));
            break;
        case TutorialID::ToSell:
            Show(dontSellButton.get(), false);
            SetWaypoint(officePos.get(), static_cast<int>(WaypointPanel_WaypointID::CarDealerShip));
            break;
        case TutorialID::OpenOffice:
            if (Collider* door = doorCollider.get()) door->setEnabled(true);
            break;
        case TutorialID::Customer: StartCoroutine(SpawnCustomer()); break;
        case TutorialID::OnSell: SpawnTutorialCustomers(); break;
        case TutorialID::Sleep:
            // Undoes the tablet flag set in InitTutorial, as the next line undoes the button
            // hidden by the ToSell step.
            if (Tablet_PostPanel* post = tabletPanel.get()) post->isTutorial = false;
            Show(dontSellButton.get(), true);
            EventManager::TimeEvents.SetTime.Invoke(20.0f);
            EventManager::TimeEvents.LockTime.Invoke(false);
            if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke()) time->init = true;
            SetWaypoint(bedPos.get(), static_cast<int>(WaypointPanel_WaypointID::Bed));
            break;
        case TutorialID::END:
            StartCoroutine(Ending());
            Show(blackMarketMan.get(), true);
            break;
        default: break;
    }
    // A step that nothing can complete (no trash was laid out) would hold the tutorial forever.
    if (item.IsDoneTutorial()) {
        Log::Warning("Tutorial: step " + std::string(TutorialIDName(item.id)) + " has nothing to do; moving on");
        // This comes back into SetupTutorial for the following step. The index grows each time, so
        // a run of empty steps ends in DoneTutorials at the latest. The return keeps this outer
        // call from drawing the panel again.
        NextTutorial();
        return;
    }
    UpdateTutorialPanel();
}

void TutorialManager::SpawnTutorialCustomers() {
    Office* o = office.get();
    if (!o) o = EventManager::OfficeEvents.Office.Invoke();
    Car* car = nullptr;
    if (o) {
        // The assignment inside the condition is intended: the loop stops at the first car that
        // still exists, and gone ones leave `car` null. Cars on sale come first; the office's full
        // list is searched only when none was found.
        for (const Ref<Car>& c : o->sellingCars)
            if ((car = c.get())) break;
        if (!car)
            for (const Ref<Car>& c : o->allCars)
                if ((car = c.get())) break;
    }
    CustomerManager* customers = customerManager.get();
    if (!car || !customers) {
        Log::Error("Tutorial: no car on sale or no customer manager; no customer comes");
        return;
    }
    customers->SpawnCustomerForTutorial(CustomerManager::CreateTutorialCustomerData(car, kTutorialVisitHour));
}

void TutorialManager::InteractTutorialItem(TutorialID id) {
    if (!isTutorial || tutorialIndex == -1) return;
    TutorialItem* item = tutorialIndex >= 0 && tutorialIndex < static_cast<int>(tutorials.size())
                             ? &tutorials[static_cast<size_t>(tutorialIndex)]
                             : nullptr;
    // Only the current step's id counts, so game code may report at any moment. A report that
    // comes too early is dropped, not saved for later.
    if (!item || item->id != id) return;
    ++item->currentCount;
    // With a total of 3, the first two reports redraw the panel and the third moves on. With a
    // total of 0 or 1, the first report already moves on.
    if (item->currentCount < item->totalCount)
        UpdateTutorialPanel();
    else
        NextTutorial();
}

void TutorialManager::UpdateTutorialPanel() {
    const TutorialItem* item = Current();
    if (!item) return;
    if (Text* title = tutorialTitleText.get()) title->text = Upper(item->title);
    if (Text* text = tutorialText.get()) {
        std::string body = item->desc;
        // Two of five done adds " (2/5)" behind the description, in bold orange.
        if (item->showCount)
            body += TQHelper::Color(TQHelper::Bold(" (" + std::to_string(item->currentCount) + "/" +
                                                   std::to_string(item->totalCount) + ")"),
                                    "orange");
        text->text = body;
    }
    Show(tutorialPanel.get(), true);
    // Switched off and on again a moment later, the layout is rebuilt for the new text.
    if (VerticalLayoutGroup* layout = verticalLayoutGroup.get()) {
        layout->setEnabled(false);
        StartCoroutine(UpdateAgain());
    }
}

// ---- routines ----

Routine TutorialManager::SpawnCustomer() {
    // Spawns nobody itself: it waits and then reports the Customer step. The customer is requested
    // in the OnSell step.
    co_await WaitForSeconds{kCustomerSeconds};
    InteractTutorialItem(TutorialID::Customer);
}

Routine TutorialManager::Ending() {
    co_await WaitForSeconds{kEndingSeconds};
    // Goes through the same id check as any report, so it has no effect if END is not the current
    // step when the wait is over.
    InteractTutorialItem(TutorialID::END);
}

Routine TutorialManager::UpdateAgain() {
    co_await WaitForSeconds{kLayoutRebuildSeconds};
    // Fetched again after the wait, because the layout may have gone in the meantime.
    if (VerticalLayoutGroup* layout = verticalLayoutGroup.get()) layout->setEnabled(true);
}
