/*
 * Starts a swing on a click or the touch button and lands its blow after a delay. LeftClick lets a
 * swing begin only while isAttack is clear; Attack sets the flag, chooses the swing and schedules
 * CheckHit, which casts the ray and calls SpawnEffect. With an animator CheckHit leaves the flag
 * set, so further clicks are ignored until OnIdle runs or the tool is disabled.
 */
#include "game/player/hammer.h"

#include "game/frame/tq_helper.h"
#include "game/player/breakable.h"
#include "game/player/hand_tool_seams.h"
#include "game/ui/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/widgets/button.h"

void Hammer::Start() {
    if (!cam) cam = Camera::main();
    if (!source) source = GetComponent<AudioSource>();
}

namespace {
Button* TouchButton() {
    UI_Manager* ui = UI_Manager::instance;
    return ui ? ui->_HammerButton.get() : nullptr;
}
}  // namespace

void Hammer::OnEnable() {
    if (Button* b = TouchButton()) {
        b->gameObject()->SetActive(true);
        Ref<Hammer> self(this);
        // The button belongs to the interface and outlives one enabling of the tool; without this,
        // each enabling would add another listener and one tap would call LeftClick several times.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (Hammer* h = self.get(); h && h->isActiveAndEnabled()) h->LeftClick();
        });
    }
}

void Hammer::OnDisable() {
    isAttack = false;  // its pending blow stops with it
    if (Button* b = TouchButton()) b->gameObject()->SetActive(false);
}

void Hammer::LeftClick() {
    Log::Info("left click!");
    if (!isAttack) Attack();
}

void Hammer::Attack() {
    isAttack = true;
    attackID = static_cast<float>(Random::Range(0, 2));
    if (Animator* a = anim.get()) {
        a->SetFloat("AttackID", attackID);
        a->SetTrigger("Attack");
    }
    // Swing 0 strikes after checkHitTime (0.4 by default), the other after checkHit2Time (0.7).
    Invoke([this] { CheckHit(); }, attackID == 0 ? checkHitTime : checkHit2Time);
}

void Hammer::CheckHit() {
    if (!cam) cam = Camera::main();
    RaycastHit hit;
    if (Camera* c = cam.get();
        c && Physics::Raycast(c->transform().position(), c->transform().forward(), hit, kReach) && hit.gameObject) {
        // One effect for each rust piece hit: a result of 3 spawns three at the same point, and 0
        // or less spawns none.
        for (int i = HandToolSeams::HitRust(*hit.gameObject, hit.point); i > 0; --i) SpawnEffect(hit.point);
        Breakable* prop = hit.gameObject->GetComponent<Breakable>();
        // The collider may sit on a child object, so the prop is also looked for on the object of
        // its rigidbody.
        if (!prop && hit.rigidbody) prop = hit.rigidbody->gameObject()->GetComponent<Breakable>();
        if (prop && prop->Break(hit.point, blowSpeed)) SpawnEffect(hit.point);
    }
    if (!anim) OnIdle();
}

void Hammer::SpawnEffect(glm::vec3 point) {
    if (!sparkEffect.empty()) Templates::Instantiate(sparkEffect, point);
    if (AudioSource* s = source.get()) {
        s->pitch = TQHelper::GetRandomFloatByVector2(hitRandomPicth);
        s->Play();
    }
}
