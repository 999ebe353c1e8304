#include "game/cars/material_changer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

void MaterialChanger::OnEnable() {
    _renderers.clear();
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) _renderers.emplace_back(r);
}

void MaterialChanger::Update() {
    // Only renderers still below this object take the value: one moved away keeps its own.
    const std::vector<Renderer*> below = gameObject()->GetComponentsInChildren<Renderer>(true);
    for (const Ref<Renderer>& r : _renderers)
        if (Renderer* renderer = r.get(); renderer && std::find(below.begin(), below.end(), renderer) != below.end())
            renderer->material().SetFloat(_changeMaterialSetting, _value);
}
