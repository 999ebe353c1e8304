/*
 * Turns a chosen stop into a paid, timed move of the player. Init marks the current stop's button,
 * SelectTravelPoint takes the fare and starts the Ride coroutine, and Arrive does the move.
 * isTraveling spans the time from payment to arrival: while it is set, Back, Close and further
 * choices are refused. The panel leaves the screen by raising ToGame, which UI_Manager answers
 * with ClosePanel.
 */
#include "game/ui/travel_panel.h"

#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/player/tutorial_id.h"
#include "game/player/fast_travel_obj.h"
#include "game/player/travel_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/character_body.h"
#include "platform/physics/rigidbody.h"
#include "platform/widgets/button.h"

namespace {
constexpr auto kTutorialTravelTo = TutorialManager_TutorialID::TravelTo;
constexpr float kCurrentStopScale = 0.9f;
}  // namespace

void TravelPanel::Init(const std::any& argument) {
    // The pointer form of any_cast gives null unless the argument holds exactly a FastTravelObj*,
    // so an empty or differently typed argument ends in the warning instead of an exception.
    if (FastTravelObj* const* stop = std::any_cast<FastTravelObj*>(&argument); stop && *stop) {
        Init(*stop);
        return;
    }
    Log::Warning("TravelPanel: opened without a bus stop; nothing opens");
}

void TravelPanel::Init(FastTravelObj* stop) {
    travelManager = EventManager::TravelEvents.travelManager.Invoke();
    // With no stop, -1 matches no button index, so no button is marked or locked.
    current_ = stop ? stop->id : -1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Button* b = buttons[i].get();
        if (!b) continue;
        // A button's index is taken as its stop id: for stop id 2, buttons[2] shrinks to 0.9 and
        // cannot be pressed.
        const bool here = static_cast<int>(i) == current_;
        b->transform().setLocalScale(glm::vec3(here ? kCurrentStopScale : 1.0f));
        // The second child marks "you are here".
        const auto& children = b->transform().children();
        if (children.size() > 1) children[1]->gameObject()->SetActive(here);
        b->interactable = !here;
    }
    Open();
}

void TravelPanel::SelectTravelPoint(int id) {
    if (isTraveling || id == current_) return;
    TravelManager* manager = travelManager.get();
    // Checked before the cash, so an unknown id never costs the fare.
    if (!manager || !manager->Point(id)) {
        Log::Warning("TravelPanel: there is no bus stop " + std::to_string(id));
        return;
    }
    if (!CashManager::CheckCash(travelPrice)) return;
    isTraveling = true;
    CashManager::AddCash(-travelPrice);
    if (GameObject* ride = travelingPanel.get()) ride->SetActive(true);
    selectPoint = id;
    StartCoroutine(Ride());
    EventManager::UIEvents.OpenCursor.Invoke(false);
}

Routine TravelPanel::Ride() {
    co_await WaitForSeconds{kRideSeconds};
    GoNewPoint();
}

void TravelPanel::GoNewPoint() {
    // Arrive must come first: it clears isTraveling, and Close returns early while that is set.
    Arrive();
    Close();
}

// A panel hidden in the middle of a ride (the scene closing it some other way) still ends the
// trip: the fare is paid, so the player gets there.
void TravelPanel::OnDisable() {
    if (isTraveling) Arrive();
}

void TravelPanel::Arrive() {
    if (GameObject* ride = travelingPanel.get()) ride->SetActive(false);
    TravelManager* manager = travelManager.get();
    FastTravelObj* stop = manager ? manager->Point(selectPoint) : nullptr;
    GameObject* arrival = stop ? stop->travelPoint.get() : nullptr;
    GameObject* player = EventManager::PlayerEvents.Player.get();
    if (arrival && player) {
        const glm::vec3 p = arrival->transform().position();
        const glm::quat r = arrival->transform().rotation();
        if (CharacterBody* body = player->GetComponent<CharacterBody>()) {
            body->Teleport(p, r);
        } else {
            player->transform().SetPositionAndRotation(p, r);
            // Without this the body would carry its old speed on from the new place.
            if (Rigidbody* rb = player->GetComponent<Rigidbody>()) rb->setVelocity(glm::vec3(0.0f));
        }
    } else {
        Log::Warning("TravelPanel: the bus could not take the player to stop " + std::to_string(selectPoint));
    }
    // Cleared after a failed move too; otherwise Back and Close would keep refusing.
    isTraveling = false;
    EventManager::InteractTutorialItem.Invoke(kTutorialTravelTo);
}

void TravelPanel::Back() {
    if (!isTraveling) Close();
}

void TravelPanel::Close() {
    // The ride cannot be left half-way: the fare is paid and the trip happens.
    if (isTraveling) return;
    EventManager::UIEvents.ToGame.Invoke();
}
