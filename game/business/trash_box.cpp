/*
 * Runs a throw as a set of tweens: the lid opens and closes, the piece flies in and is destroyed
 * on landing, and a delayed call asks for a recount. OnInteract only passes the bin to the hub;
 * the throw itself is done by ThrowTrash.
 */
#include "game/business/trash_box.h"

#include "game/business/trash_jump.h"
#include "game/business/trash_obj.h"
#include "game/frame/event_manager.h"
#include "game/frame/exp_data.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

void TrashBox::OnInteract() { EventManager::PlayerEvents.TrashToBox.Invoke(this); }

void TrashBox::ThrowTrash(TrashObj* trash, bool byEmployee) {
    if (GameObject* lid = cover.get()) {
        // The callback holds a reference to the lid and looks it up again, as the lid may be gone
        // by the time it has opened.
        Tweens::RotateLocal(lid->transform(), openRot, kOpenSeconds).OnComplete([lidRef = cover, closed = closeRot] {
            if (GameObject* l = lidRef.get()) Tweens::RotateLocal(l->transform(), closed, kCloseSeconds);
        });
    }
    if (AudioSource* sound = clip.get()) sound->Play();
    // Without a piece no recount is asked for either.
    if (!trash || trash->gameObject()->isDestroying()) return;

    // Flying into the bin it belongs to nobody: neither the player nor the employee may take it.
    trash->isInteractable = false;
    // Must come before JumpWorld, whose tween is bound to the same object and would be stopped
    // too. An unfinished earlier hop would otherwise go on moving the piece.
    Tweens::Kill(trash->gameObject());
    trash->transform().SetParent(nullptr, true);
    trash->SetPhysicsActive(false);
    Tweens::RotateLocal(trash->transform(), glm::quat(1, 0, 0, 0), TrashObj::kTurnSeconds);
    const glm::vec3 target = point ? point->transform().position() : transform().position();
    Ref<TrashObj> piece(trash);
    JumpWorld(trash->transform(), target, TrashObj::kJumpPower, TrashObj::kJumpSeconds).OnComplete([piece, byEmployee] {
        TrashObj* t = piece.get();
        if (!t || t->gameObject()->isDestroying()) return;
        Destroy(t->gameObject());
        if (!byEmployee) EventManager::SkillEvents.AddExp.Invoke(ExpData_ExpType::throwOneTrash);
    });
    Tweens::DelayedCall(kReportDelay, [] { EventManager::ControlTrash.Invoke(); }).SetTarget(gameObject());
}
