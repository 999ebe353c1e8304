#include "game/scenes/car_tuning_parts.h"

#include <array>

#include "game/cars/car_number_plate.h"
#include "game/cars/car_wheel.h"
#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

namespace {

constexpr float kRimWidth = 1.12f;  // of the tyre's width
constexpr float kPlateThickness = 0.01f;
constexpr float kPlateGap = 0.005f;  // between the bumper and the plate

// Fourteen plate designs: background colours a player tells apart at a glance.
const std::array<::Color, 14> kPlateColours = {{
    {0.95f, 0.95f, 0.95f}, {0.95f, 0.85f, 0.2f}, {0.2f, 0.35f, 0.8f}, {0.15f, 0.15f, 0.15f}, {0.8f, 0.2f, 0.2f},
    {0.2f, 0.65f, 0.3f},   {0.95f, 0.55f, 0.1f}, {0.55f, 0.3f, 0.7f}, {0.4f, 0.8f, 0.9f},   {0.9f, 0.6f, 0.7f},
    {0.6f, 0.45f, 0.3f},   {0.7f, 0.7f, 0.7f},   {0.1f, 0.3f, 0.2f},  {0.85f, 0.8f, 0.65f},
}};

// Each rim differs in colour and in how far it fills the tyre, so the choice shows from outside.
struct RimLook {
    ::Color colour;
    float share;  // of the tyre's diameter
};
const std::array<RimLook, 6> kRimLooks = {{
    {{0.55f, 0.55f, 0.58f}, 0.6f},
    {{0.8f, 0.8f, 0.82f}, 0.7f},
    {{0.9f, 0.75f, 0.3f}, 0.72f},
    {{0.25f, 0.25f, 0.28f}, 0.74f},
    {{0.85f, 0.2f, 0.15f}, 0.68f},
    {{0.95f, 0.95f, 0.98f}, 0.8f},
}};

Renderer* Box(GameObject& parent, const std::string& name, glm::vec3 at, glm::vec3 size, const ::Color& colour,
              Renderer::Shape shape = Renderer::Shape::Box) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().setLocalPosition(at);
    go->transform().setLocalScale(size);
    Renderer* r = go->AddComponent<Renderer>();
    r->shape = shape;
    r->material().setColor(colour);
    return r;
}

}  // namespace

void AddCarTuningParts(GameObject& root, const std::vector<GameObject*>& tyres, const std::vector<std::string>& rimModels,
                       const CarTuningPartsShape& shape) {
    for (GameObject* tyre : tyres) {
        if (!tyre) continue;
        CarWheel* wheel = tyre->transform().parent()->gameObject()->AddComponent<CarWheel>();
        for (std::size_t i = 0; i < rimModels.size(); ++i) {
            const RimLook& look = kRimLooks[i % kRimLooks.size()];
            // In the tyre's own frame: the cylinder's axis is its y, the axle. The rim stands out of
            // the tyre's faces by more than the depth buffer tells apart on a car across the town,
            // so a far car's wheels do not speckle between tyre and rim.
            Renderer* rim = Box(*tyre, rimModels[i], {0, 0, 0}, {look.share, kRimWidth, look.share}, look.colour,
                                Renderer::Shape::Cylinder);
            rim->gameObject()->SetActive(false);
            wheel->wheelBodys.emplace_back(rim->gameObject());
        }
    }
    // On the bumper's face, just clear of it: inside the bumper a plate would not show.
    for (float end : {1.0f, -1.0f}) {
        const float along = shape.bumperFace + kPlateGap + kPlateThickness / 2;
        Renderer* plate = Box(root, end > 0 ? "FrontPlate" : "BackPlate", {0, shape.plateHeight, end * along},
                              {0.52f, 0.11f, kPlateThickness}, kPlateColours[0]);
        CarNumberPlate* p = plate->gameObject()->AddComponent<CarNumberPlate>();
        p->renderer = plate;
        p->mats.assign(kPlateColours.begin(), kPlateColours.end());
    }
}
