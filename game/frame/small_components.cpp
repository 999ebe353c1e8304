/*
 * Independent scene behaviours, driven by the component callbacks or by calls from outside; those
 * that run over time count it with Time::deltaTime or a delayed Invoke.
 */
#include "game/frame/small_components.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/widgets/cursor.h"

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
    // Kept within a turn: an angle that only grows loses its fractions after a long session.
    angle.y = std::fmod(angle.y + kDegreesPerSecond * Time::deltaTime(), 360.0f);
    transform().setEulerAngles(angle);
}

void AnimEvent::ObjectDisable() { gameObject()->SetActive(false); }

void HideObject::Hide() { gameObject()->SetActive(false); }

void destroyAfter::Update() {
    if (asked_) return;
    timer += Time::deltaTime();
    if (timer >= destroyTime) {
        // Stops any later Update from asking for the removal a second time.
        asked_ = true;
        Destroy(gameObject());
    }
}

void OnEnableEvent::OnEnable() {
    for (const Ref<GameObject>& go : openObjects)
        if (go) go->SetActive(true);
    for (const Ref<GameObject>& go : closeObjects)
        if (go) go->SetActive(false);
}

void BugTestSonraSil::Start() {
    Invoke(
        [] {
            Cursor::visible = true;
            Cursor::lockState = Cursor::LockMode::None;
        },
        kDelaySeconds);
}
