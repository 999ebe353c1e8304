/*
 * Puts its object on the interact layer when enabled, and passes the player's use on to the car's
 * menu.
 */
#include "game/cars/car_right_click_trigger.h"

#include "game/cars/car.h"
#include "game/frame/game_layers.h"
#include "platform/core/game_object.h"

void CarRightClickTrigger::OnEnable() { gameObject()->layer = GameLayers::kInteract; }

void CarRightClickTrigger::OnInteract() {
    Car* c = car ? car.get() : GetComponentInParent<Car>();
    if (c && !c->isDestroying() && c->carCircleMenu) c->carCircleMenu->RightClick();
}
