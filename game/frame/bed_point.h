#pragma once
// Where the player gets out of a bed. The real Bed (sleeping, the alarm) replaces this; until it
// exists the town's two beds are objects with this component, and its exit point is a child
// object placed by the scene builder.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class BedPoint : public Component {
public:
    Ref<GameObject> exitPoint;  // its transform is where a player waking here stands
};
