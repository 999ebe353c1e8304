#pragma once
// The dirt of one body part (0 clean .. 1 filthy), shown by the body's "_DirtyStrength" and
// cleaned bit by bit with the sponge or the washer through the part's cleaning collider (a
// trigger on the cleaning layer, only on owned cars). A part wiped clean switches its collider
// off and tells the car's dirt manager, which gives the experience.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class Collider;
class Renderer;

class CarDirty : public Component {
public:
    static constexpr const char* kDirtyStrength = "_DirtyStrength";

    Car* car = nullptr;
    float value = 0;
    std::vector<Ref<Renderer>> lods;
    int matID = 0;
    bool isDone = false;  // clean, its collider off
    Ref<Collider> col;

    void Init(Car* owner, std::vector<Ref<Renderer>> renderers, int materialID);
    // The cleaning collider on the part's first renderer, a trigger on the cleaning layer; it is
    // on while the part has dirt to clean.
    void AddCollider();
    void SetDirty(float v);
    void AddDirty(float v);
    // One frame of the sponge or the washer; a part wiped clean counts for the experience.
    void Cleaning(float v);
    // An employee's cleaning: the same, without experience.
    void UpdateDirtyByEmployee(float v);
    // The wash took it all off.
    void OnRemoveDirty();

private:
    void UpdateDirty(bool cleaning);
    // Clamps the value to 0..1 (a value that is not a number counts as clean); true when clean.
    bool Clamp();
    void Finish();
    void SetCollider(bool on);
    void Show();
};
