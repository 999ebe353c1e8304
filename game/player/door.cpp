/*
 * Every way of opening or closing sets isOpen and the next prompt first, then either tweens the
 * transform (Open, Close) or sets it at once (GoOpen, GoClose). Pose, Jump and MoveTo choose
 * between local position and local rotation by the door type, so the same two stored vectors serve
 * both kinds.
 */
#include "game/player/door.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"

// The prompt is derived from isOpen, so a door placed open offers Close first; the transform is
// not moved.
void Door::Start() { interactID = isOpen ? InteractID::Close : InteractID::Open; }

void Door::ChangeState() {
    if (isOpen)
        Close();
    else
        Open();
}

void Door::Open() {
    PlaySound();
    isOpen = true;
    interactID = InteractID::Close;
    // A garage door rolls up at an even speed; a hinged one swings with the usual easing.
    MoveTo(openRot, type == DoorType::GarageDoor);
}

void Door::Close() {
    PlaySound();
    isOpen = false;
    interactID = InteractID::Open;
    MoveTo(closeRot, false);
}

void Door::GoOpen() {
    isOpen = true;
    interactID = InteractID::Close;
    Jump(openRot);
}

void Door::GoClose() {
    isOpen = false;
    interactID = InteractID::Open;
    Jump(closeRot);
}

void Door::SetOpen() { openRot = Pose(); }
void Door::SetClose() { closeRot = Pose(); }

void Door::PlaySound() {
    AudioSource* s = source.get();
    if (!s || clip.empty()) return;
    s->pitch = Random::Ambient().Range(0.8f, 1.2f);
    s->PlayOneShot(clip);
}

glm::vec3 Door::Pose() const {
    const Transform& t = transform();
    return type == DoorType::GarageDoor ? t.localPosition() : t.localEulerAngles();
}

void Door::Jump(const glm::vec3& pose) {
    // A tween still running would go on writing the transform and pull the door away from this
    // pose.
    move_.Kill();
    Transform& t = transform();
    if (type == DoorType::GarageDoor)
        t.setLocalPosition(pose);
    else
        t.setLocalRotation(Transform::FromEuler(pose));
}

void Door::MoveTo(const glm::vec3& pose, bool linear) {
    // One tween at a time drives the transform, so a door used again in mid-swing drops the old
    // move first.
    move_.Kill();
    Transform& t = transform();
    if (type == DoorType::GarageDoor)
        move_ = Tweens::MoveLocal(t, pose, duration);
    else
        move_ = Tweens::RotateLocal(t, Transform::FromEuler(pose), duration);
    move_.SetTarget(gameObject());
    if (linear) move_.SetEase(Ease::Linear);
}
