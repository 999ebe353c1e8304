/*
 * Seats either the player or a patron. The player's side swaps the player object for the chair's
 * camera until E or disabling ends it; a patron is a child of the seat point and blocks use of the
 * chair.
 */
#include "game/activities/bar_chair.h"

#include "game/frame/event_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"

namespace {
void ShowPlayer(bool show) {
    if (GameObject* player = EventManager::PlayerEvents.Player.get()) player->SetActive(show);
}
}  // namespace

void BarChair::OnInteract() {
    if (!IsInteractable()) return;
    ShowPlayer(false);
    if (GameObject* view = cam.get()) view->SetActive(true);
    onInteract = true;
    justSat_ = true;  // the key that sat the player down is not the one that stands them up
}

// Does nothing unless the player is seated, so disabling an unused chair doesn't switch the player
// object on.
void BarChair::StandUp() {
    if (!onInteract) return;
    onInteract = false;
    ShowPlayer(true);
    if (GameObject* view = cam.get()) view->SetActive(false);
}

void BarChair::Update() {
    if (!onInteract) return;
    if (justSat_) {
        justSat_ = false;
        return;
    }
    if (Input::GetKeyDown("e")) StandUp();
}

void BarChair::OnDisable() { StandUp(); }

GameObject* BarChair::Patron() const {
    Transform* seat = sitPoint.get();
    if (!seat || seat->children().empty()) return nullptr;
    GameObject* first = seat->children().front()->gameObject();
    return first;
}

// Replaces whoever sits here, but is ignored while the player does. An empty name just clears the
// seat and opens it to the player.
void BarChair::SitAI(const std::string& patronTemplate) {
    if (onInteract) return;
    Transform* seat = sitPoint.get();
    if (!seat) return;
    for (Transform* child : seat->children()) Destroy(child->gameObject());
    if (patronTemplate.empty()) {
        isInteractable = true;
        return;
    }
    if (Templates::Instantiate(patronTemplate, seat->position(), seat->rotation(), seat)) isInteractable = false;
}
