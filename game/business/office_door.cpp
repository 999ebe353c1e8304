/*
 * Interacting, Open and Close all go through SetDoor, which keeps the flag, sound, swing, prompt
 * and office state together.
 */
#include "game/business/office_door.h"

#include "game/business/office.h"
#include "game/frame/event_manager.h"
#include "game/player/tutorial_id.h"
#include "platform/audio/audio_source.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace {
constexpr auto kTutorialOpenOffice = TutorialManager_TutorialID::OpenOffice;
}  // namespace

// Only poses the door; it bypasses SetDoor, so starting a scene plays no sound and reports no
// tutorial step.
void OfficeDoor::Start() { SetAnimOpen(isOpen, /*instantly=*/true); }

void OfficeDoor::OnInteract() { SetDoor(!isOpen); }

void OfficeDoor::Open() { SetDoor(true); }

void OfficeDoor::Close() { SetDoor(false); }

void OfficeDoor::SetDoor(bool open) {
    isOpen = open;
    if (AudioSource* s = source.get()) s->Play();
    SetAnimOpen(isOpen, /*instantly=*/false);
    interactID = isOpen ? InteractID::Close_Office : InteractID::Open_Office;
    // An unset reference falls back to the office registered on the event hub, which may be none.
    Office* o = office ? office.get() : EventManager::OfficeEvents.Office.Invoke();
    if (o) {
        o->isOpen = isOpen;
        o->UpdateOfficeStateText();
    }
    EventManager::InteractTutorialItem.Invoke(kTutorialOpenOffice);
}

void OfficeDoor::SetAnimOpen(bool open, bool instantly) {
    GameObject* door = anim.get();
    if (!door) return;
    Transform* leaf = &door->transform();
    const glm::quat target = Transform::FromEuler(glm::vec3(0, open ? kOpenAngle : 0, 0));
    // Stops a swing still under way, which would otherwise compete with the new rotation when the
    // door is reversed midway.
    Tweens::Kill(leaf->gameObject());
    if (instantly)
        leaf->setLocalRotation(target);
    else
        Tweens::RotateLocal(*leaf, target, kSwingSeconds);
}
