/*
 * Tells the UI which car's panel to show, with null to close it.
 */
#include "game/cars/car_body.h"

#include "game/cars/car.h"
#include "game/frame/event_manager.h"

void CarBody::OnInteract() { EventManager::UIEvents.OpenCarInfoPanel.Invoke(GetComponentInParent<Car>()); }

void CarBody::UnInteract() { EventManager::UIEvents.OpenCarInfoPanel.Invoke(nullptr); }
