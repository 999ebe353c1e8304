/*
 * Builds the round menu as a ring of sector images, each with a pivot panel holding an icon at the
 * same spot, around a title and a description in the middle, and returns it switched off.
 */
#include "game/scenes/town_radial_menu.h"

#include <cmath>
#include <string>

#include "game/scenes/scene_widgets.h"
#include "game/ui/circle_menu.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace {

constexpr int kSectors = 8;  // as many as the inventory has items
constexpr float kRadius = 300;

Image* MakeImage(Transform* parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    auto* image = GameObject::Create(name, parent)->AddComponent<Image>();
    image->anchoredPosition = at;
    image->sizeDelta = size;
    return image;
}

}  // namespace

CircleMenu* BuildRadialMenu(Transform* canvas) {
    GameObject* root = SceneWidgets::MakePanel(canvas, "CircleMenu", {0, 0}, {900, 900});
    auto* menu = root->AddComponent<CircleMenu>();
    Transform* r = &root->transform();
    for (int i = 0; i < kSectors; ++i) {
        // Sector i is centred clockwise from straight up.
        const float a = (i + 0.5f) * 6.2831853f / kSectors;
        // Sine goes to x and cosine to y so that the angle runs clockwise from the top. Sector 0
        // has an angle of 22.5 degrees and lands near (115, 277), just right of the top.
        const glm::vec2 at{kRadius * std::sin(a), kRadius * std::cos(a)};
        // Images and pivots are pushed in the same pass, so index i means the same sector in both
        // lists.
        menu->buttonImages.push_back(MakeImage(r, "Sector" + std::to_string(i), at, {180, 180}));
        GameObject* pivot = SceneWidgets::MakePanel(r, "Pivot" + std::to_string(i), at, {120, 120});
        MakeImage(&pivot->transform(), "Icon", {0, 0}, {100, 100});
        menu->pivots.push_back(pivot);
    }
    menu->titleText = SceneWidgets::MakeText(r, "Title", "", {0, 20}, {400, 50}, 32);
    menu->descText = SceneWidgets::MakeText(r, "Desc", "", {0, -30}, {400, 60}, 22);
    root->SetActive(false);
    return menu;
}
