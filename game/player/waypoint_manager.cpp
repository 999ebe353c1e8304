/*
 * Keeps one target and moves a marker image to it after the frame's other updates. SetTarget and
 * CloseTarget change the target and tell the waypoint panel through an event; LateUpdate measures
 * the distance, projects the target through the main camera and lets MarkerPlace hold the result
 * on screen. The player comes from an event that is listened to while the component is enabled.
 */
#include "game/player/waypoint_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/frame/event_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/waypoint_panel.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/screen.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"

void WaypointManager::OnEnable() {
    // Registered under this, the same key OnDisable removes; the lambda holds a raw this, so the
    // two must stay paired.
    EventManager::PlayerEvents.MyTransform.Add(this, [this](Transform* t) { player_ = t ? t->gameObject() : nullptr; });
}

void WaypointManager::OnDisable() { EventManager::PlayerEvents.MyTransform.Remove(this); }

void WaypointManager::Start() {
    // The marker is the interface's waypoint panel unless the scene gave one.
    if (img && meter) return;
    for (WaypointPanel* panel : FindObjectsOfType<WaypointPanel>(/*includeInactive=*/true)) {
        if (!img) img = panel->image;
        if (!meter) meter = panel->meterText;
        break;
    }
}

void WaypointManager::SetTarget(Transform* target, WaypointPanel_WaypointID id) {
    // A null target is allowed: the event still goes out with the given id, and LateUpdate then
    // stops at its first check.
    EventManager::UIEvents.OpenWaypointPanel.Invoke(target, id);
    target_ = target ? target->gameObject() : nullptr;
}

void WaypointManager::CloseTarget() {
    target_ = nullptr;
    EventManager::UIEvents.OpenWaypointPanel.Invoke(nullptr, WaypointPanel_WaypointID::None);
}

Transform* WaypointManager::target() const {
    GameObject* go = target_.get();
    return go ? &go->transform() : nullptr;
}

// With a 1920 wide screen and a half width of 50, x stays within 50 to 1870. A target ahead at
// 2500 goes to 1870; one behind at 300 is left of the middle (960), so it also goes to 1870.
glm::vec2 WaypointManager::MarkerPlace(glm::vec2 projected, bool inFront, glm::vec2 half, glm::vec2 screen) {
    // A marker larger than the screen keeps to its middle rather than flipping the clamp's bounds.
    const float minX = std::min(half.x, screen.x / 2), maxX = std::max(screen.x - half.x, screen.x / 2);
    const float minY = std::min(half.y, screen.y / 2), maxY = std::max(screen.y - half.y, screen.y / 2);
    float x;
    if (inFront) {
        x = std::clamp(projected.x, minX, maxX);
    } else {
        // Behind the player the projection is mirrored: a point drawn on the left lies to the right.
        x = std::floor(projected.x) < std::floor(screen.x / 2) ? maxX : minX;
    }
    return {x, std::clamp(projected.y, minY, maxY)};
}

void WaypointManager::LateUpdate() {
    Transform* goal = target();
    if (!goal) return;
    GameObject* body = player_.get();
    // The event may not have delivered a player yet, so the shared player handle is the fallback.
    if (!body) body = EventManager::PlayerEvents.Player.get();
    Image* marker = img.get();
    Text* text = meter.get();
    if (!body || !marker) return;

    const glm::vec3 from = body->transform().position();
    const float d = glm::distance(from, goal->position());
    if (d < kHideDistance) {
        // Disabling the marker does not empty its separate text, so the old distance is cleared
        // too.
        if (text) text->text.clear();
        marker->setEnabled(false);
        return;
    }

    Camera* cam = Camera::main();
    if (!cam) return;
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const glm::vec3 aim = goal->position() + offset;
    const glm::vec3 projected = cam->WorldToScreenPoint(aim, screen);
    // A dot product of zero or more means the aim point is within 90 degrees of the player's
    // forward direction. The body decides this, not the camera.
    const bool inFront = glm::dot(body->transform().forward(), aim - from) >= 0;
    const float scale = RectLayout::CanvasScale(screen);
    const glm::vec2 half = marker->sizeDelta * 0.5f * scale;
    const glm::vec2 place = MarkerPlace(glm::vec2(projected), inFront, half, screen);

    // The marker sits under a full-screen panel centred on the screen, in canvas units.
    marker->anchoredPosition = (place - screen * 0.5f) / scale;
    // The cast cuts off the fraction: 12.9 shows as "12m".
    if (text) text->text = std::to_string(static_cast<long long>(d)) + "m";
    marker->setEnabled(true);
}
