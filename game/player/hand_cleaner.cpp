/*
 * Runs a held cleaning tool: input becomes the work flag, and a ray finds what to clean.
 * UpdateWork reads the touch button first, then derives work, dirtSpeed and the animation from
 * toolActive. DirtyAhead returns the target and keeps the bar in step with it, and Clean lowers
 * that target's dirt by the speed UpdateWork chose, so UpdateWork has to come first in a frame.
 */
#include "game/player/hand_cleaner.h"

#include "game/frame/skill.h"
#include "game/player/hand_tool_seams.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/ui_pointer.h"

void HandCleaner::OnEnable() {
    if (Button* b = TouchButton()) b->gameObject()->SetActive(true);
}

void HandCleaner::OnDisable() {
    if (Button* b = TouchButton()) b->gameObject()->SetActive(false);
    touchHeld_ = false;
    toolActive = work = false;
    Effects(false);
    if (GameObject* panel = barPanel.get()) panel->SetActive(false);
}

void HandCleaner::FollowTouchButton() {
    // Held down on its touch button, the tool works as with the fire control held.
    Button* b = TouchButton();
    const bool held = b && UIPointer::pressed() == b;
    // Only a change of the touch state is passed on. Writing it each frame would clear toolActive
    // while the fire control is held and the button is not.
    if (held != touchHeld_) ButtonValue(held);
    touchHeld_ = held;
}

bool HandCleaner::UpdateWork() {
    FollowTouchButton();
    work = toolActive;
    if (work) dirtSpeed = (!speedSkill || speedSkill->isLock) ? dirtLowSpeed : dirtHighSpeed;
    if (Animator* a = anim.get()) a->SetBool("Work", work);
    return work;
}

void HandCleaner::Effects(bool on) {
    if (GameObject* p = particle.get(); p && p->activeSelf() != on) p->SetActive(on);
    // Compared with the present state first, so calling this each frame does not restart a sound
    // that is already playing.
    if (AudioSource* s = source.get(); s && s->isPlaying() != on) {
        if (on) s->Play();
        else s->Stop();
    }
}

GameObject* HandCleaner::DirtyAhead() {
    if (!main) main = Camera::main();
    Camera* cam = main.get();
    RaycastHit hit;
    GameObject* dirty = nullptr;
    std::optional<float> value;
    if (cam && Physics::Raycast(cam->transform().position(), cam->transform().forward(), hit, Reach(), layer) &&
        hit.gameObject) {
        value = HandToolSeams::DirtOf(*hit.gameObject);
        // Having a dirt value is what counts, not its size: an object at 0 is still returned and
        // its bar shown empty.
        if (value) dirty = hit.gameObject;
    }
    if (GameObject* panel = barPanel.get()) panel->SetActive(dirty != nullptr);
    if (Image* fill = bar.get(); fill && value) fill->fillAmount = *value;
    return dirty;
}

// The frame time makes the rate per second: at the default speeds a dirt of 1 takes about 10 s at
// 0.1 and 2 s at 0.5.
void HandCleaner::Clean(GameObject& dirty) { HandToolSeams::CleanDirt(dirty, Time::deltaTime() * dirtSpeed); }
