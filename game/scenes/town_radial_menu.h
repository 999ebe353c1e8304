#pragma once
// The radial menu of the town's interface (the inventory's and the cars' context menus).

class CircleMenu;
class Transform;

CircleMenu* BuildRadialMenu(Transform* canvas);
