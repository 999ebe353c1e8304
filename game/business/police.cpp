/*
 * One number, materialValue, sets how much of the officer is drawn: Init puts it back to 3 and
 * shows him, while an accepted OnInteract runs it down and then deactivates the object.
 */
#include "game/business/police.h"

#include "game/frame/event_manager.h"
#include "game/player/player_inventory.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

void Police::Init(const std::string& name) {
    carName = name;
    gameObject()->SetActive(true);
    materialValue = 3;
    isInteractable = true;
    if (BoxCollider* box = collider.get()) box->setEnabled(true);
    WriteMaterials();
}

void Police::OnInteract() {
    if (!isInteractable) return;
    if (PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke())
        inventory->AddPaper(carName);
    else
        Log::Error("Police: there is no inventory to take the papers of " + carName);
    // Handed over once; the fade must not be started twice.
    isInteractable = false;
    // With the flag and the collider both off, he cannot be used again during the fade.
    if (BoxCollider* box = collider.get()) box->setEnabled(false);
    fade_.Kill();
    // The tween starts from the current value, so after Init it falls from 3 to -2 in two seconds,
    // and each step is written to the materials.
    fade_ = Tweens::To([this] { return materialValue; },
                       [this](float v) {
                           materialValue = v;
                           WriteMaterials();
                       },
                       -2, 2)
                .SetTarget(this)
                .OnComplete([this] { gameObject()->SetActive(false); });
}

void Police::WriteMaterials() {
    for (const Ref<Renderer>& r : renderers)
        if (Renderer* renderer = r.get())
            for (Material& m : renderer->materials) m.SetFloat(kCutoffHeight, materialValue);
}
