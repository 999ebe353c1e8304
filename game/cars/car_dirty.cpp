/*
 * Holds one part's dirt level and carries each change through the same steps: alter the value,
 * clamp it, finish the part if it reached 0, then show the result on its renderers. Only the
 * player's and the employee's cleaning report a finished part to the car's dirt manager; setting,
 * adding and removing dirt stay silent.
 */
#include "game/cars/car_dirty.h"

#include <algorithm>
#include <cmath>

#include "game/cars/car.h"
#include "game/cars/car_dirt_manager.h"
#include "game/frame/game_layers.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

void CarDirty::Init(Car* owner, std::vector<Ref<Renderer>> renderers, int materialID) {
    car = owner;
    lods = std::move(renderers);
    matID = materialID;
    if (car && car->carStates.isBuying) AddCollider();
}

void CarDirty::AddCollider() {
    Renderer* first = lods.empty() ? nullptr : lods.front().get();
    if (!first) return;
    GameObject* go = first->gameObject();
    gameObject()->layer = GameLayers::kCleaning;
    go->layer = GameLayers::kCleaning;
    if (!col) {
        // The part is a box: its hull is the box itself, scaled by the part's transform.
        BoxCollider* box = go->GetComponent<BoxCollider>();
        if (!box) box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        col = box;
    }
    // A part already clean keeps its new collider off until dirt returns.
    SetCollider(!isDone);
}

void CarDirty::SetCollider(bool on) {
    if (Collider* c = col.get()) c->setEnabled(on);
}

void CarDirty::SetDirty(float v) {
    value = v;
    // The part is reopened before the update, since a value of 0 makes Finish close it again.
    isDone = false;
    SetCollider(true);
    UpdateDirty(false);
}

void CarDirty::AddDirty(float v) {
    value += v;
    isDone = false;
    SetCollider(true);
    UpdateDirty(false);
}

void CarDirty::Cleaning(float v) {
    // Without this check a clean part would be reported, and rewarded, on every further stroke. A
    // part at 0.05 wiped by 0.1 goes to -0.05, is clamped to 0 and reports once.
    if (isDone) return;
    value -= v;
    UpdateDirty(true);
}

bool CarDirty::Clamp() {
    if (!std::isfinite(value) || value <= 0) {
        value = 0;
        return true;
    }
    value = std::min(value, 1.0f);
    return false;
}

void CarDirty::UpdateDirty(bool cleaning) {
    if (Clamp()) {
        Finish();
        // Clamp has already stored the 0, so the manager's new mean counts this part as clean.
        if (cleaning && car && car->carDirt) car->carDirt->ClearOneDirty();
    }
    Show();
}

void CarDirty::UpdateDirtyByEmployee(float v) {
    if (isDone) return;
    value -= v;
    if (Clamp()) {
        Finish();
        if (car && car->carDirt) car->carDirt->ClearOneDirtyEmployee();
    }
    Show();
}

void CarDirty::OnRemoveDirty() {
    if (isDone) return;
    value = 0;
    UpdateDirty(false);
}

void CarDirty::Finish() {
    SetCollider(false);
    isDone = true;
}

void CarDirty::Show() {
    for (const Ref<Renderer>& r : lods)
        if (Renderer* renderer = r.get()) renderer->material().SetFloat(kDirtyStrength, value);
}
