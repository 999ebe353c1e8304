/*
 * Moves a door between two recorded local positions, sliding in OnInteract and at once in GoOpen
 * and GoClose.
 */
#include "game/business/security_office_door.h"

#include "platform/core/transform.h"
#include "platform/tween/tween.h"

void SecurityOfficeDoor::OnInteract() {
    isOpen = !isOpen;
    // Ends a slide in progress, so a quick second use turns the door back from where it stands.
    Tweens::Kill(gameObject());
    Tweens::MoveLocal(transform(), isOpen ? openPos : closePos, duration);
    interactID = isOpen ? InteractID::Close : InteractID::Open;
}

void SecurityOfficeDoor::GoOpen() {
    Tweens::Kill(gameObject());
    transform().setLocalPosition(openPos);
}

void SecurityOfficeDoor::GoClose() {
    Tweens::Kill(gameObject());
    transform().setLocalPosition(closePos);
}

void SecurityOfficeDoor::SetOpen() { openPos = transform().localPosition(); }

void SecurityOfficeDoor::SetClose() { closePos = transform().localPosition(); }
