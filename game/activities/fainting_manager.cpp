/*
 * Runs a faint from the FaintPlayer event to the waking: Faint picks a spot, moves and hides the
 * player and turns on the faint camera, then FaintRoutine waits and undoes the hiding. The
 * isFainting flag blocks a second faint and tells OnDisable whether there is anything to undo.
 */
#include "game/activities/fainting_manager.h"

#include "game/frame/event_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/physics/character_body.h"

void FaintingManager::OnEnable() {
    player = EventManager::PlayerEvents.Player;
    EventManager::PlayerEvents.FaintPlayer.Add(this, [this] { Faint(); });
}

void FaintingManager::OnDisable() {
    EventManager::PlayerEvents.FaintPlayer.Remove(this);
    // Stopped half-way (the town unloading): the player must not stay hidden.
    if (isFainting) {
        isFainting = false;
        if (GameObject* cam = faintCam.get()) cam->SetActive(false);
        if (GameObject* p = player.get()) p->SetActive(true);
    }
}

void FaintingManager::Faint() {
    if (isFainting) return;
    // The player may not have been registered yet when OnEnable read it, so it is looked up again
    // here.
    if (!player) player = EventManager::PlayerEvents.Player;
    std::vector<Transform*> spots;
    for (const TransformRef& p : points)
        if (Transform* t = p.get()) spots.push_back(t);
    // Checked before anything changes, so a faint that is left out does not block the next one.
    if (spots.empty() || !player) {
        Log::Warning("FaintingManager: no wake-up spot or no player; the faint is left out");
        return;
    }
    // The upper bound is left out: three spots give index 0, 1 or 2.
    Transform* spot = spots[static_cast<std::size_t>(Random::Range(0, static_cast<int>(spots.size())))];
    isFainting = true;
    Log::Info("FaintingManager: the player passed out");
    if (GameObject* cam = faintCam.get()) {
        cam->transform().setPosition(spot->position() + glm::vec3(0, 0.6f, 0));
        cam->SetActive(true);
    }
    GameObject* p = player.get();
    if (CharacterBody* body = p->GetComponent<CharacterBody>())
        body->Teleport(spot->position(), spot->rotation());
    else
        p->transform().SetPositionAndRotation(spot->position(), spot->rotation());
    // Hidden after the move, so the player reappears at the spot. The wait runs on this component,
    // not on the player's object, which is inactive meanwhile.
    p->SetActive(false);
    StartCoroutine(FaintRoutine());
}

Routine FaintingManager::FaintRoutine() {
    co_await WaitForSeconds{kFaintSeconds};
    isFainting = false;
    if (GameObject* cam = faintCam.get()) cam->SetActive(false);
    if (GameObject* p = player.get()) p->SetActive(true);
    // The drunk manager caps its level at 100, so this fills it whatever it was before.
    EventManager::PlayerEvents.AddDrunk.Invoke(100);
}
